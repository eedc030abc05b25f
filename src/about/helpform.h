#pragma once
// The one-page help: a window showing one picture; a click on it, or Escape, hides the window.
#include "toolkit/platformform.h"

#include <QLabel>

namespace copperkin {

class HelpForm : public toolkit::PlatformForm {
    Q_OBJECT
public:
    HelpForm();

    QLabel* picHelp;
    void picHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

HelpForm& helpForm();
bool helpFormLoaded();
void unloadHelpForm();

// Centres the help window on the primary monitor, shows it and brings it to the front.
void showHelpFormCentred();

} // namespace copperkin

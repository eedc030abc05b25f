#pragma once
// The window of a balloon tooltip: a rounded balloon whose tail points at the
// control, an icon and a bold title over the text. It watches the control itself:
// it shows once the pointer has rested on the control for the initial delay, and
// goes after the visible time, when the pointer leaves, or at a click or a wheel
// turn, not to come back until the pointer has left the control.
#include "toolkit/timer.h"
#include "toolkit/tipwindow.h"

#include <QPainterPath>
#include <QPointer>
#include <QString>

namespace copperkin {

struct BalloonLook {
    QString text;   // lines separated by CR LF
    int icon;       // 1 the information icon; any other code none
    QString title;  // the bold line above the text; empty for none
    int textColour; // 0x00BBGGRR, or -1 for the system's tooltip colours
    int backColour;
    bool centred; // points at the middle of the control's lower edge instead of at the pointer
    bool balloon; // the balloon shape; a plain rectangle otherwise
};

class BalloonWindow : public toolkit::TipWindow {
public:
    // The pointer is on the control as this is made, so the initial delay starts at once.
    BalloonWindow(QWidget& tool, BalloonLook look, int initialDelayMs, int visibleMs);

    QWidget* tool() const { return tool_; }
    const BalloonLook& look() const { return look_; }
    // The timers tick by themselves; tests call tick() instead of waiting.
    toolkit::Timer& initialDelay() { return initialDelay_; }
    toolkit::Timer& visibleTime() { return visibleTime_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void waitForRest();
    void pop();
    // Spent: shown once while the pointer stays on the control, so not again until it leaves.
    void takeDown(bool spent);
    void placeAt(QPoint anchor);
    bool iconShown() const;
    // The line of the icon and the title; with the gap below it, the head.
    int titleHeight() const;
    int headHeight() const;
    QRect body() const;
    QPainterPath outline() const;

    QPointer<QWidget> tool_;
    BalloonLook look_;
    QPoint pointer_;
    QSize bodySize_;
    bool tailBelow_ = false; // the balloon above the point it shows, its tail underneath
    int tailX_ = 0;
    bool spent_ = false;
    toolkit::Timer initialDelay_;
    toolkit::Timer visibleTime_;
};

} // namespace copperkin

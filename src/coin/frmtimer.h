#pragma once
// The hidden form that owns the program's three polls: screen size, the requests
// of a second copy (unhide, preferences), and the reveal count of a hidden coin.
#include "toolkit/platformform.h"
#include "toolkit/timer.h"

#include <memory>

namespace copperkin {

class FrmTimer : public toolkit::PlatformForm {
    Q_OBJECT
public:
    FrmTimer();

    std::unique_ptr<toolkit::Timer> rotationTimer;     // 2500 ms
    std::unique_ptr<toolkit::Timer> settingsTimer;     // 6000 ms
    std::unique_ptr<toolkit::Timer> revealWidgetTimer; // 5000 ms

protected:
    void onUnload() override;
};

FrmTimer& frmTimer();
bool frmTimerLoaded();
void unloadFrmTimer();

// Serves the requests a second copy of the program wrote: "unhide" shows the coin,
// "openPreferences" opens the preferences window.
void settingsTimer_Timer();
// Counts the hiding time down and shows the coin again when it is over.
void revealWidgetTimer_Timer();

} // namespace copperkin

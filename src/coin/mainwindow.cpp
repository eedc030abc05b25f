/*
 * Carries the global settings over to the coin, its window and the hiding time, and holds the
 * start-up steps that place and show the window and start two polls. adjustMainControls is the
 * full pass: it validates the settings, applies them to the coin, then calls the window level,
 * tooltip and hiding time steps. Those steps guard themselves, so a failure in one does not stop
 * the next.
 */
#include "coin/mainwindow.h"

#include "coin/cfmain.h"
#include "coin/coin.h"
#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "coin/maintooltips.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "settings/catalogue.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <array>

namespace copperkin {

void adjustMainControls()
{
    guarded({"adjustMainControls", "Module modMain"}, [] {
        GlobalState& g = globals();
        // Comes first because the steps below turn these settings into numbers and flags without
        // checking them again.
        validateInputs(g);
        cwPlanet* planet = widgetHost().planet();
        // Without a planet the pass ends here, so window level, tooltips and hiding time are not
        // applied either.
        if (!planet) throw VbError::objectNotSet();

        // The setting is a percentage: "150" gives a zoom of 1.5.
        planet->setZoom(Val(g.gaugeSize) / 100);
        planet->setZoomDirection(isNonZero(g.scrollWheelDirection) ? "down" : "up");
        // A hidden coin gets neither a new opacity nor a repaint in this pass.
        if (!planet->Hidden()) {
            planet->setOpacity(Val(g.opacity) / 100);
            planet->refresh();
        }

        planet->setLocked(lockedWhenApplied(g.preventDragging));

        toolkit::Form* form = widgetHost().planetForm();
        if (form) {
            if (auto& windows = platform::services().windowManager)
                windows->setTaskbarButton(form->hWnd(), isNonZero(g.showTaskbar));
        }
        setWindowZordering();
        setMainTooltips();
        setHidingTime();
    });
}

void setWindowZordering()
{
    guarded({"setWindowZordering", "Module modMain"}, [] {
        // Compared as a double, so a fraction such as 0.5 matches no level and is ignored instead
        // of being cut to a whole number by the cast below.
        const double level = Val(globals().windowLevel);
        if (level != platform::WindowLevel::Bottom && level != platform::WindowLevel::Normal &&
            level != platform::WindowLevel::TopMost)
            return;
        toolkit::Form* form = widgetHost().planetForm();
        auto& windows = platform::services().windowManager;
        if (form && windows) windows->setWindowLevel(form->hWnd(), static_cast<int>(level));
    });
}

// Index 0 gives 1 minute and index 3 gives 20; an index outside 0 to 5 matches nothing and leaves
// minutesToHide as it was.
void setHidingTime()
{
    static constexpr std::array<std::int16_t, 6> kMinutes{1, 5, 10, 20, 30, 60};
    GlobalState& g = globals();
    for (std::size_t index = 0; index < kMinutes.size(); ++index)
        guarded({"setHidingTime", "Module modMain"}, [&] {
            if (isIndex(g.hidingTime, static_cast<int>(index))) g.minutesToHide = kMinutes[index];
        });
}

// Left, top and showing are guarded apart, so a position that cannot be applied does not keep the
// window from being shown.
void makeVisibleFormElements()
{
    constexpr ErrorSite site{"makeVisibleFormElements", "Module Module1"};
    toolkit::Form* form = widgetHost().planetForm();
    guarded(site, [&] {
        if (!form) throw VbError::objectNotSet();
        form->setLeft(CLng(Val(readSetting("maximiseFormX"))));
    });
    guarded(site, [&] {
        if (!form) throw VbError::objectNotSet();
        form->setTop(CLng(Val(readSetting("maximiseFormY"))));
    });
    guarded(site, [&] {
        if (!form) throw VbError::objectNotSet();
        form->showForm();
    });
}

// The reveal timer is not started here; it has work only while the coin is hidden.
void configureTimers()
{
    constexpr ErrorSite site{"configureTimers", "Module modMain"};
    guarded(site, [] { frmTimer().rotationTimer->setEnabled(true); });
    guarded(site, [] { frmTimer().settingsTimer->setEnabled(true); });
}

} // namespace copperkin

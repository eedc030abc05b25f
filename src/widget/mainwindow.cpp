/*
 * Carries the settings in globals() over to the coin, its menu and its form. adjustMainControls
 * validates the settings before it reads them, then calls setWindowZordering, setMainTooltips and
 * setHidingTime after its own changes to the coin. makeVisibleFormElements takes the position from
 * the stored settings instead of the globals, and configureTimers switches on two timers.
 */
#include "widget/mainwindow.h"

#include "core/vbconv.h"
#include "core/vberror.h"
#include "menu/menuform.h"
#include "platform/services.h"
#include "settings/catalogue.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "tooltips/maintooltips.h"
#include "widget/cfmain.h"
#include "widget/cwplanet.h"
#include "widget/frmtimer.h"

#include <array>

namespace copperkin {

void adjustMainControls()
{
    guarded({"adjustMainControls", "Module modMain"}, [] {
        GlobalState& g = globals();
        validateInputs(g);
        cwPlanet* planet = g.planetWidget;
        if (!planet) throw VbError::objectNotSet();

        // The setting is a percentage held as text: "50" gives a zoom of 0.5.
        planet->setZoom(Val(g.gaugeSize) / 100);
        planet->setZoomDirection(isNonZero(g.scrollWheelDirection) ? "down" : "up");
        if (!planet->Hidden()) {
            planet->setOpacity(Val(g.opacity) / 100);
            planet->refresh();
        }

        MenuForm& menu = menuForm();
        const bool functionsOn = isFlagSet(g.gaugeFunctions);
        menu.mnuSwitchOff->setChecked(!functionsOn);
        menu.mnuTurnFunctionsOn->setChecked(functionsOn);

        if (!isFlagSet(g.debug) || g.defaultEditor.empty()) {
            menu.mnuEditWidget->setVisible(false);
        } else {
            // An & in the path is shown as it is, not taken for an access key.
            QString caption = QString::fromStdString("Edit Widget using " + g.defaultEditor);
            menu.mnuEditWidget->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
            menu.mnuEditWidget->setVisible(true);
        }

        const bool locked = lockedWhenApplied(g.preventDragging);
        menu.mnuLockWidget->setChecked(locked);
        planet->setLocked(locked);

        toolkit::Form* form = widgetHost().planetForm();
        if (form) {
            if (auto& windows = platform::services().windowManager)
                windows->setTaskbarButton(form->hWnd(), isNonZero(g.showTaskbar));
        }
        setWindowZordering();
        setMainTooltips();
        // Has to come before the caption below, which shows the minutes worked out here.
        setHidingTime();
        if (g.minutesToHide > 0)
            menu.mnuHideWidget->setText(QStringLiteral("Hide Widget for %1 min.").arg(g.minutesToHide));
    });
}

void setWindowZordering()
{
    guarded({"setWindowZordering", "Module modMain"}, [] {
        // Kept as a double so that a fraction such as "1.5" matches no level and leaves the form
        // where it is. Past the test the value is a whole number and the cast to int loses
        // nothing.
        const double level = Val(globals().windowLevel);
        if (level != platform::WindowLevel::Bottom && level != platform::WindowLevel::Normal &&
            level != platform::WindowLevel::TopMost)
            return;
        toolkit::Form* form = widgetHost().planetForm();
        auto& windows = platform::services().windowManager;
        if (form && windows) windows->setWindowLevel(form->hWnd(), static_cast<int>(level));
    });
}

void setHidingTime()
{
    static constexpr std::array<std::int16_t, 6> kMinutes{1, 5, 10, 20, 30, 60};
    GlobalState& g = globals();
    // The setting is an index into the table: index 2 gives 10 minutes. One that matches no index
    // leaves minutesToHide as it was.
    for (std::size_t index = 0; index < kMinutes.size(); ++index)
        guarded({"setHidingTime", "Module modMain"}, [&] {
            if (isIndex(g.hidingTime, static_cast<int>(index))) g.minutesToHide = kMinutes[index];
        });
}

void makeVisibleFormElements()
{
    constexpr ErrorSite site{"makeVisibleFormElements", "Module Module1"};
    toolkit::Form* form = widgetHost().planetForm();
    // Left, top and showing are guarded one by one, so a saved coordinate that CLng cannot convert
    // does not stop the form from appearing.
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

void configureTimers()
{
    constexpr ErrorSite site{"configureTimers", "Module modMain"};
    // Separate guards let the second timer start even when the first one fails.
    guarded(site, [] { frmTimer().rotationTimer->setEnabled(true); });
    guarded(site, [] { frmTimer().settingsTimer->setEnabled(true); });
}

} // namespace copperkin

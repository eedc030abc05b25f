#include "startup/lifecycle.h"

#include "about/cwabout.h"
#include "about/helpform.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "menu/menuform.h"
#include "placement/twips.h"
#include "prefs/planetprefs.h"
#include "startup/modmain.h"
#include "startup/single_instance.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "widget/cfmain.h"
#include "widget/cwplanet.h"
#include "widget/frmtimer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace copperkin {
namespace {

// Every write went through a file replaced and flushed at once, so all that is
// left is to leave without running another handler.
[[noreturn]] void endProcessNow(int exitCode)
{
    releaseSingleInstance();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

ProcessEnder& processEnder()
{
    static ProcessEnder ender = nullptr;
    return ender;
}

} // namespace

void endProcess()
{
    if (ProcessEnder ender = processEnder()) return ender(0);
    endProcessNow(0);
}

void setProcessEnder(ProcessEnder ender) { processEnder() = ender; }

void Form_Unload()
{
    constexpr ErrorSite site{"Form_Unload", "Class Module cfMain"};
    GlobalState& g = globals();
    guarded(site, [&] {
        toolkit::Form* form = widgetHost().planetForm();
        if (!form) throw VbError::objectNotSet();
        g.maximiseFormX = Str(static_cast<float>(form->left()));
        g.maximiseFormY = Str(static_cast<float>(form->top()));
    });
    guarded(site, [&] {
        writeSetting("maximiseFormX", g.maximiseFormX);
        writeSetting("maximiseFormY", g.maximiseFormY);
    });
    unloadAllForms(true);
}

void unloadAllForms(bool endProcessAfter)
{
    const bool done = guarded({"unloadAllForms", "Module Module1"}, [] {
        GlobalState& g = globals();
        if (g.aboutWidget && g.aboutWidget->hasWidget()) g.aboutWidget->Widgets().clear();
        if (g.planetWidget && g.planetWidget->hasWidget()) g.planetWidget->Widgets().clear();
        unloadPlanetPrefs();
        unloadHelpForm();
        unloadFrmTimer();
        unloadMenuForm();
        widgetHost().unloadForms();
        // The widgets go with their forms; the old objects must not outlive them.
        g.aboutWidget.reset();
        g.planetWidget.reset();
    });
    if (done && endProcessAfter) endProcess();
}

void reloadWidget()
{
    constexpr ErrorSite site{"reloadWidget", "Module Module1"};
    guarded(site, [] { unloadAllForms(false); });
    guarded(site, [] { main_routine(); });
}

void makeProgramPreferencesAvailable()
{
    constexpr int kGapTwips = 200; // between the coin and the window
    guarded({"makeProgramPreferencesAvailable", "Form menuForm"}, [] {
        if (planetPrefsIsVisible()) return;
        PlanetPrefs& prefs = planetPrefs();
        if (prefs.windowState() & Qt::WindowMinimized) prefs.setWindowState(Qt::WindowNoState);
        if (prefs.windowState() & Qt::WindowMaximized) return;
        readPrefsPosition();

        const GlobalState& g = globals();
        int left = leftTwips(prefs);
        int top = topTwips(prefs);
        if (left == 0) {
            // Beside the coin, on its left when the right side has no room.
            if (const toolkit::Form* form = widgetHost().planetForm()) {
                const int width = widthTwips(prefs);
                if ((form->left() + form->width()) * twipsPerPixelX() + kGapTwips + width > g.screenWidthTwips)
                    left = form->left() * twipsPerPixelX() - (width + kGapTwips);
            }
        }
        if (left < 0) left = 0;
        if (top < 0) top = 0;
        moveTwips(prefs, left, top);
        prefs.show();
        prefs.raise();
        prefs.activateWindow();
    });
}

} // namespace copperkin

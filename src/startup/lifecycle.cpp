#include "startup/lifecycle.h"

#include "about/cwabout.h"
#include "about/helpform.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "menu/menuform.h"
#include "prefs/planetprefs.h"
#include "startup/globals.h"
#include "startup/modmain.h"
#include "startup/single_instance.h"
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
    guarded({"makeProgramPreferencesAvailable", "Form menuForm"}, [] {
        if (planetPrefsIsVisible()) return;
        PlanetPrefs& prefs = planetPrefs();
        if (prefs.windowState() & Qt::WindowMinimized) prefs.setWindowState(Qt::WindowNoState);
        if (prefs.windowState() & Qt::WindowMaximized) return;
        readPrefsPosition();

        // Twips, as the window's placement rules are written in them.
        const GlobalState& g = globals();
        const int twipsX = g.screenTwipsPerPixelX > 0 ? g.screenTwipsPerPixelX : 15;
        const int twipsY = g.screenTwipsPerPixelY > 0 ? g.screenTwipsPerPixelY : 15;
        int left = prefs.x() * twipsX;
        int top = prefs.y() * twipsY;
        const int width = prefs.frameGeometry().width() * twipsX;
        if (left == 0) {
            if (const toolkit::Form* form = widgetHost().planetForm()) {
                const int widgetLeft = form->left();
                if ((widgetLeft + form->width()) * twipsX + 200 + width > g.screenWidthTwips)
                    left = widgetLeft * twipsX - (width + 200);
            }
        }
        if (left < 0) left = 0;
        if (top < 0) top = 0;
        prefs.move(left / twipsX, top / twipsY);
        prefs.show();
        prefs.raise();
        prefs.activateWindow();
    });
}

} // namespace copperkin

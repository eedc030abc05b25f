#include "startup/lifecycle.h"

#include "about/cwabout.h"
#include "about/helpform.h"
#include "coin/coin.h"
#include "core/vberror.h"
#include "menu/menuform.h"
#include "prefs/planetprefs.h"
#include "startup/modmain.h"
#include "startup/single_instance.h"

#include <QCoreApplication>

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

struct ProcessEnd {
    ProcessEnder ender = nullptr;
    bool begun = false;
};

ProcessEnd& processEnd()
{
    static ProcessEnd end;
    return end;
}

} // namespace

void endProcess()
{
    ProcessEnd& end = processEnd();
    if (end.begun) return;
    end.begun = true;
    if (end.ender) return end.ender(0);
    endProcessNow(0);
}

bool processEnding() { return processEnd().begun; }

void setProcessEnder(ProcessEnder ender) { processEnd() = {ender, false}; }

void Form_Unload()
{
    saveCoinPosition("Form_Unload");
    unloadAllForms(true);
}

void unloadAllForms(bool endProcessAfter)
{
    const bool done = guarded({"unloadAllForms", "Module Module1"}, [] {
        unloadPlanetPrefs();
        unloadHelpForm();
        unloadMenuForm();
        unloadAboutCard();
        unloadCoin();
    });
    if (done && endProcessAfter) endProcess();
}

void reloadWidget()
{
    static constexpr ErrorSite site{"reloadWidget", "Module Module1"};
    guarded(site, [] { unloadAllForms(false); });
    // The start-up runs again once the unloaded forms are gone, after the current event:
    // built into the room they leave, the new ones do not spread the heap at every reload.
    // Reloads asked for before then come to one.
    static bool pending = false;
    if (pending) return;
    pending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            pending = false;
            guarded(site, [] { main_routine(); });
        },
        Qt::QueuedConnection);
}

} // namespace copperkin

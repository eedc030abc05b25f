/*
 * Builds the form's three timers switched off, stops them when the form unloads, and handles the
 * ticks of two of them. The settings poll reads requests from the stored settings into the globals
 * and acts on them, while the reveal poll counts its own ticks in the globals until the hiding
 * time is reached. Steps are guarded one by one, so the later ones still run after one fails.
 */
#include "coin/frmtimer.h"

#include "coin/cfmain.h"
#include "coin/coinevents.h"
#include "coin/cwplanet.h"
#include "coin/display.h"
#include "core/vberror.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/entry.h"

namespace copperkin {
namespace {

std::unique_ptr<toolkit::Timer> disabledTimer(int intervalMs, void (*tick)())
{
    auto timer = New_c()->createTimer(intervalMs, false);
    timer->onTimer = tick;
    return timer;
}

} // namespace

FrmTimer::FrmTimer()
    : rotationTimer(disabledTimer(2500, rotationTimer_Timer)), settingsTimer(disabledTimer(6000, settingsTimer_Timer)),
      revealWidgetTimer(disabledTimer(5000, revealWidgetTimer_Timer))
{
}

void FrmTimer::onUnload()
{
    rotationTimer->setEnabled(false);
    settingsTimer->setEnabled(false);
    revealWidgetTimer->setEnabled(false);
}

FrmTimer& frmTimer() { return toolkit::formInstance<FrmTimer>().get(); }
bool frmTimerLoaded() { return toolkit::formInstance<FrmTimer>().loaded(); }
void unloadFrmTimer() { toolkit::formInstance<FrmTimer>().unload(); }

void settingsTimer_Timer()
{
    constexpr ErrorSite site{"settingsTimer_Timer", "Form frmTimer"};
    GlobalState& g = globals();
    guarded(site, [&] { g.unhide = readSetting("unhide"); });
    if (isTrue(g.unhide)) {
        guarded(site, [&] { coinWidget().setHidden(false); });
        // Removed even when showing the coin failed; left in place, the request would show the
        // coin again at every poll.
        guarded(site, [&] { deleteSetting("unhide"); });
    }
    guarded(site, [&] { g.openPreferences = readSetting("openPreferences"); });
    if (!isTrue(g.openPreferences)) return;
    // Taken off first: a window that fails to open is not asked for again at every poll.
    guarded(site, [&] { deleteSetting("openPreferences"); });
    guarded(site, [&] {
        if (const auto& asked = coinEvents().preferencesAskedFor) asked();
    });
}

void revealWidgetTimer_Timer()
{
    constexpr ErrorSite site{"revealWidgetTimer_Timer", "Form frmTimer"};
    GlobalState& g = globals();
    bool reveal = false;
    guarded(site, [&] {
        // Tested before the increment, so the counter cannot pass the 16-bit limit; an overflow
        // leaves reveal false and the timer running.
        if (g.revealCounter == INT16_MAX) throw VbError::overflow();
        ++g.revealCounter;
        // One tick is 5 s, so 12 make a minute: 10 minutes are 120 ticks.
        const int ticks = g.minutesToHide * 12;
        if (ticks > INT16_MAX) throw VbError::overflow();
        reveal = g.revealCounter >= ticks;
    });
    if (!reveal) return;
    guarded(site, [&] { g.revealCounter = 0; });
    guarded(site, [&] { coinWidget().setHidden(false); });
    guarded(site, [&] { frmTimer().revealWidgetTimer->setEnabled(false); });
    // The listener is told last, when the new value is already stored; if saving throws, it is not
    // told.
    guarded(site, [&] {
        g.widgetHidden = "0";
        writeSetting("widgetHidden", g.widgetHidden);
        if (const auto& changed = coinEvents().settingChanged) changed(&Settings::widgetHidden);
    });
}

} // namespace copperkin

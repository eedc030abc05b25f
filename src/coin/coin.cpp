// The verbs of coin/coin.h that change the coin from outside: lock, hiding,
// previews, and its window's place.
#include "coin/coin.h"

#include "coin/cfmain.h"
#include "coin/coinevents.h"
#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <cstdint>
#include <utility>

namespace copperkin {
namespace {

// The handlers are empty until setCoinEvents replaces the whole set, so callers test each one
// before calling it.
CoinEvents& events()
{
    static CoinEvents handedDown;
    return handedDown;
}

} // namespace

void setCoinEvents(CoinEvents handedDown) { events() = std::move(handedDown); }
const CoinEvents& coinEvents() { return events(); }

void lockCoin(bool locked, Store store)
{
    // Fetched first: without a coin this throws before the setting or the file has changed.
    cwPlanet& coin = coinWidget();
    GlobalState& g = globals();
    coin.setLocked(locked);
    g.preventDragging = locked ? "1" : "0";
    if (store == Store::Now) writeSetting("preventDragging", g.preventDragging);
}

void hideCoinForAWhile(bool hiding)
{
    cwPlanet& coin = coinWidget();
    GlobalState& g = globals();
    coin.setHidden(hiding);
    // The timer runs just while the coin is hidden; showing the coin again stops the countdown.
    frmTimer().revealWidgetTimer->setEnabled(hiding);
    g.widgetHidden = hiding ? "1" : "0";
    writeSetting("widgetHidden", g.widgetHidden);
}

void showCoinHidden(bool hidden) { coinWidget().setHidden(hidden); }

void showCoinZoom(double zoom) { coinWidget().setZoom(zoom); }

void showCoinZoomDirection(const std::string& direction) { coinWidget().setZoomDirection(direction); }

void setCoinOpacity(int percent)
{
    // The widget takes a fraction and the settings keep the percentage as text: 75 becomes 0.75
    // here and "75" below. The widget comes first, so a missing coin leaves the setting alone.
    coinWidget().setOpacity(percent / 100.0);
    globals().opacity = CStr(std::int64_t{percent});
}

QRect coinFrame()
{
    const toolkit::Form* form = widgetHost().planetForm();
    // The design size, not the window's: the places computed beside the coin stay as they were.
    return form ? QRect(form->left(), form->top(), form->designWidth(), form->designHeight()) : QRect();
}

platform::WindowHandle coinWindow()
{
    toolkit::Form* form = widgetHost().planetForm();
    return form ? form->hWnd() : 0;
}

void saveCoinPosition(const char* procedure) { widgetHost().savePosition(procedure); }

void unloadCoin()
{
    // The timers go before the form, so that none of them fires on a coin already taken down.
    unloadFrmTimer();
    widgetHost().unloadForm();
}

} // namespace copperkin

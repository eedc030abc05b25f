/*
 * Measures the primary monitor into the global state and watches for later changes.
 * determineScreenDimensions takes the first measure and records it as the baseline; each run of
 * rotationTimer_Timer measures again, compares with that baseline and calls mainScreen when the
 * size or the monitor list differs. Access to the platform goes through screens(), which throws
 * when no screen service is set.
 */
#include "coin/display.h"

#include "coin/coin.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "state/globals.h"
#include "toolkit/twips.h"

#include <utility>

namespace copperkin {
namespace {

constexpr double kTwipsPerInch = 1440;

platform::Screens& screens()
{
    auto& seam = platform::services().screens;
    if (!seam) throw VbError::objectNotSet();
    return *seam;
}

platform::ScreenInfo primaryScreen() { return screens().primary(); }

void measurePixels(GlobalState& g)
{
    // Read in full before the globals are touched, so a failed read leaves the previous measures
    // whole.
    const platform::ScreenInfo screen = primaryScreen();
    g.screenHeightPixels = screen.heightPixels;
    g.screenWidthPixels = screen.widthPixels;
    g.screenLeftPixels = screen.left;
    g.screenTopPixels = screen.top;
}

double twipsPerPixel(const char* procedure, int platform::ScreenInfo::*dpi)
{
    double twips = 0;
    guarded({procedure, "Module Module1"}, [&] {
        const int dotsPerInch = primaryScreen().*dpi;
        // An inch has 1440 twips, so 96 dpi gives 15 and 144 dpi gives 10. A resolution of zero or
        // less falls back to 15, which also avoids dividing by zero.
        twips = dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : 15;
    });
    return twips;
}

std::int32_t checkedProduct(std::int32_t a, std::int32_t b)
{
    // Multiplied in 64 bits, so the range can be checked before the result is narrowed.
    const std::int64_t product = std::int64_t{a} * b;
    if (product > INT32_MAX || product < INT32_MIN) throw VbError::overflow();
    return static_cast<std::int32_t>(product);
}

} // namespace

std::vector<platform::ScreenArea> currentMonitors() { return screens().monitors(); }

double fTwipsPerPixelX() { return twipsPerPixel("fTwipsPerPixelX", &platform::ScreenInfo::logicalDpiX); }
double fTwipsPerPixelY() { return twipsPerPixel("fTwipsPerPixelY", &platform::ScreenInfo::logicalDpiY); }

void determineScreenDimensions()
{
    guarded({"determineScreenDimensions", "Form dock"}, [] {
        GlobalState& g = globals();
        // Twips per pixel come first, because the screen's size in twips is built from them: 1920
        // pixels at 15 make 28800.
        g.screenTwipsPerPixelX = CLng(fTwipsPerPixelX());
        g.screenTwipsPerPixelY = CLng(fTwipsPerPixelY());
        setTwipsPerPixel(g.screenTwipsPerPixelX, g.screenTwipsPerPixelY);
        measurePixels(g);
        g.screenHeightTwips = checkedProduct(g.screenHeightPixels, g.screenTwipsPerPixelY);
        g.screenWidthTwips = checkedProduct(g.screenWidthPixels, g.screenTwipsPerPixelX);
        g.oldScreenHeightPixels = g.screenHeightPixels;
        g.oldScreenWidthPixels = g.screenWidthPixels;
        g.oldMonitors = currentMonitors();
    });
}

void rotationTimer_Timer()
{
    constexpr ErrorSite site{"rotationTimer_Timer", "Form frmTimer"};
    GlobalState& g = globals();
    guarded(site, [&] { measurePixels(g); });
    // Starting from the old list means that a failed query looks like no change in the monitors.
    std::vector<platform::ScreenArea> monitors = g.oldMonitors;
    guarded(site, [&] { monitors = currentMonitors(); });
    if (g.oldScreenHeightPixels == g.screenHeightPixels && g.oldScreenWidthPixels == g.screenWidthPixels &&
        g.oldMonitors == monitors)
        return;
    guarded(site, [] { mainScreen(); });
    // The baseline moves on once mainScreen has run, so one change places the coin once and not at
    // each tick.
    g.oldScreenHeightPixels = g.screenHeightPixels;
    g.oldScreenWidthPixels = g.screenWidthPixels;
    g.oldMonitors = std::move(monitors);
}

} // namespace copperkin

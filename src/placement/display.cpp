/*
 * Measures the primary screen into the global state, in pixels and in twips, and shows the
 * widget's form on the first display. determineScreenDimensions takes the full measurement and
 * records the pixel size as the old size. rotationTimer_Timer then measures the pixels again,
 * compares them with that record and calls mainScreen when they differ, so the full measurement
 * belongs before the first tick.
 */
#include "placement/display.h"

#include "core/vbconv.h"
#include "core/vberror.h"
#include "menu/menuform.h"
#include "placement/orientation.h"
#include "platform/services.h"
#include "state/globals.h"
#include "toolkit/entry.h"
#include "widget/cfmain.h"

namespace copperkin {
namespace {

constexpr double kTwipsPerInch = 1440;

platform::ScreenInfo primaryScreen()
{
    auto& screens = platform::services().screens;
    if (!screens) throw VbError::objectNotSet();
    return screens->primary();
}

// The screen size as the menu form's device would report it.
void measurePixels(GlobalState& g)
{
    menuForm(); // the measuring form is loaded by this access, as before
    const platform::ScreenInfo screen = primaryScreen();
    g.screenHeightPixels = screen.heightPixels;
    g.screenWidthPixels = screen.widthPixels;
}

double twipsPerPixel(const char* procedure, int platform::ScreenInfo::*dpi)
{
    double twips = 0;
    guarded({procedure, "Module Module1"}, [&] {
        const int dotsPerInch = primaryScreen().*dpi;
        // A twip is 1/1440 inch, so 96 DPI gives 15 and 144 DPI gives 10. A DPI of zero or less
        // takes 15 instead of being divided by.
        twips = dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : 15;
    });
    return twips;
}

std::int32_t checkedProduct(std::int32_t a, std::int32_t b)
{
    // Multiplied in 64 bits, where two 32-bit factors cannot overflow: 1920 * 15 = 28800 passes,
    // 50000 * 50000 is past INT32_MAX and throws.
    const std::int64_t product = std::int64_t{a} * b;
    if (product > INT32_MAX || product < INT32_MIN) throw VbError::overflow();
    return static_cast<std::int32_t>(product);
}

} // namespace

void createFormOnCurrentDisplay()
{
    guarded({"createFormOnCurrentDisplay", "Module modMain"}, [] {
        const std::vector<QPoint> displays = New_c()->displays();
        // front() on an empty vector is undefined, so an empty list is turned into an error first.
        if (displays.empty()) throw VbError::subscriptOutOfRange();
        widgetHost().InitAndShowAsFreeForm(displays.front().x(), displays.front().y(), 1000, 1000,
                                           QStringLiteral("planet Widget"));
    });
}

double fTwipsPerPixelX() { return twipsPerPixel("fTwipsPerPixelX", &platform::ScreenInfo::logicalDpiX); }
double fTwipsPerPixelY() { return twipsPerPixel("fTwipsPerPixelY", &platform::ScreenInfo::logicalDpiY); }

void determineScreenDimensions()
{
    guarded({"determineScreenDimensions", "Form dock"}, [] {
        GlobalState& g = globals();
        g.screenTwipsPerPixelX = CLng(fTwipsPerPixelX());
        g.screenTwipsPerPixelY = CLng(fTwipsPerPixelY());
        measurePixels(g);
        // Needs both the factors and the pixel sizes set above: 1080 pixels at 15 twips make
        // 16200.
        g.screenHeightTwips = checkedProduct(g.screenHeightPixels, g.screenTwipsPerPixelY);
        g.screenWidthTwips = checkedProduct(g.screenWidthPixels, g.screenTwipsPerPixelX);
        g.oldScreenHeightPixels = g.screenHeightPixels;
        g.oldScreenWidthPixels = g.screenWidthPixels;
    });
}

void rotationTimer_Timer()
{
    constexpr ErrorSite site{"rotationTimer_Timer", "Form frmTimer"};
    GlobalState& g = globals();
    guarded(site, [&] { measurePixels(g); });
    if (g.oldScreenHeightPixels == g.screenHeightPixels && g.oldScreenWidthPixels == g.screenWidthPixels) return;
    guarded(site, [] { mainScreen(); });
    // Recorded only after a change, so later ticks at the same size return early and leave the
    // coin where it is.
    g.oldScreenHeightPixels = g.screenHeightPixels;
    g.oldScreenWidthPixels = g.screenWidthPixels;
}

} // namespace copperkin

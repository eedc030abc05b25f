#include "prefs/prefsposition.h"

#include "coin/coin.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "prefs/planetprefs.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/twips.h"

namespace copperkin {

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
            if (const QRect coin = coinFrame(); !coin.isNull()) {
                const int width = widthTwips(prefs);
                if ((coin.left() + coin.width()) * twipsPerPixelX() + kGapTwips + width > g.screenWidthTwips)
                    left = coin.left() * twipsPerPixelX() - (width + kGapTwips);
            }
        }
        if (left < 0) left = 0;
        if (top < 0) top = 0;
        moveTwips(prefs, left, top);
        prefs.keepOnScreen();
        // A window that maps now is given the focus as it maps, by the window manager or
        // by Windows. Asked for as well, the activation would wait for the program to see
        // the window mapped (after the coin's first paint on a first start) and could take
        // the focus back from a click on the coin in between.
        const bool mappedAlready = prefs.isVisible();
        prefs.show();
        prefs.raise();
        if (mappedAlready) prefs.activateWindow();
    });
}

void readPrefsPosition()
{
    guarded({"readPrefsPosition", "Module Module1"}, [] {
        GlobalState& g = globals();
        PlanetPrefs& prefs = planetPrefs();
        g.formXPos = readSetting("formXPos");
        g.formYPos = readSetting("formYPos");
        const auto& screens = platform::services().screens;
        const platform::ScreenInfo primary = screens ? screens->primary() : platform::ScreenInfo{};
        // Centred on the primary monitor, which need not start at the desktop's origin.
        const int originX = primary.left * twipsPerPixelX();
        const int originY = primary.top * twipsPerPixelY();
        const int screenHeightTwips = primary.heightPixels * twipsPerPixelY();
        const int left =
            g.formXPos.empty() ? originX + g.screenWidthTwips / 2 - widthTwips(prefs) / 2 : CLng(Val(g.formXPos));
        const int top =
            g.formYPos.empty() ? originY + screenHeightTwips / 2 - heightTwips(prefs) / 2 : CLng(Val(g.formYPos));
        moveTwips(prefs, left, top);
    });
}

void writePrefsPosition()
{
    guarded({"writePrefsPosition", "Form planetPrefs"}, [] {
        const PlanetPrefs* prefs = toolkit::formInstance<PlanetPrefs>().ifLoaded();
        if (!prefs || prefs->windowState() != Qt::WindowNoState) return;
        GlobalState& g = globals();
        g.formXPos = CStr(std::int64_t{leftTwips(*prefs)});
        g.formYPos = CStr(std::int64_t{topTwips(*prefs)});
        writeSettings({{"formXPos", g.formXPos}, {"formYPos", g.formYPos}});
    });
}

} // namespace copperkin

#include "prefs/planetprefs.h"

#include "core/vbconv.h"
#include "core/vberror.h"
#include "placement/twips.h"
#include "platform/services.h"
#include "state/globals.h"
#include "state/settings_io.h"

namespace copperkin {

PlanetPrefs::PlanetPrefs()
{
    setWindowTitle(QStringLiteral("Copperkin Preferences"));
    resize(600, 480);
}

PlanetPrefs& planetPrefs()
{
    const bool loading = !toolkit::formInstance<PlanetPrefs>().loaded();
    PlanetPrefs& prefs = toolkit::formInstance<PlanetPrefs>().get();
    // Loading places the window, shown or not, so that unloading saves a real place.
    if (loading) readPrefsPosition();
    return prefs;
}
bool planetPrefsLoaded() { return toolkit::formInstance<PlanetPrefs>().loaded(); }
void unloadPlanetPrefs() { toolkit::formInstance<PlanetPrefs>().unload(); }

bool planetPrefsIsVisible()
{
    const PlanetPrefs* prefs = toolkit::formInstance<PlanetPrefs>().ifLoaded();
    return prefs && prefs->IsVisible();
}

void loadPlanetPrefsHidden() { planetPrefs(); }

void readPrefsPosition()
{
    guarded({"readPrefsPosition", "Module Module1"}, [] {
        GlobalState& g = globals();
        PlanetPrefs& prefs = planetPrefs();
        g.formXPos = readSetting("formXPos");
        g.formYPos = readSetting("formYPos");
        const auto& screens = platform::services().screens;
        const int screenHeightTwips = screens ? screens->primary().heightPixels * twipsPerPixelY() : 0;
        const int left = g.formXPos.empty() ? g.screenWidthTwips / 2 - widthTwips(prefs) / 2 : CLng(Val(g.formXPos));
        const int top = g.formYPos.empty() ? screenHeightTwips / 2 - heightTwips(prefs) / 2 : CLng(Val(g.formYPos));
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
        writeSetting("formXPos", g.formXPos);
        writeSetting("formYPos", g.formYPos);
    });
}

void PlanetPrefs::onUnload() { writePrefsPosition(); }

} // namespace copperkin

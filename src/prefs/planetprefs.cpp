#include "prefs/planetprefs.h"

#include "prefs/prefsposition.h"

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

void PlanetPrefs::onUnload() { writePrefsPosition(); }

} // namespace copperkin

#include "prefs/planetprefs.h"

#include "startup/globals.h"

#include <QGuiApplication>
#include <QScreen>

namespace copperkin {
namespace {

toolkit::FormInstance<PlanetPrefs>& instance()
{
    static toolkit::FormInstance<PlanetPrefs> form;
    return form;
}

} // namespace

PlanetPrefs::PlanetPrefs()
{
    setWindowTitle(QStringLiteral("Copperkin Preferences"));
    resize(600, 480);
}

PlanetPrefs& planetPrefs() { return instance().get(); }
bool planetPrefsLoaded() { return instance().loaded(); }
void unloadPlanetPrefs() { instance().unload(); }

bool planetPrefsIsVisible()
{
    const PlanetPrefs* prefs = instance().ifLoaded();
    return prefs && prefs->IsVisible();
}

void loadPlanetPrefsHidden() { planetPrefs(); }

void readPrefsPosition()
{
    PlanetPrefs& prefs = planetPrefs();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    prefs.move(area.center() - QPoint(prefs.width() / 2, prefs.height() / 2));
}

} // namespace copperkin

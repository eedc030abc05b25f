#pragma once
// The preferences window. Its tabs and controls arrive with the preferences
// work; for now it is a plain window in its future home.
#include "toolkit/platformform.h"

namespace copperkin {

class PlanetPrefs : public toolkit::PlatformForm {
    Q_OBJECT
public:
    PlanetPrefs();

    // Asking does not load the window.
    bool IsVisible() const { return isVisible(); }

protected:
    // The window keeps its place for the next time.
    void onUnload() override;
};

PlanetPrefs& planetPrefs();
bool planetPrefsLoaded();
void unloadPlanetPrefs();

// True when the window is loaded and visible; never loads it.
bool planetPrefsIsVisible();

// Loads the window without showing it.
void loadPlanetPrefsHidden();

} // namespace copperkin

#pragma once
// The program started with chosen settings and its preferences window at hand:
// its controls found by the settings they edit, and a way to open it afresh.
#include "coin_fixture.h"

#include "prefs/planetprefs.h"

namespace copperkin::testing {

class PrefsFixture : public CoinFixture {
protected:
    // The window the start-up sequence loaded hidden.
    static PlanetPrefs& prefs() { return planetPrefs(); }
    // Closes the window and loads it again from the in-memory settings.
    static PlanetPrefs& reopen();
    // The control that edits a setting, as the window binds it.
    static const prefs::Binding& control(std::string Settings::*setting);
    // The error messages shown so far.
    std::vector<std::string> messages() const;
};

} // namespace copperkin::testing

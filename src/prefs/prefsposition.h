#pragma once
// Where the preferences window goes: its saved place in twips, centred on the
// screen without one, beside the coin when its saved left is 0; and saving the
// place again when the window is unloaded.

namespace copperkin {

// Shows the preferences window (loading it when needed) at its place, raised and active.
void makeProgramPreferencesAvailable();

// Places the window at its saved position (twips), or centred on the screen.
void readPrefsPosition();
// Saves the window's position when it is neither minimised nor maximised.
void writePrefsPosition();

} // namespace copperkin

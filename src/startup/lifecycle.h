#pragma once
// Orderly shutdown, reload in place, and bringing the preferences window up.

namespace copperkin {

// Saves the coin's position, takes everything down and ends the process.
void Form_Unload();
// Takes every window and widget down; with endProcess the process then ends.
void unloadAllForms(bool endProcess);
// Takes everything down and runs the start-up sequence again inside the running loop.
void reloadWidget();
// Shows the preferences window beside the coin.
void makeProgramPreferencesAvailable();

// Ends the process at once, exit status 0; only an ender installed by a test returns.
void endProcess();

// How the process ends; tests install one that records the end and returns.
using ProcessEnder = void (*)(int exitCode);
void setProcessEnder(ProcessEnder ender);

} // namespace copperkin

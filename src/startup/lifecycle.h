#pragma once
// Close, reload and the end of the process, which the menu and the coin ask for
// through the events the start-up hands down to them.

namespace copperkin {

// Saves the coin's position, takes everything down and ends the process.
void Form_Unload();
// Takes every window and widget down; with endProcess the process then ends.
void unloadAllForms(bool endProcess);
// Takes everything down and, from the running loop once the old forms are deleted,
// runs the start-up sequence again.
void reloadWidget();

// Ends the process, exit status 0. Only the first call counts: once the end has
// begun, later calls return at once. Only an ender installed by a test returns.
void endProcess();
// True once endProcess has been called; the start-up sequence stops there.
bool processEnding();

// How the process ends; tests install one that records the end and returns.
// Installing an ender starts afresh: the process is no longer ending.
using ProcessEnder = void (*)(int exitCode);
void setProcessEnder(ProcessEnder ender);

} // namespace copperkin

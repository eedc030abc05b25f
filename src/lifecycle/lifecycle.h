#pragma once
// Close, reload and the end of the process. The menu, the keyboard and the coin's
// window call down into here; a reload runs the start-up sequence again through
// the routine the start-up layer hands over, since that layer sits above.

namespace copperkin {

// Saves the coin's position, takes everything down and ends the process.
void Form_Unload();
// Takes every window and widget down; with endProcess the process then ends.
void unloadAllForms(bool endProcess);
// Takes everything down and, from the running loop once the old forms are deleted,
// runs the start-up sequence again.
void reloadWidget();

// The start-up sequence that a reload runs again; set by the sequence itself.
using StartupSequence = void (*)();
void setStartupSequence(StartupSequence sequence);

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

#pragma once
// One running copy per settings file: two copies would place two coins and fight
// over the same position keys. A second normal start says so and ends. A start with
// "unhide" is always let through and leaves its request for the running copy; one with
// "preferences" runs as a normal start when no copy runs, and otherwise leaves its
// request and ends without a word.
#include <string>

namespace copperkin {

// Claims the lock kept beside the settings file. False when another running copy
// holds it, after telling the user or, for "preferences", after asking that copy.
bool claimSingleInstance(const std::string& commandLine);

// Gives the lock back; the process is about to end.
void releaseSingleInstance();

} // namespace copperkin

#pragma once
// One running copy per settings file: two copies would place two coins and fight
// over the same position keys. A second normal start says so and ends; a start
// with "unhide" is the one way to talk to the running copy and is always let through.
#include <string>

namespace copperkin {

// Claims the lock kept beside the settings file. False, after telling the user,
// when another running copy holds it.
bool claimSingleInstance(const std::string& commandLine);

// Gives the lock back; the process is about to end.
void releaseSingleInstance();

} // namespace copperkin

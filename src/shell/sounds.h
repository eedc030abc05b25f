#pragma once
// The program's sounds: every window that makes a sound plays it through here.
#include <string>

namespace copperkin {

// Plays a sound from the sounds folder when sounds are on and the file exists.
void playWidgetSound(const std::string& fileName);

// The sounds folder, ending with a separator.
std::string soundsFolder();

} // namespace copperkin

#pragma once
// The player that plays through Qt Multimedia lives in a module of its own, loaded
// on the first sound: Qt Multimedia brings the audio server's client, codecs and
// networking with it, megabytes a coin that is mostly silent need not carry.
#include "platform/services.h"

namespace copperkin::platform {

// The module's one entry point, an extern "C" function of this name and type: a new
// player, deleted through Sounds' destructor.
inline constexpr const char* kMakeSoundPlayer = "copperkin_make_sound_player";
using MakeSoundPlayer = Sounds* (*)();

} // namespace copperkin::platform

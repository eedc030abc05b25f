#pragma once
// The OS services Qt gives on every platform: message boxes, the shell, sounds
// and the screen. On Linux the X11 window manager states come from here too.
#include "platform/services.h"

#include <QString>

namespace copperkin::platform {

// Installs the Qt implementations, then the native ones, which take precedence.
// moduleFolder holds the program's own modules (the sound player).
void installDefaultServices(const QString& moduleFolder);

} // namespace copperkin::platform

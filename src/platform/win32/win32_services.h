#pragma once
// The Win32 implementation of each platform seam; installNativeServices puts
// them all in place.
#include "platform/services.h"

#include <memory>

namespace copperkin::platform::win32 {

std::shared_ptr<MessageBoxes> makeMessageBoxes();
std::shared_ptr<Shell> makeShell();
std::shared_ptr<Sounds> makeSounds();
std::shared_ptr<Registry> makeRegistry();
std::shared_ptr<Folders> makeFolders();
std::shared_ptr<WindowManager> makeWindowManager();
std::shared_ptr<SystemColours> makeSystemColours();

} // namespace copperkin::platform::win32

/*
 * Fills the caller's Services with the Win32 implementations, replacing what these members held;
 * each factory makes a new object, shared by pointer from then on.
 */
#include "platform/native.h"

#include "platform/win32/win32_services.h"

namespace copperkin::platform {

void installNativeServices(Services& services)
{
    services.messageBoxes = win32::makeMessageBoxes();
    services.shell = win32::makeShell();
    services.sounds = win32::makeSounds();
    services.registry = win32::makeRegistry();
    services.folders = win32::makeFolders();
    services.windowManager = win32::makeWindowManager();
    services.systemColours = win32::makeSystemColours();
}

} // namespace copperkin::platform

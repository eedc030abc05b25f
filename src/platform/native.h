#pragma once
// The services this OS gives without Qt (special folders, the start-at-login
// entry, and on Windows the rest of the Win32 services).
#include "platform/services.h"

namespace copperkin::platform {

void installNativeServices(Services& services);

} // namespace copperkin::platform

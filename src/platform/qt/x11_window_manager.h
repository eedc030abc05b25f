#pragma once
// Window level and taskbar button on X11, through the window manager's
// _NET_WM_STATE hints: below, above, skip-taskbar. Changing flags through Qt
// would recreate the window, which flashes and moves it.
#include "platform/services.h"

namespace copperkin::platform {

class X11WindowManager : public WindowManager {
public:
    void setWindowLevel(WindowHandle window, int level) override;
    void setTaskbarButton(WindowHandle window, bool shown) override;
};

} // namespace copperkin::platform

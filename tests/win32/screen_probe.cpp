// Started by the screen test after it changes the display setting: reports the
// primary screen's logical DPI as the exit code (1 when the measurement is unusable).
#include "platform/native.h"

#include <windows.h>

int main()
{
    // A Qt program is DPI-aware; without this, Windows would report 96 whatever the setting.
    SetProcessDPIAware();
    copperkin::platform::Services native;
    copperkin::platform::installNativeServices(native);
    const copperkin::platform::ScreenInfo screen = native.screens->primary();
    const bool usable = screen.widthPixels > 0 && screen.heightPixels > 0 && screen.logicalDpiX == screen.logicalDpiY;
    return usable ? screen.logicalDpiX : 1;
}

/*
 * Reads the primary screen's size and logical DPI from a device context for the whole screen,
 * which is borrowed with GetDC and must be given back.
 */
#include "platform/win32/win32_services.h"

#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

class Win32Screens : public Screens {
public:
    ScreenInfo primary() override
    {
        ScreenInfo info;
        HDC screen = GetDC(nullptr);
        // Without a device context the caller gets a ScreenInfo as default-constructed.
        if (!screen) return info;
        info.widthPixels = GetDeviceCaps(screen, HORZRES);
        info.heightPixels = GetDeviceCaps(screen, VERTRES);
        info.logicalDpiX = GetDeviceCaps(screen, LOGPIXELSX);
        info.logicalDpiY = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return info;
    }
};

} // namespace

std::shared_ptr<Screens> makeScreens() { return std::make_shared<Win32Screens>(); }

} // namespace copperkin::platform::win32

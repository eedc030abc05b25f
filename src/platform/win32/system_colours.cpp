/*
 * Reports the desktop's button colour directly from the system, and the theme state through a
 * function loaded from uxtheme.dll.
 */
#include "platform/win32/system_library.h"
#include "platform/win32/win32_services.h"

#include <uxtheme.h>
#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

class Win32SystemColours : public SystemColours {
public:
    std::uint32_t buttonFaceColour() override { return GetSysColor(COLOR_BTNFACE); }

    // Only the low 16 bits of the answer count.
    bool isThemeActive() override
    {
        // Looked up on the first call only; a null result is kept too, and themes then count as
        // inactive.
        static const auto themeActive = systemFunction<decltype(&IsThemeActive)>(L"uxtheme.dll", "IsThemeActive");
        return themeActive && (themeActive() & 0xFFFF) != 0;
    }
};

} // namespace

std::shared_ptr<SystemColours> makeSystemColours() { return std::make_shared<Win32SystemColours>(); }

} // namespace copperkin::platform::win32

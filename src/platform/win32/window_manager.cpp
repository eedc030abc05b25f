#include "platform/win32/win32_services.h"

#include <shobjidl.h>
#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

// Window levels only reorder: the window keeps its place and size, and applying
// the settings never takes the focus from the window the user is in.
constexpr UINT kReorderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

HWND handle(WindowHandle window) { return reinterpret_cast<HWND>(window); }

bool isTopMost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The taskbar looks at the styles only when a window is shown; telling it directly
// spares hiding and showing the window again, which would make it flash.
void tellTaskbar(HWND window, bool shown)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ITaskbarList* taskbar = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                   reinterpret_cast<void**>(&taskbar)))) {
        if (SUCCEEDED(taskbar->HrInit())) shown ? taskbar->AddTab(window) : taskbar->DeleteTab(window);
        taskbar->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
}

class Win32WindowManager : public WindowManager {
public:
    void setWindowLevel(WindowHandle window, int level) override
    {
        HWND insertAfter;
        switch (level) {
        case WindowLevel::Bottom:
            insertAfter = HWND_BOTTOM;
            break;
        case WindowLevel::Normal:
            insertAfter = HWND_TOP;
            break;
        case WindowLevel::TopMost:
            insertAfter = HWND_TOPMOST;
            break;
        default:
            return;
        }
        // HWND_TOP keeps a topmost window topmost: leave that band first so that normal is normal.
        if (level != WindowLevel::TopMost && isTopMost(handle(window)))
            SetWindowPos(handle(window), HWND_NOTOPMOST, 0, 0, 0, 0, kReorderOnly);
        SetWindowPos(handle(window), insertAfter, 0, 0, 0, 0, kReorderOnly);
    }

    void setTaskbarButton(WindowHandle window, bool shown) override
    {
        LONG_PTR style = GetWindowLongPtrW(handle(window), GWL_EXSTYLE);
        style = shown ? (style | WS_EX_APPWINDOW) & ~WS_EX_TOOLWINDOW : (style | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW;
        SetWindowLongPtrW(handle(window), GWL_EXSTYLE, style);
        SetWindowPos(handle(window), nullptr, 0, 0, 0, 0, kReorderOnly | SWP_NOZORDER | SWP_FRAMECHANGED);
        if (IsWindowVisible(handle(window))) tellTaskbar(handle(window), shown);
    }
};

} // namespace

std::shared_ptr<WindowManager> makeWindowManager() { return std::make_shared<Win32WindowManager>(); }

} // namespace copperkin::platform::win32

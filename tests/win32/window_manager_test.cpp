// Window levels and the taskbar button on real windows, read back from the
// window manager's own z-order and styles.
#include "platform/native.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace copperkin::platform;

namespace {

// Gives each test two fresh, visible popup windows at the same place, and helpers that ask the
// system for their state. The member initialisers create the windows before the constructor body
// installs the services.
class WindowLevels : public ::testing::Test {
protected:
    WindowLevels() { installNativeServices(native); }
    ~WindowLevels() override
    {
        DestroyWindow(a);
        DestroyWindow(b);
    }

    // A popup has no frame to adjust its size, so the rectangle starts as left 10, top 20, right
    // 40, bottom 60. Showing it without activation leaves the focus where it was.
    static HWND makeWindow()
    {
        HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 10, 20, 30, 40, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        return window;
    }

    static bool isTopMost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

    // Walks down the z-order from upper, passing over windows of other programs that lie between.
    // False means that lower was not met before the end.
    static bool isAbove(HWND upper, HWND lower)
    {
        for (HWND next = GetWindow(upper, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
            if (next == lower) return true;
        return false;
    }

    static RECT placeOf(HWND window)
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }

    static bool samePlace(const RECT& x, const RECT& y)
    {
        return x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom;
    }

    static WindowHandle handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

    Services native;
    HWND a = makeWindow();
    HWND b = makeWindow();
};

} // namespace

TEST_F(WindowLevels, OrderTwoWindowsAsDocumented)
{
    ASSERT_TRUE(a && b);
    // The rows build on each other: each starts from the order the previous one left, so they
    // cannot be rearranged. In the third, a leaves the topmost band while b stays in it, so b must
    // be above. The rows with levels 3 and -1 expect the same values as the row before them.
    const struct {
        const char* step;
        bool onA;
        int level;
        bool aTopMost, bTopMost, aAboveB;
    } steps[] = {
        {"a on top of the others", true, WindowLevel::TopMost, true, false, true},
        {"b on top as well, above a", false, WindowLevel::TopMost, true, true, false},
        {"a normal: out of the topmost band", true, WindowLevel::Normal, false, true, false},
        {"b normal: at the top of the normal windows", false, WindowLevel::Normal, false, false, false},
        {"a normal again: now above b", true, WindowLevel::Normal, false, false, true},
        {"a below all others", true, WindowLevel::Bottom, false, false, false},
        {"a on top", true, WindowLevel::TopMost, true, false, true},
        {"from topmost straight to the bottom", true, WindowLevel::Bottom, false, false, false},
        {"an unknown level changes nothing", true, 3, false, false, false},
        {"b on top", false, WindowLevel::TopMost, false, true, false},
        {"nor does a negative one", false, -1, false, true, false},
    };
    // Taken once before the loop, so even a small drift adds up and shows.
    const RECT aPlace = placeOf(a), bPlace = placeOf(b);
    for (const auto& s : steps) {
        native.windowManager->setWindowLevel(handle(s.onA ? a : b), s.level);
        EXPECT_EQ(isTopMost(a), s.aTopMost) << s.step;
        EXPECT_EQ(isTopMost(b), s.bTopMost) << s.step;
        EXPECT_EQ(isAbove(a, b), s.aAboveB) << s.step;
        // The reverse walk must find the other window, so a false above cannot merely come from a
        // walk that missed it.
        EXPECT_EQ(isAbove(b, a), !s.aAboveB) << s.step;
        EXPECT_TRUE(samePlace(placeOf(a), aPlace) && samePlace(placeOf(b), bPlace)) << s.step << ": a window moved";
    }
}

TEST_F(WindowLevels, TaskbarButtonByStyleWithoutMoving)
{
    const RECT place = placeOf(a);
    // Covers both changes, removing the button and bringing it back. The two styles must swap each
    // time, and the window must be visible again after each call.
    for (const bool shown : {true, false, true}) {
        native.windowManager->setTaskbarButton(handle(a), shown);
        const LONG_PTR style = GetWindowLongPtrW(a, GWL_EXSTYLE);
        EXPECT_EQ((style & WS_EX_APPWINDOW) != 0, shown);
        EXPECT_EQ((style & WS_EX_TOOLWINDOW) != 0, !shown);
        EXPECT_TRUE(IsWindowVisible(a));
        EXPECT_TRUE(samePlace(placeOf(a), place));
    }
}

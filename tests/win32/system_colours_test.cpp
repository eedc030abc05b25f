// The button-face colour in the 0x00BBGGRR form, and the visual-styles test.
#include "platform/native.h"

#include <gtest/gtest.h>
#include <uxtheme.h>
#include <windows.h>

using namespace copperkin::platform;

TEST(SystemColours, ButtonFaceAsRedGreenBlue)
{
    Services native;
    installNativeServices(native);
    const INT element = COLOR_BTNFACE;
    const COLORREF saved = GetSysColor(element);
    // The classic grey that the theme code looks for: red 212, green 208, blue 200.
    const COLORREF classic = RGB(212, 208, 200);
    ASSERT_TRUE(SetSysColors(1, &element, &classic));
    EXPECT_EQ(native.systemColours->buttonFaceColour(), 13160660u);
    SetSysColors(1, &element, &saved);
    EXPECT_EQ(native.systemColours->buttonFaceColour(), saved);
}

TEST(SystemColours, ThemeActiveWhenAThemeIsInUse)
{
    Services native;
    installNativeServices(native);
    wchar_t themeFile[MAX_PATH] = {};
    const bool themeInUse = GetCurrentThemeName(themeFile, MAX_PATH, nullptr, 0, nullptr, 0) == S_OK;
    EXPECT_EQ(native.systemColours->isThemeActive(), themeInUse);
}

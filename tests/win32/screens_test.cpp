// Screen size and logical DPI from the screen's device context.
#include "platform/native.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

using namespace copperkin::platform;

namespace {

constexpr const wchar_t* kDesktop = L"Control Panel\\Desktop";

// Runs the probe that lies beside this test program and returns its exit code.
int runProbe()
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = self;
    command = L"\"" + command.substr(0, command.find_last_of(L'\\') + 1) + L"copperkin_screen_probe.exe\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

// The user's display scaling (LogPixels), put back as it was after the test.
class KeepLogPixels {
public:
    KeepLogPixels()
    {
        DWORD value = 0, size = sizeof(value);
        if (RegGetValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &value, &size) ==
            ERROR_SUCCESS)
            saved_ = value;
    }
    ~KeepLogPixels()
    {
        if (saved_)
            set(*saved_);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels");
    }
    static void set(DWORD dpi)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &dpi, sizeof(dpi));
    }

private:
    std::optional<DWORD> saved_;
};

} // namespace

TEST(Screens, PrimaryScreenHasASizeAndADpi)
{
    Services native;
    installNativeServices(native);
    const ScreenInfo screen = native.screens->primary();
    EXPECT_GT(screen.widthPixels, 0);
    EXPECT_GT(screen.heightPixels, 0);
    EXPECT_GT(screen.logicalDpiX, 0);
    EXPECT_GT(screen.logicalDpiY, 0);
}

// The DPI is the display setting, which a program reads when it starts.
TEST(Screens, DpiFollowsTheDisplaySetting)
{
    KeepLogPixels keep;
    for (const DWORD dpi : {96, 144, 120}) {
        KeepLogPixels::set(dpi);
        EXPECT_EQ(runProbe(), static_cast<int>(dpi));
    }
}

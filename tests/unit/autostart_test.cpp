#include "platform/linux/xdg.h"

#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace copperkin::platform;
using copperkin::testing::TempHome;

TEST(Autostart, RunValueBecomesAnAutostartEntryAndEmptyRemovesIt)
{
    TempHome home;
    AutostartRegistry registry;
    const std::string entry = home.configHome() + "/autostart/CopperkinWidget.desktop";

    registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "\"/opt/copperkin/Copperkin\"");
    const std::string content = TempHome::read(entry);
    EXPECT_NE(content.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(content.find("\nExec=\"/opt/copperkin/Copperkin\"\n"), std::string::npos);

    registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "");
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST(Autostart, OtherKeysAreNotWritten)
{
    TempHome home;
    AutostartRegistry registry;
    registry.saveString(HKEY_CURRENT_USER_ROOT, "Software\\Other", "CopperkinWidget", "x");
    registry.saveString(0x80000002u, kRunSubKey, "CopperkinWidget", "x");
    EXPECT_FALSE(std::filesystem::exists(home.configHome() + "/autostart"));
}

TEST(Autostart, ExecLineQuotesAndEscapesThePathAsDesktopEntriesRequire)
{
    const struct {
        const char* runValue;
        const char* exec;
    } cases[] = {
        {R"("/opt/copperkin/Copperkin")", R"("/opt/copperkin/Copperkin")"},
        {R"("/home/ann/My Apps/Copperkin")", R"("/home/ann/My Apps/Copperkin")"},
        {R"("/home/ann/100%/Copperkin")", R"("/home/ann/100%%/Copperkin")"},
        {R"("/home/ann/$HOME/Copperkin")", R"("/home/ann/\\$HOME/Copperkin")"},
        {R"("/home/ann/a\b/Copperkin")", R"("/home/ann/a\\\\b/Copperkin")"},
        {R"("/home/ann/say "hi"/Copperkin")", R"("/home/ann/say \\"hi\\"/Copperkin")"},
        {R"(/bare/Copperkin)", R"("/bare/Copperkin")"},
    };
    for (const auto& c : cases) EXPECT_EQ(execLine(c.runValue), c.exec) << c.runValue;
}

#include "settings/storage.h"

#include "core/paths.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;

namespace {

class Storage : public ::testing::Test {
protected:
    Storage() { platform.folders->appData = home.configHome(); }

    SettingsLocation located()
    {
        SettingsLocation location{"\\Copperkin", "Software\\Copperkin", "", ""};
        getToolSettingsFile(location);
        return location;
    }

    TempHome home;
    FakePlatform platform;
};

} // namespace

TEST_F(Storage, CreatesFolderAndEmptyFile)
{
    std::filesystem::remove_all(home.configHome()); // a fresh home has no configuration folder yet
    const SettingsLocation location = located();
    // Compared as paths: Windows joins with a backslash where the test home uses slashes.
    EXPECT_EQ(pathFromUtf8(location.settingsDir), pathFromUtf8(home.configHome() + "/Copperkin"));
    EXPECT_EQ(pathFromUtf8(location.settingsFile), pathFromUtf8(home.settingsFile()));
    EXPECT_TRUE(fDirExists(location.settingsDir));
    EXPECT_TRUE(fFExists(location.settingsFile));
    EXPECT_EQ(std::filesystem::file_size(location.settingsFile), 0u);
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

TEST_F(Storage, KeepsAnExistingFile)
{
    TempHome::write(home.settingsFile(), "[Software\\Copperkin]\r\na=1\r\n");
    located();
    EXPECT_EQ(fGetINISetting("Software\\Copperkin", "a", home.settingsFile()), "1");
}

TEST_F(Storage, FileInTheWayOfTheFolderIsReported)
{
    TempHome::write(home.configHome() + "/Copperkin", "not a folder");
    const SettingsLocation location = located();
    ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes->shown[0].prompt,
              "Error 75 (Path/File access error) in procedure getToolSettingsFile of Form modMain");
    EXPECT_EQ(platform.messageBoxes->shown[0].title, "Copperkin");
    EXPECT_EQ(platform.messageBoxes->shown[0].style, 0);
    // Reads give empty text and every write that cannot be made is reported.
    EXPECT_EQ(pathFromUtf8(location.settingsFile), pathFromUtf8(home.settingsFile()));
    sPutINISetting(location.settingsSection, "a", std::string("1"), location.settingsFile);
    EXPECT_EQ(fGetINISetting(location.settingsSection, "a", location.settingsFile), "");
    ASSERT_EQ(platform.messageBoxes->shown.size(), 2u);
    EXPECT_EQ(platform.messageBoxes->shown[1].prompt,
              "Error 76 (Path not found) in procedure sPutINISetting of module module1");
}

TEST_F(Storage, ReadOnlyFileIsReportedAndNeverReplaced)
{
    const std::string original = "[Software\\Copperkin]\r\ngaugeSize=40\r\n";
    TempHome::write(home.settingsFile(), original);
    std::filesystem::permissions(home.settingsFile(), std::filesystem::perms::owner_read);
    located();
    ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes->shown[0].prompt,
              "Error 70 (Permission denied) in procedure getToolSettingsFile of Form modMain");
    sPutINISetting("Software\\Copperkin", "gaugeSize", std::string("50"), home.settingsFile());
    ASSERT_EQ(platform.messageBoxes->shown.size(), 2u);
    EXPECT_EQ(platform.messageBoxes->shown[1].prompt,
              "Error 70 (Permission denied) in procedure sPutINISetting of module module1");
    EXPECT_EQ(TempHome::read(home.settingsFile()), original);
    EXPECT_EQ(fGetINISetting("Software\\Copperkin", "gaugeSize", home.settingsFile()), "40");
}

TEST_F(Storage, WritesLeaveNoTemporaryFilesAndDeleteWithNull)
{
    const SettingsLocation location = located();
    sPutINISetting(location.settingsSection, "unhide", std::string("true"), location.settingsFile);
    EXPECT_EQ(fGetINISetting(location.settingsSection, "unhide", location.settingsFile), "true");
    sPutINISetting(location.settingsSection, "unhide", std::nullopt, location.settingsFile);
    EXPECT_EQ(TempHome::read(location.settingsFile), "[Software\\Copperkin]\r\n");
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(location.settingsDir))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(Storage, SeveralKeysGoInOneReplacementOfTheFile)
{
    const SettingsLocation location = located();
    TempHome::write(location.settingsFile, "[Software\\Copperkin]\r\nmaximiseFormX= 1\r\nunhide=true\r\n");
    sPutINISettings(location.settingsSection,
                    {{"maximiseFormX", " 250"}, {"maximiseFormY", " 130"}, {"unhide", std::nullopt}},
                    location.settingsFile);
    EXPECT_EQ(TempHome::read(location.settingsFile),
              "[Software\\Copperkin]\r\nmaximiseFormX= 250\r\nmaximiseFormY= 130\r\n");

    // Deleting keys from a file that is not there does not make one.
    const std::string missing = home.path() + "/missing.ini";
    sPutINISettings(location.settingsSection, {{"a", std::nullopt}, {"b", std::nullopt}}, missing);
    EXPECT_FALSE(fFExists(missing));
}

TEST_F(Storage, FileAndFolderTests)
{
    TempHome::write(home.path() + "/file.txt", "x");
    EXPECT_TRUE(fFExists(home.path() + "/file.txt"));
    EXPECT_FALSE(fDirExists(home.path() + "/file.txt"));
    EXPECT_TRUE(fDirExists(home.path()));
    EXPECT_FALSE(fFExists(home.path()));
    EXPECT_FALSE(fFExists(home.path() + "/missing"));
    EXPECT_EQ(fSpecialFolder(26), home.configHome());
    EXPECT_EQ(fSpecialFolder(5), "");
}

TEST_F(Storage, SavestringGoesThroughTheRegistrySeam)
{
    savestring(platform::HKEY_CURRENT_USER_ROOT, platform::kRunSubKey, "CopperkinWidget", "\"/opt/Copperkin\"");
    ASSERT_EQ(platform.registry->writes.size(), 1u);
    EXPECT_EQ(platform.registry->writes[0].valueName, "CopperkinWidget");
    EXPECT_EQ(platform.registry->writes[0].data, "\"/opt/Copperkin\"");
}

/*
 * Runs the settings storage on real files in a temporary home, with message boxes, folders and
 * registry supplied by a fake platform. Most tests start with located(), which finds or makes the
 * settings file, and then read and write keys through the path it gives back or the known one.
 * Errors arrive as recorded message boxes, not as exceptions, so the tests count those and compare
 * their text. The last two tests cover what a start does with a damaged file and with temporary
 * files left beside it.
 */
#include "settings/storage.h"

#include "core/paths.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;

namespace {

class Storage : public ::testing::Test {
protected:
    // The settings folder is looked for under appData, so pointing it into the temporary home
    // keeps the user's real settings out of the tests.
    Storage() { platform.folders->appData = home.configHome(); }

    SettingsLocation located()
    {
        // The two empty texts are for getToolSettingsFile to fill in, with the folder and file
        // that the tests read back.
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
    // A new file has zero bytes; the section header comes only with the first write.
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
    // A plain file takes the very name the folder needs, so the folder cannot be made.
    TempHome::write(home.configHome() + "/Copperkin", "not a folder");
    const SettingsLocation location = located();
    // ASSERT rather than EXPECT: the next lines index shown[0], which would be out of bounds if no
    // message had come.
    ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes->shown[0].prompt,
              "Error 75 (Path/File access error) in procedure getToolSettingsFile of Form modMain");
    EXPECT_EQ(platform.messageBoxes->shown[0].title, "Copperkin");
    EXPECT_EQ(platform.messageBoxes->shown[0].style, 0);
    // Reads give empty text and every write that cannot be made is reported.
    EXPECT_EQ(pathFromUtf8(location.settingsFile), pathFromUtf8(home.settingsFile()));
    // The path runs through a plain file, so this write cannot succeed; its message is the second
    // in the list, as nothing clears the first.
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
    // permissions() replaces the whole mode by default, so this takes the write bit away. On POSIX
    // systems a rename over the file could still succeed, since that depends on the folder, so a
    // write has to respect the state of the file itself.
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
    // std::nullopt as the value deletes the key; the section header stays, as the next comparison
    // shows.
    sPutINISetting(location.settingsSection, "unhide", std::nullopt, location.settingsFile);
    EXPECT_EQ(TempHome::read(location.settingsFile), "[Software\\Copperkin]\r\n");
    // directory_iterator gives entries in no fixed order, so they are gathered in a set. The lock
    // file stays beside the settings file after the writes; a leftover temporary file would make
    // the sets differ.
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(location.settingsDir))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(Storage, SeveralKeysGoInOneReplacementOfTheFile)
{
    const SettingsLocation location = located();
    TempHome::write(location.settingsFile, "[Software\\Copperkin]\r\nmaximiseFormX= 1\r\nunhide=true\r\n");
    // One call changes, adds and deletes: maximiseFormX keeps its line with a new value,
    // maximiseFormY goes in after it, and unhide, given no value, disappears. The blank after each
    // equals sign belongs to the value and must survive.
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
    // 26 leads to the appData folder set by the fixture, while 5, which the fixture leaves alone,
    // gives empty text.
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

// What a crash, a power cut or a failing disk can leave of the settings file: each is
// copied aside whole, before anything writes to it, and the user is told once, naming
// both files; the start goes on with what can be read. A whole file is left alone.
TEST_F(Storage, DamagedFileIsCopiedAsideAndTheUserToldOnce)
{
#ifdef _WIN32
    constexpr bool kWindows = true;
#else
    constexpr bool kWindows = false;
#endif
    const std::string whole = "[Software\\Copperkin]\r\ngaugeSize=40\r\nopacity=80\r\n";
    const struct {
        const char* what;
        // A std::string built with a length keeps NUL bytes, where a C string would end at the
        // first one. The control byte in the table is written as two adjacent literals because a
        // hexadecimal escape would otherwise take the 0 after it as another digit.
        std::string content;
        bool damaged;
    } cases[] = {
        {"whole", whole, false},
        {"whole with UTF-8 and a byte-order mark", "\xEF\xBB\xBF[Software\\Copperkin]\r\nx=\xC3\xA9\r\n", false},
        {"NUL bytes", std::string(48, '\0'), true},
        {"NUL bytes after the text", whole + std::string(4096, '\0'), true},
        {"another control byte", "[Software\\Copperkin]\r\ngaugeSize=4\x1b" "0\r\n", true},
        // Windows takes such bytes as text in the system's code page, as its own profile
        // functions write it.
        {"not UTF-8", "[Software\\Copperkin]\r\nx=\xC3\r\n\xFF\xFE\r\n", !kWindows},
        {"last line cut without its line end", "[Software\\Copperkin]\r\ngaugeSize=40\r\nopac", true},
    };
    const std::string folder = home.configHome() + "/Copperkin";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        TempHome::write(home.settingsFile(), c.content);
        // The second pass stands for the next start with the same damaged file still in place: it
        // must add no other copy and stay silent.
        for (int start = 1; start <= 2; ++start) {
            platform.messageBoxes->shown.clear();
            const SettingsLocation location = located();
            std::vector<std::string> copies;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename().string().starts_with("settings.ini.damaged-"))
                    copies.push_back(entry.path().filename().string());
            EXPECT_EQ(TempHome::read(home.settingsFile()), c.content) << "changed before anything wrote to it";
            if (!c.damaged) {
                EXPECT_TRUE(copies.empty());
                EXPECT_TRUE(platform.messageBoxes->shown.empty());
                continue;
            }
            ASSERT_EQ(copies.size(), 1u) << "start " << start;
            EXPECT_EQ(TempHome::read(folder + "/" + copies[0]), c.content);
            if (start == 2) {
                EXPECT_TRUE(platform.messageBoxes->shown.empty()) << "told again";
                continue;
            }
            ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
            const std::string& told = platform.messageBoxes->shown[0].prompt;
            EXPECT_NE(told.find(location.settingsFile + " was damaged"),
                      std::string::npos)
                << told;
            EXPECT_NE(told.find(copies[0] + ", and"), std::string::npos) << told;
        }
    }
}

// A file missing, empty or damaged beside the complete temporary file of a write that a
// power cut ended before it was in place: the newest complete one takes its place, and
// every temporary file goes once read.
TEST_F(Storage, CompleteTemporaryFileTakesThePlaceOfAMissingEmptyOrDamagedFile)
{
    const std::string folder = home.configHome() + "/Copperkin";
    const std::string older = "[Software\\Copperkin]\r\ngaugeSize=30\r\n", newest = "[Software\\Copperkin]\r\ngaugeSize=40\r\n";
    const struct {
        const char* what;
        // No value means no file at all, while empty text means a file of zero bytes; both must be
        // recovered.
        std::optional<std::string> file;
        std::string expected;
    } cases[] = {
        {"missing", std::nullopt, newest},
        {"empty", "", newest},
        {"NUL bytes", std::string(40, '\0'), newest},
        {"whole", "[Software\\Copperkin]\r\ngaugeSize=25\r\n", "[Software\\Copperkin]\r\ngaugeSize=25\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        if (c.file) TempHome::write(home.settingsFile(), *c.file);
        const auto now = std::filesystem::file_time_type::clock::now();
        // The third is the first 30 bytes of the newest text: 22 for the section line and its line
        // end, then gaugeSiz, so it breaks off inside the key.
        const std::pair<const char*, std::string> temporaries[] = {
            {".tmp1", older}, {".tmp2", newest}, {".tmp3", newest.substr(0, 30)}};
        // Ages run 3, 2, 1 minutes, so the cut .tmp3 is the youngest. Picking by time alone would
        // take it; the right choice is .tmp2, the younger of the two complete ones.
        int age = 3;
        for (const auto& [suffix, content] : temporaries) {
            TempHome::write(home.settingsFile() + suffix, content);
            std::filesystem::last_write_time(home.settingsFile() + suffix, now - std::chrono::minutes(age--));
        }
        located();
        EXPECT_EQ(TempHome::read(home.settingsFile()), c.expected);
        // Holds for the whole file too: its own 25 stays, and the temporary files still go.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_FALSE(entry.path().filename().string().starts_with("settings.ini.tmp")) << entry.path();
    }
}

// Files on Windows: UTF-8 paths name the files that the wide API sees, the
// special folder exists, and the atomic replace works over an existing file.
#include "core/paths.h"
#include "platform/native.h"
#include "platform/win32/wide.h"
#include "scratch_folder.h"
#include "settings/storage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

using namespace copperkin;
using copperkin::platform::win32::toWide;
using copperkin::testing::ScratchFolder;

namespace {

DWORD attributes(const std::string& utf8Path) { return GetFileAttributesW(toWide(utf8Path).c_str()); }

bool isFolder(const std::string& utf8Path)
{
    const DWORD found = attributes(utf8Path);
    return found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

TEST(Folders, ApplicationDataFolderExists)
{
    platform::Services native;
    platform::installNativeServices(native);
    const std::string appData = native.folders->specialFolder(CSIDL_APPDATA);
    ASSERT_FALSE(appData.empty());
    EXPECT_TRUE(isFolder(appData)) << appData;
    EXPECT_TRUE(fDirExists(appData));
    EXPECT_EQ(native.folders->specialFolder(0x7F), ""); // a number that names no folder
}

TEST(Utf8Paths, NameTheFilesTheWideApiSees)
{
    ScratchFolder folder;
    EXPECT_TRUE(isFolder(folder.path()));
    EXPECT_TRUE(directoryExists(folder.path()));
    for (const char* name : {"settings.ini",
                             "Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x9C\x93.ini",
                             "\xE6\x97\xA5\xE6\x9C\xAC.wav"}) {
        const std::string file = folder.entry(name);
        ASSERT_TRUE(writeFileAtomically(file, "content")) << name;
        EXPECT_NE(attributes(file), INVALID_FILE_ATTRIBUTES) << name;
        EXPECT_TRUE(fileExists(file)) << name;
        EXPECT_FALSE(directoryExists(file)) << name;
        std::string content;
        EXPECT_TRUE(readWholeFile(file, content));
        EXPECT_EQ(content, "content");
    }
}

TEST(AtomicReplace, ReplacesAnExistingFileAndLeavesNothingBeside)
{
    ScratchFolder folder;
    const std::string file = folder.entry("settings.ini");
    ASSERT_TRUE(writeFileAtomically(file, "old content, longer than the new"));
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pathFromUtf8(folder.path())), {}), 1);
}

TEST(AtomicReplace, LeavesAReadOnlyFileAlone)
{
    ScratchFolder folder;
    const std::string file = folder.entry("settings.ini");
    ASSERT_TRUE(writeFileAtomically(file, "kept"));
    SetFileAttributesW(toWide(file).c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(writeFileAtomically(file, "replaced"));
    std::string content;
    readWholeFile(file, content);
    EXPECT_EQ(content, "kept");
    SetFileAttributesW(toWide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

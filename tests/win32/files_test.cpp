// Files on Windows: UTF-8 paths name the files that the wide API sees, the
// special folder exists, and the atomic replace works over an existing file.
#include "core/filelock.h"
#include "core/paths.h"
#include "platform/native.h"
#include "platform/win32/wide.h"
#include "scratch_folder.h"
#include "settings/storage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <windows.h>

using namespace copperkin;
using copperkin::platform::win32::toWide;
using copperkin::testing::ScratchFolder;

namespace {

DWORD attributes(const std::string& utf8Path) { return GetFileAttributesW(toWide(utf8Path).c_str()); }

// A reader such as a virus scanner: the file held open without delete sharing.
HANDLE holdOpen(const std::string& utf8Path)
{
    return CreateFileW(toWide(utf8Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

std::string contentOf(const std::string& utf8Path)
{
    std::string content;
    readWholeFile(utf8Path, content);
    return content;
}

long entriesIn(const ScratchFolder& folder)
{
    return static_cast<long>(std::distance(std::filesystem::directory_iterator(pathFromUtf8(folder.path())), {}));
}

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

// A settings file that a reader holds open from the start of the test.
class HeldFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeFileAtomically(file, "old"));
        held = holdOpen(file);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    void release() { CloseHandle(std::exchange(held, INVALID_HANDLE_VALUE)); }
    void TearDown() override
    {
        if (held != INVALID_HANDLE_VALUE) release();
    }

    ScratchFolder folder;
    const std::string file = folder.entry("settings.ini");
    HANDLE held = INVALID_HANDLE_VALUE;
};

TEST_F(HeldFile, ReplaceWaitsForAReaderThatHoldsItForAMoment)
{
    std::thread reader([this] {
        Sleep(300);
        release();
    });
    EXPECT_TRUE(writeFileAtomically(file, "unhide=1"));
    reader.join();
    EXPECT_EQ(contentOf(file), "unhide=1");
    EXPECT_EQ(entriesIn(folder), 1);
}

TEST_F(HeldFile, ReplaceReportsAReaderThatKeepsHoldingIt)
{
    std::error_code why;
    EXPECT_FALSE(writeFileAtomically(file, "new", &why));
    EXPECT_EQ(why, std::errc::permission_denied);
    release();
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(entriesIn(folder), 1) << "no temporary file left behind";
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

// A settings lock the program may not write (read-only, or held by a reader that lets
// no writer in) still locks: the lock needs the file open for reading only. Under Wine,
// run as root here, the read-only attribute stops no writer, so a reader stands in.
TEST(SettingsLock, LockFileNoOneMayWriteStillLocks)
{
    ScratchFolder folder;
    const std::string lockFile = folder.entry("settings.ini.lock");
    ASSERT_TRUE(writeFileAtomically(lockFile, ""));
    HANDLE reader = holdOpen(lockFile);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    {
        FileLock lock(lockFile, FileLock::Mode::Exclusive);
        EXPECT_FALSE(lock.error()) << lock.error().message();
        FileLock other(lockFile, FileLock::Mode::Exclusive, std::chrono::milliseconds(50));
        EXPECT_EQ(other.error(), std::errc::device_or_resource_busy);
    }
    CloseHandle(reader);
}

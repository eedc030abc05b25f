// Several copies of the program at work on one settings file: the lock, the lost
// update it prevents, the clean-up after an interrupted write, and a file that is
// deleted or replaced under the running program. Each thread opens the lock on its
// own, so threads stand in for separate copies here (and under Wine).
#include "core/filelock.h"
#include "core/paths.h"
#include "core/sharedfile.h"
#include "settings/inifile.h"
#include "settings/storage.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace copperkin;
using namespace std::chrono_literals;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Software\\Copperkin";

std::string keyOf(int writer, int step) { return "w" + std::to_string(writer) + "s" + std::to_string(step); }

// Each writer adds its own keys one write at a time; returns how many keys are missing
// at the end, that is how many updates a writer overwrote with a stale copy of the file.
int lostUpdates(const std::string& file, const std::function<void(const std::string& key)>& write)
{
    constexpr int kWriters = 4, kSteps = 40;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int s = 0; s < kSteps; ++s) write(keyOf(w, s));
        });
    for (std::thread& writer : writers) writer.join();
    std::string content;
    readWholeFile(file, content);
    int lost = 0;
    for (int w = 0; w < kWriters; ++w)
        for (int s = 0; s < kSteps; ++s) lost += ini::readValue(content, kSection, keyOf(w, s)).empty();
    return lost;
}

// The same read-modify-write as the program's, without the lock.
void writeWithoutLock(const std::string& file, const std::string& key)
{
    std::string content;
    readWholeFile(file, content);
    writeFileAtomically(file, ini::writeValue(content, kSection, key, "1"));
}

} // namespace

TEST(SharedFile, LockKeepsOutOtherHoldersUntilReleased)
{
    TempHome home;
    const std::string lockFile = home.path() + "/settings.ini.lock";
    {
        const FileLock exclusive(lockFile, FileLock::Mode::Exclusive);
        ASSERT_FALSE(exclusive.error());
        std::error_code other, shared;
        std::thread([&] {
            other = FileLock(lockFile, FileLock::Mode::Exclusive, 50ms).error();
            shared = FileLock(lockFile, FileLock::Mode::Shared, 50ms).error();
        }).join();
        EXPECT_EQ(other, std::errc::device_or_resource_busy);
        EXPECT_EQ(shared, std::errc::device_or_resource_busy);
    }
    const FileLock reader(lockFile, FileLock::Mode::Shared);
    std::error_code secondReader, writer;
    std::thread([&] {
        secondReader = FileLock(lockFile, FileLock::Mode::Shared, 50ms).error();
        writer = FileLock(lockFile, FileLock::Mode::Exclusive, 50ms).error();
    }).join();
    EXPECT_FALSE(secondReader);
    EXPECT_EQ(writer, std::errc::device_or_resource_busy);
}

TEST(SharedFile, UpdatesAreLostWithoutTheLockAndNoneWithIt)
{
    TempHome home;
    const std::string unlocked = home.path() + "/unlocked.ini", locked = home.path() + "/locked.ini";
    // Racing writers overlap by chance: both halves get the same rounds, enough to make
    // the loss without the lock certain.
    constexpr int kRounds = 5;
    int lostUnlocked = 0, lostLocked = 0;
    for (int round = 0; round < kRounds; ++round) {
        lostUnlocked += lostUpdates(unlocked, [&](const std::string& key) { writeWithoutLock(unlocked, key); });
        lostLocked += lostUpdates(
            locked, [&](const std::string& key) { EXPECT_FALSE(ini::writeFileValue(locked, kSection, key, "1")); });
        fs::remove(unlocked);
        fs::remove(locked);
    }
    EXPECT_GT(lostUnlocked, 0) << "writers without the lock never overwrote each other";
    EXPECT_EQ(lostLocked, 0);
}

TEST(SharedFile, StartUpRemovesTemporaryFilesOfInterruptedWrites)
{
    TempHome home;
    FakePlatform platform;
    platform.folders->appData = home.configHome();
    const std::string folder = home.configHome() + "/Copperkin";
    TempHome::write(home.settingsFile(), "[Software\\Copperkin]\r\na=1\r\n");
    TempHome::write(folder + "/settings.ini.tmp1234", "[Software\\Copperkin]\r\na=");
    TempHome::write(folder + "/settings.ini.bak", "kept");

    SettingsLocation location{"\\Copperkin", kSection, "", ""};
    getToolSettingsFile(location);
    EXPECT_FALSE(fs::exists(folder + "/settings.ini.tmp1234"));
    EXPECT_TRUE(fs::exists(folder + "/settings.ini.bak"));
    EXPECT_EQ(fGetINISetting(kSection, "a", location.settingsFile), "1");
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

// A lock file made read-only, or one made before its folder turned read-only, still
// serves: the lock needs the file open for reading only.
TEST(SharedFile, ReadOnlyLockFileStillLocks)
{
    TempHome home;
    const std::string file = home.path() + "/settings.ini", lockFile = file + ".lock";
    TempHome::write(lockFile, "");
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ini::writeFileValue(file, kSection, "a", "1"));
    EXPECT_EQ(ini::readFileValue(file, kSection, "a"), "1");
    fs::permissions(lockFile, fs::perms::owner_write, fs::perm_options::add);
}

// Another program deletes the file, puts its own in place, or puts a folder there
// while the program runs: the next write works on what is there now, and a path
// that is not a file is reported and left alone.
TEST(SharedFile, FileDeletedOrReplacedWhileRunning)
{
    TempHome home;
    FakePlatform platform;
    const std::string file = home.settingsFile();
    TempHome::write(file, "[Software\\Copperkin]\r\na=1\r\n");

    fs::remove(file);
    sPutINISetting(kSection, "b", std::string("2"), file);
    EXPECT_EQ(TempHome::read(file), "[Software\\Copperkin]\r\nb=2\r\n");

    TempHome::write(file, "; edited by hand\r\n[Software\\Copperkin]\r\nc=3\r\n");
    sPutINISetting(kSection, "b", std::string("4"), file);
    EXPECT_EQ(TempHome::read(file), "; edited by hand\r\n[Software\\Copperkin]\r\nc=3\r\nb=4\r\n");
    EXPECT_TRUE(platform.messageBoxes->shown.empty());

    fs::remove(file);
    fs::create_directory(file);
    sPutINISetting(kSection, "b", std::string("5"), file);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(fs::is_empty(file));
    ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes->shown[0].prompt,
              "Error 75 (Path/File access error) in procedure sPutINISetting of module module1");
}

// The single-copy lock at a start, in each state that an ended copy, a crash, a reused
// PID, another machine or a hand can leave it in: only a running copy's lock turns the
// start away. The running copy is a lock held here on a file opened on its own, which
// the system keeps apart from this process's other opening just as from another process.
#include "core/filelock.h"
#include "settings/storage.h"
#include "startup/single_instance.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QSysInfo>

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;
using namespace std::chrono_literals;

TEST(SingleInstance, OnlyARunningCopysLockTurnsTheStartAway)
{
    TempHome home;
    FakePlatform platform;
    platform.folders->appData = home.configHome();
    const std::string folder = home.configHome() + "/Copperkin", lockFile = folder + "/Copperkin.lock";
    const std::string ownPid = std::to_string(::getpid());
    const std::string thisHost = QSysInfo::machineHostName().toStdString();
    const std::string ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    std::unique_ptr<FileLock> runningCopy;
    const auto content = [&](std::string text) { return [&, text] { TempHome::write(lockFile, text); }; };
    const struct {
        const char* what;
        std::function<void()> lay;
        bool refused;
    } cases[] = {
        {"no lock file", [] {}, false},
        // As a start given the PID its last run had (a login after a power cut on Windows).
        {"this process's own PID and name", content(ownPid + "\n" + ownName + "\n" + thisHost + "\n"), false},
        {"empty", content(""), false},
        {"NUL bytes", content(std::string(64, '\0')), false},
        {"written on another machine", content(ownPid + "\nCopperkin\nelsewhere\n"), false},
        {"a folder", [&] { std::filesystem::create_directories(lockFile); }, false},
        {"held by a running copy", [&] {
             runningCopy = std::make_unique<FileLock>(lockFile, FileLock::Mode::Exclusive);
             ASSERT_FALSE(runningCopy->error());
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform.messageBoxes->shown.clear();
        c.lay();
        EXPECT_EQ(claimSingleInstance(""), !c.refused);
        if (c.refused) {
            ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
            EXPECT_EQ(platform.messageBoxes->shown[0].prompt.rfind("Copperkin is already running.", 0), 0u);
            runningCopy.reset();
            continue;
        }
        EXPECT_TRUE(platform.messageBoxes->shown.empty());
        // Held now: the next copy is turned away until this one ends.
        EXPECT_EQ(FileLock(lockFile, FileLock::Mode::Exclusive, 0ms).error(), std::errc::device_or_resource_busy);
        releaseSingleInstance();
        EXPECT_FALSE(FileLock(lockFile, FileLock::Mode::Exclusive, 0ms).error());
    }
}

TEST(SingleInstance, APreferencesStartAsksTheRunningCopyOrRunsItself)
{
    TempHome home;
    FakePlatform platform;
    platform.folders->appData = home.configHome();
    const std::string folder = home.configHome() + "/Copperkin";
    const std::string lockFile = folder + "/Copperkin.lock", settingsFile = folder + "/settings.ini";
    std::filesystem::create_directories(folder);
    const auto request = [&] { return fGetINISetting("Software\\Copperkin", "openPreferences", settingsFile); };

    // None running: this start is the running copy, and opens them itself.
    EXPECT_TRUE(claimSingleInstance("preferences"));
    EXPECT_EQ(request(), "");
    releaseSingleInstance();

    // One running: the request is left for its poll, and this start ends without a word.
    FileLock runningCopy(lockFile, FileLock::Mode::Exclusive);
    ASSERT_FALSE(runningCopy.error());
    EXPECT_FALSE(claimSingleInstance("preferences"));
    EXPECT_EQ(request(), "true");
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

// Writes the file system refuses: a full disk and a read-only folder. Each case runs
// in a child process with a mount namespace of its own, where a small in-memory file
// system can be filled up or made read-only without touching the machine's.
#include "settings/storage.h"

#include "core/paths.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Software\\Copperkin";
constexpr int kCannotMount = 77;

// Runs body in a child with a 64 KiB file system mounted at folder; returns the
// child's exit status: 0 when body's expectations held.
int inSmallFileSystem(const std::string& folder, const std::function<void()>& body)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(kCannotMount);
        body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Fills the file system holding folder until no byte more fits.
void fillUp(const std::string& folder)
{
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {}
}

struct Refusal {
    const char* what;
    std::function<void(const std::string& folder)> refuse;
    const char* message;
};

} // namespace

TEST(SettingsFailures, RefusedWriteIsReportedAndLeavesTheFileWhole)
{
    const Refusal cases[] = {
        {"full disk", fillUp, "Error 61 (Disk full) in procedure sPutINISetting of module module1"},
        {"read-only folder",
         [](const std::string& folder) {
             ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
         },
         "Error 70 (Permission denied) in procedure sPutINISetting of module module1"},
    };
    for (const Refusal& c : cases) {
        TempHome home;
        const std::string folder = home.path() + "/Copperkin", file = folder + "/settings.ini";
        fs::create_directories(folder);
        const int status = inSmallFileSystem(folder, [&] {
            FakePlatform platform;
            const std::string original = std::string("[") + kSection + "]\r\ngaugeSize=40\r\n";
            TempHome::write(file, original);
            c.refuse(folder);

            sPutINISetting(kSection, "dblClickCommand", std::string(8000, 'c'), file);
            ASSERT_EQ(platform.messageBoxes->shown.size(), 1u) << c.what;
            EXPECT_EQ(platform.messageBoxes->shown[0].prompt, c.message) << c.what;
            EXPECT_EQ(TempHome::read(file), original) << c.what;
            EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "40") << c.what;
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_FALSE(entry.path().filename().string().starts_with("settings.ini.tmp")) << c.what;
        });
        if (status == kCannotMount) GTEST_SKIP() << "no mount namespace here";
        EXPECT_EQ(status, 0) << c.what;
    }
}

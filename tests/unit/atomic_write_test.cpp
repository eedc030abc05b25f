/*
 * Runs writeFileAtomically on real files and checks the content, permissions, links and folder
 * entries it leaves. Each test has its own TempHome, so nothing carries over between them. On
 * Linux one test also races the write against an inotify thread; the two share the list of
 * permissions seen, which the test reads only after joining the thread.
 */
#include "core/paths.h"

#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

using namespace copperkin;
using copperkin::testing::TempHome;
namespace fs = std::filesystem;

TEST(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions)
{
    TempHome home;
    const std::string file = home.path() + "/settings.ini";
    TempHome::write(file, "old");
    // Mode 0640 differs from the 0644 a new file commonly gets, so a replacement made with default
    // permissions would show.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    EXPECT_EQ(TempHome::read(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(home.path())) ++entries;
    EXPECT_EQ(entries, 2); // the file and the config folder, no temporary left behind
}

#ifdef __linux__
// The temporary file is watched from its creation: a private file's new content is
// never readable by others, not even for a moment. A temporary file may be gone
// before the watcher looks at it, so writes are repeated until it was seen.
TEST(AtomicWrite, TemporaryFileHasTheFilesPermissionsFromTheStart)
{
    TempHome home;
    const std::string file = home.path() + "/settings.ini";
    TempHome::write(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Under 022 a file created with mode 0666 becomes 0644, readable by others. A stricter mask
    // inherited from the shell could hide that.
    const mode_t oldMask = ::umask(022);

    std::vector<fs::perms> seen; // of temporary files the watcher found in place
    for (int round = 0; round < 20 && seen.empty(); ++round) {
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        // Added before the write starts, so the creation is queued even if the thread runs late.
        inotify_add_watch(watch, home.path().c_str(), IN_CREATE);
        std::thread watcher([&] {
            alignas(inotify_event) char events[4096];
            const ssize_t length = ::read(watch, events, sizeof(events));
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                const std::string name = event->len > 0 ? event->name : "";
                std::error_code error;
                const fs::perms perms = fs::status(home.path() + "/" + name, error).permissions();
                // A file already renamed or removed gives perms::unknown, which is no finding and
                // leaves the loop to try another round.
                if (name.rfind("settings.ini.tmp", 0) == 0 && perms != fs::perms::unknown) seen.push_back(perms);
                // Records vary in length: len counts the name with its padding, and is added to
                // the fixed header.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        });
        // Eight MiB keep the temporary file in place longer, giving the watcher time to look.
        ASSERT_TRUE(writeFileAtomically(file, std::string(8 << 20, 'x')));
        watcher.join();
        ::close(watch);
    }
    ::umask(oldMask);

    ASSERT_FALSE(seen.empty()) << "the watcher never found a temporary file in place";
    for (const fs::perms perms : seen)
        EXPECT_EQ(perms, fs::perms::owner_read | fs::perms::owner_write) << static_cast<int>(perms);
}
#endif

TEST(AtomicWrite, LinkedFileStaysALink)
{
    TempHome home;
    const std::string real = home.path() + "/dotfiles/settings.ini";
    const std::string link = home.path() + "/settings.ini";
    TempHome::write(real, "old");
    fs::create_symlink(real, link);
    // A rename onto the link's own path would replace the link with a regular file and leave the
    // real one old.
    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TempHome::read(real), "new");
}

TEST(AtomicWrite, RefusesReadOnlyFilesAndMissingFolders)
{
    TempHome home;
    const std::string file = home.path() + "/settings.ini";
    TempHome::write(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    // On POSIX a rename needs rights on the folder, not on the file it replaces, so the refusal
    // has to come from looking at the target's own permissions.
    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(TempHome::read(file), "old");
    EXPECT_FALSE(writeFileAtomically(home.path() + "/missing/settings.ini", "new"));
}

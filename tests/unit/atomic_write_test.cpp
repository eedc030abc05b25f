#include "core/paths.h"

#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace copperkin;
using copperkin::testing::TempHome;
namespace fs = std::filesystem;

TEST(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions)
{
    TempHome home;
    const std::string file = home.path() + "/settings.ini";
    TempHome::write(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    EXPECT_EQ(TempHome::read(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(home.path())) ++entries;
    EXPECT_EQ(entries, 2); // the file and the config folder, no temporary left behind
}

TEST(AtomicWrite, LinkedFileStaysALink)
{
    TempHome home;
    const std::string real = home.path() + "/dotfiles/settings.ini";
    const std::string link = home.path() + "/settings.ini";
    TempHome::write(real, "old");
    fs::create_symlink(real, link);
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
    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(TempHome::read(file), "old");
    EXPECT_FALSE(writeFileAtomically(home.path() + "/missing/settings.ini", "new"));
}

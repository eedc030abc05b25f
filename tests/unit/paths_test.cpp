/*
 * Checks two ways of cutting a path down to its folder, which differ in the separators they
 * accept.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

using namespace copperkin;

TEST(FolderOfPath, BackslashOnlyForTheModuleRoutine)
{
    const struct {
        const char *path, *folder;
    } cases[] = {
        {"C:\\a\\b.txt", "C:\\a"},
        {"b.txt", ""},
        {"C:\\a\\", "C:\\a"},
        {"", ""},
        {"/home/me/b.txt", ""}, // slashes are not its separator
        {"\\\\server\\share\\x", "\\\\server\\share"},
    };
    // The cut is at the last backslash, so a path ending in one loses only that character.
    for (const auto& c : cases) EXPECT_EQ(fGetDirectory(c.path), c.folder) << c.path;
}

TEST(FolderOfPath, EitherSeparatorForNativePaths)
{
    const struct {
        const char *path, *folder;
    } cases[] = {
        {"C:\\a\\b.txt", "C:\\a"},
        {"C:/a/b.txt", "C:/a"},
        {"/home/me/b.txt", "/home/me"},
        {"/home/me\\odd/b.txt", "/home/me\\odd"},
        {"/b.txt", "/"},
        {"b.txt", ""},
    };
    // Whichever separator comes last decides, and a file directly under the root keeps the slash
    // as its folder.
    for (const auto& c : cases) EXPECT_EQ(folderOfPath(c.path), c.folder) << c.path;
}

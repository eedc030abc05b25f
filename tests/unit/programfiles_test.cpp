/*
 * Checks where the program looks for its data and modules, given the folder of its executable.
 * Each case builds a small folder tree under a temporary prefix and compares both answers with
 * paths under that prefix. A resources folder beside the executable decides for that place, even
 * when an installed one exists too.
 */
#include "core/programfiles.h"

#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using copperkin::locateProgramFiles;
using copperkin::testing::TempHome;

TEST(ProgramFiles, FoundBesideTheExecutableOrInTheInstalledFolders)
{
    // The install folders are macros joined to "/resources" by literal concatenation, so they must
    // expand to string literals.
    const struct {
        const char* what;
        std::vector<std::string> folders; // made under a fresh prefix
        const char* executableFolder;
        std::string dataFolder, moduleFolder;
    } cases[] = {
        {"build folder", {"bin/resources"}, "bin", "bin", "bin"},
        {"installed prefix",
         {"bin", COPPERKIN_INSTALL_DATA_DIR "/resources", COPPERKIN_INSTALL_MODULE_DIR},
         COPPERKIN_INSTALL_PROGRAM_DIR,
         COPPERKIN_INSTALL_DATA_DIR,
         COPPERKIN_INSTALL_MODULE_DIR},
        {"both: the build folder wins",
         {"bin/resources", COPPERKIN_INSTALL_DATA_DIR "/resources"},
         "bin",
         "bin",
         "bin"},
        {"neither: beside, where each missing file is reported", {"bin"}, "bin", "bin", "bin"},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so folders of an earlier case cannot sway the next.
        TempHome prefix;
        for (const std::string& folder : c.folders) std::filesystem::create_directories(prefix.path() + "/" + folder);
        const auto files = locateProgramFiles(prefix.path() + "/" + c.executableFolder);
        EXPECT_EQ(files.dataFolder, prefix.path() + "/" + c.dataFolder) << c.what;
        EXPECT_EQ(files.moduleFolder, prefix.path() + "/" + c.moduleFolder) << c.what;
    }
}

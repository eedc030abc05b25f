// Shell calls through the seam: failures come back as the shell's result (32 or
// less), and parameters and working folder reach the program that is started.
#include "core/paths.h"
#include "platform/native.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace copperkin;
using namespace copperkin::platform;
using copperkin::testing::ScratchFolder;

namespace {

// The Windows shell answers before execute returns.
int execute(const ShellRequest& request)
{
    Services native;
    installNativeServices(native);
    int result = -1;
    native.shell->execute(request, [&result](int answer) { result = answer; });
    return result;
}

} // namespace

TEST(Shell, MissingTargetsFail)
{
    ScratchFolder folder;
    const struct {
        const char* verb;
        std::string file;
        std::string workingFolder;
    } cases[] = {
        {"Open", folder.entry("help\\Help.chm"), folder.path()}, // the help file
        {"open", folder.entry("no such folder"), ""},            // the program folder
        {"open", folder.entry("editor.pro"), ""},                // the development project
        {"runas", folder.entry("command.exe"), folder.path()},   // the double-click command
        {"Open", folder.entry("document.txt"), folder.path()},   // the Shift+double-click file
    };
    for (const auto& c : cases) {
        const int result = execute({0, c.verb, c.file, "", c.workingFolder, SW_SHOWNORMAL});
        EXPECT_GE(result, 0) << "answered";
        EXPECT_LE(result, 32) << c.verb << " " << c.file;
    }
}

TEST(Shell, PassesParametersAndWorkingFolder)
{
    ScratchFolder folder;
    const int result = execute({0, "open", "cmd.exe", "/c echo ran>ran.txt", folder.path(), SW_HIDE});
    EXPECT_GT(result, 32);
    // The command runs on its own; wait for its file, which appears in the working folder.
    const std::string ran = folder.entry("ran.txt");
    for (int i = 0; i < 600 && !fileExists(ran); ++i) Sleep(50);
    EXPECT_TRUE(fileExists(ran));
}

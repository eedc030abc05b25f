// Shell calls through the seam: failures come back as the shell's result (32 or
// less), parameters and working folder reach the program that is started, and the
// double-click's command line is split as Windows reads one.
#include "core/paths.h"
#include "platform/native.h"
#include "platform/win32/commandline.h"
#include "platform/win32/wide.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

using namespace copperkin;
using namespace copperkin::platform;
using copperkin::platform::win32::splitCommandLine;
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

// Waits up to half a minute for a started program to have written the expected text
// to a file, and gives what the file holds then. The program writes in pieces: a
// file read as soon as it is there may hold only the first.
std::string awaitFile(const std::string& path, const std::string& expected)
{
    std::string content;
    for (int i = 0; i < 600 && !(readWholeFile(path, content) && content == expected); ++i) Sleep(50);
    return content;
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
    EXPECT_EQ(awaitFile(folder.entry("ran.txt"), "ran\r\n"), "ran\r\n");
}

TEST(Shell, CommandLineIsSplitAsWindowsReadsIt)
{
    const struct {
        const char* line;
        const char* file;
        const char* parameters;
    } cases[] = {
        {"cmd.exe /c echo hi", "cmd.exe", "/c echo hi"},
        {"\"C:\\Program Files\\Tool\\tool.exe\" -x \"a b\"", "C:\\Program Files\\Tool\\tool.exe", "-x \"a b\""},
        {"  notepad.exe", "notepad.exe", ""},
        {"tool\t\targ  ", "tool", "arg  "},
        {"\"quoted\"next", "quoted", "next"},
        {"\"C:\\no closing quote", "C:\\no closing quote", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const auto split = splitCommandLine(c.line);
        EXPECT_EQ(split.file, c.file) << c.line;
        EXPECT_EQ(split.parameters, c.parameters) << c.line;
    }
}

// The double-click's request exactly as the program makes it: the whole command as
// the file, no parameters, "runas", the program folder, a normal window.
TEST(Shell, DoubleClickCommandWithArgumentsRuns)
{
    ScratchFolder folder;
    CreateDirectoryW(platform::win32::toWide(folder.entry("with blank")).c_str(), nullptr);
    std::ofstream(pathFromUtf8(folder.entry("with blank\\note.bat"))) << "@echo %1>noted.txt\r\n";
    const struct {
        std::string command;
        const char* written;
        const char* content;
    } cases[] = {
        {"cmd.exe /c echo ran>ran.txt", "ran.txt", "ran\r\n"},
        // Appended, not concatenated: GCC 12 at -O3 takes "\"" + text for an overflow.
        {std::string(1, '"').append(folder.entry("with blank\\note.bat")).append("\" hello"), "noted.txt", "hello\r\n"},
    };
    for (const auto& c : cases) {
        const int result = execute({0, "runas", c.command, "", folder.path(), SW_SHOWNORMAL});
        EXPECT_GT(result, 32) << c.command;
        EXPECT_EQ(awaitFile(folder.entry(c.written), c.content), c.content) << c.command;
    }
}

// Choosing a file with the open-file dialog and loading a text file into a control.
#include "state/globals.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"
#include "util/filetarget.h"
#include "util/textfile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;

namespace {

// Each test gets its own temporary home and fake platform, and the program folder points into that
// home for as long as the test runs. The destructor puts the old folder back, since the setting is
// shared by the whole test program and would otherwise name a home that is gone.
class FileRoutines : public ::testing::Test {
protected:
    // The old folder is read in the initialiser list, before the body replaces it. By then home is
    // built, so its path can be used.
    FileRoutines() : oldProgramFolder_(programFolder()) { setProgramFolder(home.path() + "/program"); }
    ~FileRoutines() override { setProgramFolder(oldProgramFolder_); }

    // The folder the dialog was asked to start in for a current path.
    std::string startFolderFor(const std::string& currentPath)
    {
        // No answer is queued here, so the dialog counts as cancelled; the fake records the
        // request all the same, and the last one recorded is the one just made.
        std::string result;
        selectFileTarget(currentPath, result);
        return platform.fileDialogs->requests.back().initialFolder;
    }

    TempHome home;
    FakePlatform platform;

private:
    std::string oldProgramFolder_;
};

} // namespace

TEST_F(FileRoutines, DialogStartsInTheFolderTheCurrentPathSuggests)
{
    const std::string folder = home.path() + "/docs";
    TempHome::write(folder + "/notes.txt", "x");
    // An existing file gives its folder and an existing folder gives itself. A path that does not
    // exist falls back to the program folder, even for "gone", whose parent folder does exist. An
    // empty path asks for no folder at all.
    const struct {
        std::string currentPath, startFolder;
    } cases[] = {
        {"", ""},
        {folder + "/notes.txt", folder},
        {folder, folder},
        {folder + "/gone", home.path() + "/program"},
        {home.path() + "/no such folder/notes.txt", home.path() + "/program"},
    };
    for (const auto& c : cases) EXPECT_EQ(startFolderFor(c.currentPath), c.startFolder) << c.currentPath;
}

TEST_F(FileRoutines, DialogAsksForAFileTargetWithAllFilesSelected)
{
    std::string result;
    selectFileTarget("", result);
    ASSERT_EQ(platform.fileDialogs->requests.size(), 1u);
    const platform::OpenFileRequest& request = platform.fileDialogs->requests[0];
    EXPECT_EQ(request.title, "Select a File Target");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "Text Files");
    EXPECT_EQ(request.filters[0].pattern, "*.txt");
    EXPECT_EQ(request.filters[1].description, "All Files");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    // The index counts from one, so 2 means filters[1], "All Files".
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_FALSE(request.mustExist) << "a new name may be typed";
}

TEST_F(FileRoutines, ChosenFileReplacesTheResultAndCancelKeepsIt)
{
    std::string result = "C:\\before.txt";
    // The same string is both the current path and the result, so the routine must not spoil its
    // input before it knows the answer.
    selectFileTarget(result, result); // cancelled
    EXPECT_EQ(result, "C:\\before.txt");

    platform.fileDialogs->answers.push_back("/home/me/chosen file.txt");
    selectFileTarget(result, result);
    EXPECT_EQ(result, "/home/me/chosen file.txt");
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

TEST_F(FileRoutines, OpenFileNameGivesPathAndBareNameOrLeavesBoth)
{
    std::string file = "old", title = "old title";
    obtainOpenFileName({}, file, title);
    EXPECT_EQ(file, "old");
    EXPECT_EQ(title, "old title");

    platform.fileDialogs->answers.push_back("C:\\Tools\\editor.exe");
    // The title is what follows the last backslash: "C:\\Tools\\editor.exe" gives "editor.exe".
    obtainOpenFileName({}, file, title);
    EXPECT_EQ(file, "C:\\Tools\\editor.exe");
    EXPECT_EQ(title, "editor.exe");
}

TEST_F(FileRoutines, LoadsTextIntoEveryKindOfTextControl)
{
    const std::string path = home.path() + "/about.txt";
    // The file has a Windows line end and a two-byte UTF-8 letter; the controls must hold a single
    // line feed and one character for them.
    TempHome::write(path, "def\r\nzw\xc3\xb6lf");
    const QString expected = QString::fromUtf8("def\nzw\xc3\xb6lf");
    QLineEdit line;
    QLabel label;
    QPlainTextEdit plain;
    QTextEdit rich;
    for (QObject* control : std::initializer_list<QObject*>{&line, &label, &plain, &rich}) LoadFileToTB(*control, path);
    EXPECT_EQ(line.text(), expected);
    EXPECT_EQ(label.text(), expected);
    EXPECT_EQ(plain.toPlainText(), expected);
    EXPECT_EQ(rich.toPlainText(), expected);
}

TEST_F(FileRoutines, AppendsOrReplacesAndIgnoresAMissingFile)
{
    const std::string path = home.path() + "/def.txt";
    TempHome::write(path, "def");
    QPlainTextEdit box;
    box.setPlainText("abc");
    // Appended text joins the last line directly, "abc" and "def" giving "abcdef".
    // QPlainTextEdit's own appendPlainText would start a new paragraph instead.
    LoadFileToTB(box, path, true);
    EXPECT_EQ(box.toPlainText(), "abcdef");
    LoadFileToTB(box, path);
    EXPECT_EQ(box.toPlainText(), "def");
    // This call would replace the text, yet a file that is not there must neither empty the box
    // nor bring up a message.
    LoadFileToTB(box, home.path() + "/missing.txt");
    EXPECT_EQ(box.toPlainText(), "def");
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

/*
 * Gives tests scripted services in place of the system's. Message boxes, dialogs and the shell
 * record each request; boxes and dialogs then take the front answer of a queue, or a fallback when
 * it is empty. FakePlatform saves the current services, installs its own and puts the saved ones
 * back when destroyed, so nested instances must go in reverse order.
 */
#include "support/fake_platform.h"

#include "core/errorreports.h"
#include "core/vberror.h"

#include <filesystem>
#include <stdexcept>

namespace copperkin::testing {

int FakeMessageBoxes::show(const std::string& prompt, int style, const std::string& title)
{
    shown.push_back({prompt, style, title});
    // The mask keeps the low three bits, which hold the button set, so an icon flag in a higher
    // bit does not hide a yes-no question.
    if (answers.empty())
        return (style & 7) == platform::MsgStyle::YesNo ? platform::MsgResult::Yes : platform::MsgResult::Ok;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeShell::execute(const platform::ShellRequest& request, platform::ShellOutcome outcome)
{
    requests.push_back(request);
    // The callback runs before execute returns, and a request without one is only recorded.
    if (outcome) outcome(result);
}

std::vector<platform::ScreenArea> FakeScreens::monitors()
{
    std::vector<platform::ScreenArea> all = others;
    // The primary screen comes last, after the others.
    all.push_back({screen.left, screen.top, screen.widthPixels, screen.heightPixels});
    return all;
}

std::optional<std::string> FakeFileDialogs::openFile(const platform::OpenFileRequest& request)
{
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    // The real dialog gives a missing file only to a request that lets new names through.
    if (answer && request.mustExist && !std::filesystem::is_regular_file(*answer))
        throw std::logic_error("a dialog for existing files cannot give the missing " + *answer);
    return answer;
}

std::optional<platform::FontChoiceResult> FakeFontDialogs::chooseFont(const platform::FontRequest& request)
{
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

FakePlatform::FakePlatform() : saved_(platform::services())
{
    platform::services() = {messageBoxes, shell,         sounds,        registry,    folders,
                            screens,      windowManager, systemColours, fileDialogs, fontDialogs};
    // Error reports reach whichever message boxes are installed, as in the program.
    setErrorReportOutput(
        [](const std::string& text) { platform::messageBox(text, platform::MsgStyle::OkOnly, kAppTitle); });
}

// The error report output stays as the constructor set it; its lambda captures nothing, so it does
// not depend on this object.
FakePlatform::~FakePlatform() { platform::services() = saved_; }

} // namespace copperkin::testing

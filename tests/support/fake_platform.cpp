#include "support/fake_platform.h"

namespace copperkin::testing {

int FakeMessageBoxes::show(const std::string& prompt, int style, const std::string& title)
{
    shown.push_back({prompt, style, title});
    if (answers.empty())
        return (style & 7) == platform::MsgStyle::YesNo ? platform::MsgResult::Yes : platform::MsgResult::Ok;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeShell::execute(const platform::ShellRequest& request, platform::ShellOutcome outcome)
{
    requests.push_back(request);
    if (outcome) outcome(result);
}

std::vector<platform::ScreenArea> FakeScreens::monitors()
{
    std::vector<platform::ScreenArea> all = others;
    all.push_back({screen.left, screen.top, screen.widthPixels, screen.heightPixels});
    return all;
}

std::optional<std::string> FakeFileDialogs::openFile(const platform::OpenFileRequest& request)
{
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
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
}

FakePlatform::~FakePlatform() { platform::services() = saved_; }

} // namespace copperkin::testing

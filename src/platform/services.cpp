/*
 * Holds the one set of services and forwards each shorthand to its slot, looked up on every call,
 * so a replaced implementation serves the next one.
 */
#include "platform/services.h"

#include <utility>

namespace copperkin::platform {

Services& services()
{
    // Built on the first call, with every slot null until something is installed.
    static Services installed;
    return installed;
}

int messageBox(const std::string& prompt, int style, const std::string& title)
{
    auto& boxes = services().messageBoxes;
    // With no implementation even a Yes/No question gets Ok, which is neither Yes nor No.
    return boxes ? boxes->show(prompt, style, title) : MsgResult::Ok;
}

void shellExecute(const ShellRequest& request, ShellOutcome outcome)
{
    // With no shell the outcome is never called, so a caller must not depend on it.
    if (auto& shell = services().shell) shell->execute(request, std::move(outcome));
}

void playSound(const std::string& path)
{
    if (auto& sounds = services().sounds) sounds->play(path);
}

std::string specialFolder(int folderNumber)
{
    auto& folders = services().folders;
    return folders ? folders->specialFolder(folderNumber) : std::string();
}

std::optional<std::string> openFileDialog(const OpenFileRequest& request)
{
    auto& dialogs = services().fileDialogs;
    return dialogs ? dialogs->openFile(request) : std::nullopt;
}

std::optional<FontChoiceResult> chooseFontDialog(const FontRequest& request)
{
    auto& dialogs = services().fontDialogs;
    return dialogs ? dialogs->chooseFont(request) : std::nullopt;
}

} // namespace copperkin::platform

#include "platform/services.h"

namespace copperkin::platform {

Services& services()
{
    static Services installed;
    return installed;
}

int messageBox(const std::string& prompt, int style, const std::string& title)
{
    auto& boxes = services().messageBoxes;
    return boxes ? boxes->show(prompt, style, title) : MsgResult::Ok;
}

int shellExecute(const ShellRequest& request)
{
    auto& shell = services().shell;
    return shell ? shell->execute(request) : 0;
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

} // namespace copperkin::platform

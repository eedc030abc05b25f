#pragma once
// Stand-ins for the OS services: they answer message boxes and file dialogs from a
// script, record shell calls and sounds, and report a screen the test chooses. Installing a
// FakePlatform replaces every service; its destructor puts the old ones back.
#include "platform/services.h"

#include <deque>
#include <string>
#include <vector>

namespace copperkin::testing {

struct ShownMessage {
    std::string prompt;
    int style;
    std::string title;
};

class FakeMessageBoxes : public platform::MessageBoxes {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;
    std::vector<ShownMessage> shown;
    std::deque<int> answers; // answered in order; OK (or Yes for a question) when empty
};

class FakeShell : public platform::Shell {
public:
    // Answers at once with result.
    void execute(const platform::ShellRequest& request, platform::ShellOutcome outcome) override;
    std::vector<platform::ShellRequest> requests;
    int result = 42;
};

class FakeSounds : public platform::Sounds {
public:
    void play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

class FakeRegistry : public platform::Registry {
public:
    struct Write {
        std::uintptr_t rootKey;
        std::string subKey, valueName, data;
    };
    void saveString(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                    const std::string& data) override
    {
        writes.push_back({rootKey, subKey, valueName, data});
    }
    std::vector<Write> writes;
};

class FakeFolders : public platform::Folders {
public:
    std::string specialFolder(int folderNumber) override { return folderNumber == 26 ? appData : std::string(); }
    std::string appData;
};

class FakeScreens : public platform::Screens {
public:
    platform::ScreenInfo primary() override { return screen; }
    std::vector<platform::ScreenArea> monitors() override;
    platform::ScreenInfo screen{1920, 1080, 96, 96};
    std::vector<platform::ScreenArea> others; // the monitors besides the primary
};

class FakeWindowManager : public platform::WindowManager {
public:
    void setWindowLevel(platform::WindowHandle window, int level) override { levels.push_back({window, level}); }
    void setTaskbarButton(platform::WindowHandle window, bool shown) override { taskbar.push_back({window, shown}); }
    std::optional<platform::PointerTravel> pointerTravel() override { return travel; }
    std::vector<std::pair<platform::WindowHandle, int>> levels;
    std::vector<std::pair<platform::WindowHandle, bool>> taskbar;
    std::optional<platform::PointerTravel> travel; // none: the window's own positions serve
};

class FakeSystemColours : public platform::SystemColours {
public:
    std::uint32_t buttonFaceColour() override { return buttonFace; }
    bool isThemeActive() override { return themeActive; }
    std::uint32_t buttonFace = 0xF0F0F0;
    bool themeActive = true;
};

class FakeFileDialogs : public platform::FileDialogs {
public:
    // A missing file is an answer only to a request that lets new names through,
    // as with the real dialog (file_dialog_test).
    std::optional<std::string> openFile(const platform::OpenFileRequest& request) override;
    std::vector<platform::OpenFileRequest> requests;
    std::deque<std::optional<std::string>> answers; // answered in order; cancelled when empty
};

class FakeFontDialogs : public platform::FontDialogs {
public:
    std::optional<platform::FontChoiceResult> chooseFont(const platform::FontRequest& request) override;
    std::vector<platform::FontRequest> requests;
    std::deque<std::optional<platform::FontChoiceResult>> answers; // answered in order; cancelled when empty
};

class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    std::shared_ptr<FakeMessageBoxes> messageBoxes = std::make_shared<FakeMessageBoxes>();
    std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
    std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
    std::shared_ptr<FakeRegistry> registry = std::make_shared<FakeRegistry>();
    std::shared_ptr<FakeFolders> folders = std::make_shared<FakeFolders>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<FakeWindowManager> windowManager = std::make_shared<FakeWindowManager>();
    std::shared_ptr<FakeSystemColours> systemColours = std::make_shared<FakeSystemColours>();
    std::shared_ptr<FakeFontDialogs> fontDialogs = std::make_shared<FakeFontDialogs>();
    std::shared_ptr<FakeFileDialogs> fileDialogs = std::make_shared<FakeFileDialogs>();

private:
    platform::Services saved_;
};

} // namespace copperkin::testing

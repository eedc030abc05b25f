#pragma once
// Qt implementations of the seams.
#include "platform/services.h"

#include <QString>

#include <memory>

namespace copperkin::platform {

class QtMessageBoxes : public MessageBoxes {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;
};

// Opens documents, folders and addresses with the desktop's default application
// through xdg-open, whose exit status is the outcome; runs command lines detached,
// as the user's own command (there is no elevation here).
class QtShell : public Shell {
public:
    void execute(const ShellRequest& request, ShellOutcome outcome) override;
};

// Plays WAV files without waiting; a new sound stops the one before. Without an
// audio device nothing is heard and nothing waits; a file that is not a complete
// WAV is not played.
// Plays complete WAV files through the player module at modulePath (a file name
// without its suffix), loaded on the first sound.
class QtSounds : public Sounds {
public:
    explicit QtSounds(QString modulePath);
    ~QtSounds() override;
    void play(const std::string& path) override;

private:
    Sounds* player();

    QString modulePath_;
    bool moduleTried_ = false;
    std::unique_ptr<Sounds> player_;
};

// The desktop's open-file dialog, modal, with no owner window.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::string> openFile(const OpenFileRequest& request) override;
};

class QtFontDialogs : public FontDialogs {
public:
    std::optional<FontChoiceResult> chooseFont(const FontRequest& request) override;
};

// The desktop's palette stands for the system colours: its button colour is the
// button face, and a desktop always draws with a style of its own.
class QtSystemColours : public SystemColours {
public:
    std::uint32_t buttonFaceColour() override;
    bool isThemeActive() override { return true; }
};

class QtScreens : public Screens {
public:
    ScreenInfo primary() override;
    std::vector<ScreenArea> monitors() override;
};

} // namespace copperkin::platform

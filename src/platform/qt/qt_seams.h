#pragma once
// Qt implementations of the seams.
#include "platform/services.h"

#include <QSoundEffect>

#include <map>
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
class QtSounds : public Sounds {
public:
    void play(const std::string& path) override;

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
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

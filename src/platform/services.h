#pragma once
// The services the operating system gives, one interface each. The program talks
// to the OS only through these seams; tests install their own implementations to
// answer message boxes and record shell calls and sounds. The interfaces speak
// standard types (UTF-8 std::string, plain structs) so that the Win32 side stays
// free of Qt.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace copperkin::platform {

// A native window handle (HWND on Windows, the X11 window id on Linux).
using WindowHandle = std::uintptr_t;

// Message box styles and answers, numbered as the classic message box numbers them.
namespace MsgStyle {
inline constexpr int OkOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int YesNoExclamation = YesNo | Exclamation; // 52
} // namespace MsgStyle

namespace MsgResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgResult

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal message box and returns the button chosen (MsgResult).
    virtual int show(const std::string& prompt, int style, const std::string& title) = 0;
};

struct ShellRequest {
    WindowHandle owner = 0;
    std::string verb; // "open", "Open" or "runas"
    // What to open, or for "runas" without parameters a whole command line, which
    // each system splits by its own rules.
    std::string file;
    std::string parameters;
    std::string workingFolder;
    int showCommand = 1; // SW_SHOWNORMAL
};

// The shell's answer: a value above 32 on success, as the Windows shell gives it.
using ShellOutcome = std::function<void(int result)>;

class Shell {
public:
    virtual ~Shell() = default;
    // Opens or runs what the request names and gives the outcome, when there is
    // one to give, as soon as it is known: at once from the Windows shell, from the
    // event loop when the desktop's opener has finished.
    virtual void execute(const ShellRequest& request, ShellOutcome outcome) = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    // Starts playing a WAV file without waiting for it; a new sound cuts the old one off.
    virtual void play(const std::string& path) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Creates or opens subKey under rootKey and sets valueName to data as a string value.
    virtual void saveString(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                            const std::string& data) = 0;
};

class Folders {
public:
    virtual ~Folders() = default;
    // The path of a shell special folder (26: the per-user application data), or empty.
    virtual std::string specialFolder(int folderNumber) = 0;
};

// Screens are measured in the unit windows are placed in, which under display
// scaling is not the device's pixel.

// A monitor's place on the desktop.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenArea&) const = default;
};

// The primary monitor.
struct ScreenInfo {
    int widthPixels = 0;
    int heightPixels = 0;
    int logicalDpiX = 96; // dots per inch of that unit, so that 1440 / dpi twips keep their size
    int logicalDpiY = 96;
    // The origin on the desktop: not (0, 0) when a monitor lies left of or above this one.
    int left = 0;
    int top = 0;
    // What panels and docks leave of it for windows, on the desktop; empty: all of it.
    ScreenArea available{};
};

class Screens {
public:
    virtual ~Screens() = default;
    // The primary monitor as it is now.
    virtual ScreenInfo primary() = 0;
    // Every monitor, the primary among them.
    virtual std::vector<ScreenArea> monitors() = 0;
};

// Window level values: below all other windows, normal, on top of the others.
namespace WindowLevel {
inline constexpr int Bottom = 0;
inline constexpr int Normal = 1;
inline constexpr int TopMost = 2;
} // namespace WindowLevel

// How far the pointer has moved since some moment, in the unit windows are placed in.
struct PointerTravel {
    double x = 0;
    double y = 0;
};

class WindowManager {
public:
    virtual ~WindowManager() = default;
    // Puts a top-level window below the others, among the normal ones, or above them.
    virtual void setWindowLevel(WindowHandle window, int level) = 0;
    // Shows or removes the window's taskbar button without moving or flashing it.
    virtual void setTaskbarButton(WindowHandle window, bool shown) = 0;
    // The pointer's travel so far, as the desktop reports it, where a window's own pointer
    // positions cannot tell how far a drag of that window went (on Wayland they are
    // relative to the surface the drag moves, on some compositors as it was at the press);
    // nothing where they can.
    virtual std::optional<PointerTravel> pointerTravel() { return std::nullopt; }
};

class SystemColours {
public:
    virtual ~SystemColours() = default;
    // The button-face colour as 0x00BBGGRR.
    virtual std::uint32_t buttonFaceColour() = 0;
    // True when the desktop draws with visual styles (a theme) rather than the classic look.
    virtual bool isThemeActive() = 0;
};

struct FileFilter {
    std::string description; // "Text Files"
    std::string pattern;     // "*.txt"
};

struct OpenFileRequest {
    std::string title;
    std::string initialFolder; // empty: the dialog's own choice
    std::vector<FileFilter> filters;
    int filterIndex = 1; // the filter selected at the start, counted from 1
    // Only an existing file may be chosen. Without it, as with the system's dialog given
    // no flags, a name that does not exist yet may be typed too.
    bool mustExist = false;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Shows a modal open-file dialog; the chosen file's full path in this system's
    // own spelling (a file that exists unless the request lets a new name through),
    // or nothing when the user cancels.
    virtual std::optional<std::string> openFile(const OpenFileRequest& request) = 0;
};

// The font a font dialog opens on, as the system's font record gives it.
struct FontRequest {
    std::string faceName;
    int height = 0; // the character height in pixels, negative as font records hold it
    int weight = 0;
    bool italic = false;
    bool underline = false;
    std::uint32_t colour = 0; // 0x00BBGGRR
};

// The font chosen in the dialog.
struct FontChoiceResult {
    std::string faceName;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    int pointSizeTenths = 0; // the size in tenths of a point
    std::uint32_t colour = 0;
};

class FontDialogs {
public:
    virtual ~FontDialogs() = default;
    // Shows a modal font dialog (screen fonts, no effects); the choice, or nothing on cancel.
    virtual std::optional<FontChoiceResult> chooseFont(const FontRequest& request) = 0;
};

// The set of services in use. The program installs the real ones at start;
// tests replace any of them.
struct Services {
    std::shared_ptr<MessageBoxes> messageBoxes;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<Sounds> sounds;
    std::shared_ptr<Registry> registry;
    std::shared_ptr<Folders> folders;
    std::shared_ptr<Screens> screens;
    std::shared_ptr<WindowManager> windowManager;
    std::shared_ptr<SystemColours> systemColours;
    std::shared_ptr<FileDialogs> fileDialogs;
    std::shared_ptr<FontDialogs> fontDialogs;
};

Services& services();

// Shorthands for the common calls; each does nothing (or answers OK / empty)
// when no implementation is installed.
int messageBox(const std::string& prompt, int style, const std::string& title);
void shellExecute(const ShellRequest& request, ShellOutcome outcome = {});
void playSound(const std::string& path);
std::string specialFolder(int folderNumber);
std::optional<std::string> openFileDialog(const OpenFileRequest& request);
std::optional<FontChoiceResult> chooseFontDialog(const FontRequest& request);

// Registry roots, numbered as Windows numbers them.
inline constexpr std::uintptr_t HKEY_CURRENT_USER_ROOT = 0x80000001u;

// The per-user start-at-login entry that Save sets or clears.
inline constexpr const char* kRunSubKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

} // namespace copperkin::platform

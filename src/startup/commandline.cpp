/*
 * Answers the two questions that need no window, --help and --version, with text for the caller to
 * print. Any other argument text gives nothing back, which tells the caller to carry on with a
 * normal start.
 */
#include "startup/commandline.h"

#include "core/version.h"

namespace copperkin {
namespace {

#ifdef _WIN32
constexpr const char* kCommand = "Copperkin";
constexpr const char* kSettingsFile = "%APPDATA%\\Copperkin\\settings.ini";
#else
constexpr const char* kCommand = "copperkin";
constexpr const char* kSettingsFile = "$XDG_CONFIG_HOME/Copperkin/settings.ini (~/.config/Copperkin/settings.ini)";
#endif

std::string usage()
{
    // The first piece is made a std::string so that the + signs join text; two plain literals or
    // pointers cannot be added.
    return std::string("Usage: ") + kCommand +
           " [unhide | preferences]\n"
           "Shows a copper coin on the desktop. Drag it to move it, hold Ctrl and turn the\n"
           "mouse wheel over it to resize it, right-click it for its menu and preferences.\n"
           "\n"
           "  unhide       ask the running copy to show its hidden coin again, then end\n"
           "  preferences  ask the running copy to open its preferences, then end; with\n"
           "               none running, start and open them\n"
           "  --help       show this help and end\n"
           "  --version    show the version and end\n"
           "\n"
           "Settings: " +
           kSettingsFile + "\n";
}

} // namespace

// The whole argument text must match exactly: "--help --version" equals neither question and
// yields nullopt.
std::optional<std::string> commandLineAnswer(const std::string& arguments)
{
    if (arguments == "--help") return usage();
    if (arguments == "--version") return std::string(kCommand) + ' ' + version::kText + '\n';
    return std::nullopt;
}

} // namespace copperkin

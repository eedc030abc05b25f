#include "platform/linux/xdg.h"

#include "core/paths.h"
#include "core/vbconv.h"

#include <filesystem>
#include <system_error>

namespace copperkin::platform {

std::string execLine(const std::string& command)
{
    // The Run value holds the executable's path in double quotes, as Windows wants it.
    std::string program = command;
    if (program.size() >= 2 && program.front() == '"' && program.back() == '"')
        program = program.substr(1, program.size() - 2);
    // One quoted argument: inside the quotes " ` $ and \ take a backslash, a literal %
    // is written %%; then the value as a whole doubles every backslash once more.
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return replaceAll(quoted, "\\", "\\\\");
}

void AutostartRegistry::saveString(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                                   const std::string& data)
{
    if (rootKey != HKEY_CURRENT_USER_ROOT || !equalsIgnoreCase(subKey, kRunSubKey) || valueName.empty()) return;
    const std::string configHome = xdgConfigHome();
    if (configHome.empty()) return;

    const std::string folder = configHome + "/autostart";
    const std::string file = folder + "/" + valueName + ".desktop";
    std::error_code error;
    if (data.empty()) {
        // An empty command means "do not start at login".
        std::filesystem::remove(file, error);
        return;
    }
    std::filesystem::create_directories(folder, error);
    writeFileAtomically(file, "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Copperkin\n"
                              "Comment=The Copperkin desktop widget\n"
                              "Exec=" +
                                  execLine(data) +
                                  "\n"
                                  "X-GNOME-Autostart-enabled=true\n");
}

} // namespace copperkin::platform

#include "platform/linux/xdg.h"

#include "core/paths.h"
#include "core/vbconv.h"

#include <filesystem>
#include <system_error>

namespace copperkin::platform {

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
                                  data +
                                  "\n"
                                  "X-GNOME-Autostart-enabled=true\n");
}

} // namespace copperkin::platform

/*
 * Works out the user's configuration folder from the environment and puts the Linux folder and
 * autostart services into the set it is given.
 */
#include "platform/linux/xdg.h"
#include "platform/native.h"

#include <cstdlib>

namespace copperkin::platform {

std::string xdgConfigHome()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path, so "conf" falls through to HOME just as an unset
    // variable does.
    if (configHome && configHome[0] == '/') return configHome;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.config";
    return {};
}

namespace {

// Folder 26, the per-user application data, is the XDG configuration folder here.
class XdgFolders : public Folders {
public:
    std::string specialFolder(int folderNumber) override
    {
        return folderNumber == 26 ? xdgConfigHome() : std::string();
    }
};

} // namespace

void installNativeServices(Services& services)
{
    services.folders = std::make_shared<XdgFolders>();
    services.registry = std::make_shared<AutostartRegistry>();
}

} // namespace copperkin::platform

#include "startup/single_instance.h"

#include "core/filelock.h"
#include "core/paths.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "settings/storage.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace copperkin {
namespace {

std::unique_ptr<FileLock>& heldLock()
{
    static std::unique_ptr<FileLock> lock;
    return lock;
}

// Carried by the settings file, as an unhide request is: the running copy's settings
// poll opens its preferences.
void askRunningCopyForPreferences()
{
    initialiseGlobalVars();
    GlobalState& g = globals();
    getToolSettingsFile(g);
    writeSetting("openPreferences", "true");
}

} // namespace

bool claimSingleInstance(const std::string& commandLine)
{
    if (commandLine == "unhide") return true;
    const std::string settingsDir = settingsFolder();
    std::error_code error;
    std::filesystem::create_directories(pathFromUtf8(settingsDir), error);
    if (error) return true; // the start-up sequence reports an unusable folder itself

    // A lock on an open file, held for as long as this copy runs: the system lets it go
    // when the process ends, however it ends. What the file holds, or that an ended copy
    // left it, means nothing. Only another running copy's lock turns this start away; a
    // lock that cannot be taken at all (a folder in the way, no rights) lets it go on.
    auto lock = std::make_unique<FileLock>(joinPath(settingsDir, "\\Copperkin.lock"), FileLock::Mode::Exclusive,
                                           std::chrono::milliseconds(0));
    if (lock->error() != std::errc::device_or_resource_busy) {
        heldLock() = std::move(lock);
        return true;
    }
    if (commandLine == "preferences") {
        askRunningCopyForPreferences();
        return false;
    }
    platform::messageBox("Copperkin is already running. Right-click its coin for the menu; start it with the "
                         "argument unhide to bring a hidden coin back, or with preferences to open its preferences.",
                         platform::MsgStyle::Information, kAppTitle);
    return false;
}

void releaseSingleInstance() { heldLock().reset(); }

} // namespace copperkin

#include "startup/single_instance.h"

#include "core/paths.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "settings/storage.h"

#include <QLockFile>
#include <QString>

#include <filesystem>
#include <memory>

namespace copperkin {
namespace {

std::unique_ptr<QLockFile>& heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

} // namespace

bool claimSingleInstance(const std::string& commandLine)
{
    if (commandLine == "unhide") return true;
    const std::string settingsDir = settingsFolder();
    std::error_code error;
    std::filesystem::create_directories(pathFromUtf8(settingsDir), error);
    if (error) return true; // the start-up sequence reports an unusable folder itself

    auto lock = std::make_unique<QLockFile>(QString::fromStdString(joinPath(settingsDir, "\\Copperkin.lock")));
    // Never stale by age: a copy may run for months. A lock whose process is gone
    // is taken over all the same.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) {
        heldLock() = std::move(lock);
        return true;
    }
    platform::messageBox("Copperkin is already running. Right-click its coin for the menu, or start it with the "
                         "argument unhide to bring a hidden coin back.",
                         platform::MsgStyle::Information, kAppTitle);
    return false;
}

void releaseSingleInstance() { heldLock().reset(); }

} // namespace copperkin

#include "core/sharedfile.h"

#include "core/filelock.h"
#include "core/paths.h"

namespace copperkin {
namespace {

std::string lockFileFor(const std::string& path) { return path + ".lock"; }

} // namespace

bool readSharedFile(const std::string& path, std::string& content)
{
    // Writes replace the file in one rename, so a read without the lock (a folder
    // where no lock file can be made) still sees a whole file.
    const FileLock lock(lockFileFor(path), FileLock::Mode::Shared);
    content.clear();
    return !fileExists(path) || readWholeFile(path, content);
}

std::error_code updateSharedFile(const std::string& path, const FileEdit& edit)
{
    const FileLock lock(lockFileFor(path), FileLock::Mode::Exclusive);
    if (lock.error()) return lock.error();
    std::string content;
    const bool exists = fileExists(path);
    if (exists && !readWholeFile(path, content)) return std::make_error_code(std::errc::permission_denied);
    const std::optional<std::string> updated = edit(content, exists);
    if (!updated) return {};
    std::error_code error;
    writeFileAtomically(path, *updated, &error);
    return error;
}

void cleanUpAfterInterruptedWrites(const std::string& path)
{
    // Every writer holds the lock while its temporary file exists, so under the lock
    // whatever temporary file is left belongs to a writer that is gone.
    const FileLock lock(lockFileFor(path), FileLock::Mode::Exclusive);
    if (!lock.error()) removeTemporaryFiles(path);
}

} // namespace copperkin

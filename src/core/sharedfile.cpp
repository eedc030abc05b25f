#include "core/sharedfile.h"

#include "core/filelock.h"
#include "core/paths.h"
#include "core/wholetext.h"

#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace copperkin {
namespace {

std::string lockFileFor(const std::string& path) { return path + ".lock"; }

constexpr std::string_view kDamagedInfix = ".damaged-";

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

bool copyExists(const std::string& path, const std::string& content)
{
    const fs::path file = pathFromUtf8(path);
    const std::string prefix = utf8FromPath(file.filename()) + std::string(kDamagedInfix);
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error)) {
        std::string copy;
        if (utf8FromPath(it->path().filename()).starts_with(prefix) && readWholeFile(utf8FromPath(it->path()), copy) &&
            copy == content)
            return true;
    }
    return false;
}

// The damaged file, whole, beside it as path.damaged-<date and time>. A damage copied
// at an earlier start is not copied again, so that the user hears of it once.
std::string copyAside(const std::string& path, const std::string& content)
{
    if (copyExists(path, content)) return {};
    const std::string name = path + std::string(kDamagedInfix) + timeStamp();
    std::string copy = name;
    std::error_code error = writeNewFile(copy, content);
    for (int n = 2; error == std::errc::file_exists; ++n) {
        copy = name + "-" + std::to_string(n);
        error = writeNewFile(copy, content);
    }
    return error ? std::string() : copy;
}

// Reads each temporary file left by an interrupted write; when wanted, the newest
// complete one takes the file's place. Those read go; one that cannot be read stays.
bool settleTemporaryFiles(const std::string& path, bool wanted)
{
    std::vector<std::string> judged;
    std::string newest;
    for (const std::string& temporary : temporaryFilesOf(path)) { // oldest first
        std::string text;
        if (!readWholeFile(temporary, text)) continue;
        judged.push_back(temporary);
        if (isWholeText(text)) newest = temporary;
    }
    const std::string kept = wanted ? newest : std::string();
    const bool restored = !kept.empty() && !replaceFileWith(path, kept);
    for (const std::string& temporary : judged) {
        std::error_code ignored;
        if (temporary != kept) fs::remove(pathFromUtf8(temporary), ignored);
    }
    return restored;
}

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

SharedFileStart startSharedFile(const std::string& path)
{
    SharedFileStart start;
    const FileLock lock(lockFileFor(path), FileLock::Mode::Exclusive);
    std::string content;
    const bool exists = fileExists(path);
    // A file that cannot be read is left as it is: the writes report it.
    if (exists && !readWholeFile(path, content)) return start;
    const bool damaged = !content.empty() && !isWholeText(content);
    if (damaged) start.damagedCopy = copyAside(path, content);
    // Every writer holds the lock while its temporary file exists, so under the lock
    // whatever temporary file is left belongs to a writer that is gone.
    if (!lock.error() && !directoryExists(path)) start.restored = settleTemporaryFiles(path, content.empty() || damaged);
    if (!exists && !start.restored) writeNewFile(path, ""); // another copy may have made it meanwhile
    return start;
}

} // namespace copperkin

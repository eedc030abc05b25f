#pragma once
// A file that several running copies of the program read and write at once (the
// settings file: the running program and an "unhide" start, two notches racing a
// Save). Every write is a read-modify-write of the whole file under an exclusive lock
// on a lock file beside it ("settings.ini.lock"), so no copy writes back content read
// before another copy's write; reads take the lock shared.
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace copperkin {

// The whole file (empty text for a missing one); false when it exists and cannot be read.
bool readSharedFile(const std::string& path, std::string& content);

// Gives edit the current content (empty for a missing file; exists tells which) and
// replaces the file with what it returns, or leaves it alone for nullopt. A file that
// exists but cannot be read is never replaced. Returns why nothing was written.
using FileEdit = std::function<std::optional<std::string>(const std::string& content, bool exists)>;
std::error_code updateSharedFile(const std::string& path, const FileEdit& edit);

// What the start found of the file.
struct SharedFileStart {
    // Put back from the temporary file of a write that a crash or a power cut ended
    // before it was in place: the file was missing, empty or damaged.
    bool restored = false;
    // Where a damaged file was copied, whole, before anything wrote to it; empty when
    // the file is whole, or this damage was copied at an earlier start already.
    std::string damagedCopy;
};

// At start-up, waiting for any copy that is writing now: copies a damaged file aside,
// puts back the newest complete temporary file of an interrupted write in place of a
// file that is missing, empty or damaged, removes the temporary files once each has
// been read and judged, and creates the file empty where none is (never truncating one).
SharedFileStart startSharedFile(const std::string& path);

} // namespace copperkin

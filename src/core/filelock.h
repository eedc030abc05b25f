#pragma once
// An advisory lock on a file, held for the lifetime of the object: flock on Linux,
// LockFileEx on Windows. The operating system drops it when the holder dies, so a
// killed copy of the program never leaves the file locked. Several copies of the
// program share the settings file; each holds this lock around a whole
// read-modify-write so that no copy writes back a file read before another's write.
#include <chrono>
#include <string>
#include <system_error>

namespace copperkin {

class FileLock {
public:
    enum class Mode { Shared, Exclusive };

    // Opens (creating it when missing) the lock file at path and waits up to timeout
    // for the lock. Check error() before relying on it.
    FileLock(const std::string& path, Mode mode, std::chrono::milliseconds timeout = std::chrono::seconds(3));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Empty when the lock is held; otherwise why not (the file could not be opened,
    // or another holder kept it past the timeout: errc::device_or_resource_busy).
    std::error_code error() const { return error_; }

private:
    std::error_code error_;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int descriptor_ = -1;
#endif
};

} // namespace copperkin

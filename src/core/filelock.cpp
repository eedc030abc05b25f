#include "core/filelock.h"

#include "core/paths.h"

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace copperkin {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRetryInterval = std::chrono::milliseconds(2);

// Calls tryLock until it succeeds, fails for another reason than contention, or
// the timeout passes. A timed wait keeps a stuck holder from hanging the program.
template <typename TryLock>
std::error_code waitFor(TryLock&& tryLock, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        bool busy = false;
        const std::error_code error = tryLock(busy);
        if (!busy) return error;
        if (Clock::now() >= deadline) return std::make_error_code(std::errc::device_or_resource_busy);
        std::this_thread::sleep_for(kRetryInterval);
    }
}

} // namespace

#ifdef _WIN32

FileLock::FileLock(const std::string& path, Mode mode, std::chrono::milliseconds timeout)
{
    const std::wstring name = pathFromUtf8(path).wstring();
    constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, kSharing, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = windowsFileError(GetLastError());
        // A lock file that is read-only, or made before its folder turned read-only, still
        // serves: a lock needs only a handle open for reading.
        file = CreateFileW(name.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
    }
    handle_ = file;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    error_ = waitFor(
        [&](bool& busy) {
            OVERLAPPED whole{};
            if (LockFileEx(file, flags, 0, MAXDWORD, MAXDWORD, &whole)) return std::error_code();
            const DWORD code = GetLastError();
            busy = code == ERROR_LOCK_VIOLATION;
            return windowsFileError(code);
        },
        timeout);
}

FileLock::~FileLock()
{
    if (!handle_) return;
    if (!error_) {
        OVERLAPPED whole{};
        UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
    }
    CloseHandle(handle_);
}

#else

FileLock::FileLock(const std::string& path, Mode mode, std::chrono::milliseconds timeout)
{
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        error_ = std::error_code(errno, std::generic_category());
        // A lock file made before its folder turned read-only still serves.
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0) return;
    }
    const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    error_ = waitFor(
        [&](bool& busy) {
            if (::flock(descriptor_, operation) == 0) return std::error_code();
            busy = errno == EWOULDBLOCK;
            return std::error_code(errno, std::generic_category());
        },
        timeout);
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

#endif

} // namespace copperkin

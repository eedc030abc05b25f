#include "core/paths.h"

#include "core/vbconv.h"
#include "core/vberror.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace copperkin {
namespace {

fs::path toPath(std::string_view utf8) { return pathFromUtf8(utf8); }

std::string nativePiece(std::string_view piece)
{
    std::string native(piece);
#ifndef _WIN32
    for (char& c : native)
        if (c == '\\') c = '/';
#endif
    return native;
}

// The entry of folder whose name equals name without regard to case, or name itself.
std::string findIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    if (fs::exists(folder / toPath(name), error)) return name;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = utf8FromPath(it->path().filename());
        if (equalsIgnoreCase(candidate, name)) return candidate;
    }
    return name;
}

} // namespace

fs::path pathFromUtf8(std::string_view utf8)
{
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string utf8FromPath(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string joinPath(std::string_view base, std::string_view piece) { return std::string(base) + nativePiece(piece); }

std::string resolvePath(std::string_view base, std::string_view piece)
{
    fs::path resolved = toPath(base);
    const std::string native = nativePiece(piece);
    const char separator = static_cast<char>(fs::path::preferred_separator);
    std::size_t start = 0;
    while (start <= native.size()) {
        std::size_t end = native.find(separator, start);
        if (end == std::string::npos) end = native.size();
        const std::string part = native.substr(start, end - start);
        if (!part.empty()) resolved /= toPath(findIgnoringCase(resolved, part));
        start = end + 1;
    }
    std::string text = utf8FromPath(resolved);
    if (!native.empty() && native.back() == separator && (text.empty() || text.back() != separator)) text += separator;
    return text;
}

std::string fGetDirectory(const std::string& path)
{
    std::string folder;
    guarded({"fGetDirectory", "module module1"}, [&] {
        const auto last = path.rfind('\\');
        if (last != std::string::npos) folder = path.substr(0, last);
    });
    return folder;
}

std::string folderOfPath(std::string_view path)
{
    const auto last = path.find_last_of("\\/");
    if (last == std::string_view::npos) return {};
    return std::string(path.substr(0, last == 0 ? 1 : last));
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(toPath(path), error);
}

bool directoryExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(toPath(path), error);
}

// With the C library's files, not a stream: the program reads its settings at every
// start, and a stream would bring the C++ library's locale and stream machinery into
// its memory for that alone.
bool readWholeFile(const std::string& path, std::string& content)
{
#ifdef _WIN32
    std::FILE* file = _wfopen(toPath(path).c_str(), L"rb");
#else
    std::FILE* file = std::fopen(toPath(path).c_str(), "rb");
#endif
    if (!file) return false;
    std::string read;
    char chunk[8192];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) read.append(chunk, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;
    content = std::move(read);
    return true;
}

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp";

bool isReadOnly(const fs::path& path)
{
    std::error_code error;
    const fs::perms perms = fs::status(path, error).permissions();
    if (error || perms == fs::perms::unknown) return false;
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

// The file that a write of path replaces: a settings file kept as a link elsewhere
// stays a link, and the file it points to is replaced.
fs::path replacedFile(const std::string& path)
{
    std::error_code error;
    fs::path target = toPath(path);
    if (fs::is_symlink(target, error)) target = fs::weakly_canonical(target, error);
    return target;
}

fs::path temporaryFor(const fs::path& target)
{
    static std::mt19937_64 generator{std::random_device{}()};
    fs::path temporary = target;
    temporary += toPath(std::string(kTemporaryInfix) + std::to_string(generator()));
    return temporary;
}

std::error_code lastError()
{
#ifdef _WIN32
    return windowsFileError(GetLastError());
#else
    return {errno, std::generic_category()};
#endif
}

std::error_code errnoOr(std::errc fallback)
{
    return errno ? std::error_code(errno, std::generic_category()) : std::make_error_code(fallback);
}

std::error_code flushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0) return errnoOr(std::errc::io_error);
#ifdef _WIN32
    if (_commit(_fileno(file)) != 0) return errnoOr(std::errc::io_error);
#else
    if (fsync(fileno(file)) != 0) return errnoOr(std::errc::io_error);
#endif
    return {};
}

// A new file for writing at path.
std::FILE* createFile(const fs::path& path, [[maybe_unused]] const fs::path& replaced)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wb");
#else
    // With the replaced file's permissions from the start, so that a file only its
    // owner may read is never readable by others, not even while it is written. The
    // umask can only take bits away; fchmod gives back those the old file had.
    struct stat old {};
    const bool keep = ::stat(replaced.c_str(), &old) == 0;
    const mode_t mode = keep ? (old.st_mode & 07777) : 0666;
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return nullptr;
    if (keep) ::fchmod(descriptor, mode);
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        const int reason = errno;
        ::close(descriptor);
        errno = reason;
    }
    return file;
#endif
}

std::error_code writeWholeFile(const fs::path& path, const fs::path& replaced, std::string_view content)
{
    errno = 0;
    std::FILE* file = createFile(path, replaced);
    if (!file) return errnoOr(std::errc::io_error);
    std::error_code error;
    if (std::fwrite(content.data(), 1, content.size(), file) != content.size())
        error = errnoOr(std::errc::no_space_on_device);
    if (!error) error = flushToDisk(file);
    if (std::fclose(file) != 0 && !error) error = errnoOr(std::errc::io_error);
    return error;
}

// What is on disk is what was meant: a file system that accepted the write but kept
// less of it must not get to replace a good file.
std::error_code checkReadsBack(const fs::path& path, std::string_view content)
{
    std::string written;
    const std::string utf8 = utf8FromPath(path);
    if (!readWholeFile(utf8, written) || written != content) return std::make_error_code(std::errc::io_error);
    return {};
}

#ifndef _WIN32
// A rename lives in the folder: until the folder is on disk, a crash may bring the
// old file back. The file is in place by now, so a failure here is not the write's.
void syncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}
#endif

#ifdef _WIN32
// A scanner or another reader that holds the file open without delete sharing
// keeps it from being replaced for a moment: the rename is tried again for up to a
// second before the write counts as failed.
constexpr int kReplaceTries = 20;
constexpr DWORD kReplacePauseMs = 50;

bool heldByAnother(DWORD code) { return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED; }
#endif

std::error_code replaceFile(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    for (int tries = 1;; ++tries) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
        if (tries == kReplaceTries || !heldByAnother(GetLastError())) break;
        Sleep(kReplacePauseMs);
    }
#else
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        syncFolder(to.parent_path());
        return {};
    }
#endif
    return lastError();
}

std::error_code replaceAtomically(const std::string& path, std::string_view content)
{
    std::error_code error;
    const fs::path target = replacedFile(path);
    const bool targetExists = fs::exists(target, error);
    if (targetExists && isReadOnly(target)) return std::make_error_code(std::errc::permission_denied);
    if (targetExists && !fs::is_regular_file(target, error)) return std::make_error_code(std::errc::is_a_directory);

    const fs::path temporary = temporaryFor(target);
    error = writeWholeFile(temporary, target, content);
    if (!error) error = checkReadsBack(temporary, content);
    if (!error) error = replaceFile(temporary, target);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view content, std::error_code* why)
{
    const std::error_code error = replaceAtomically(path, content);
    if (why) *why = error;
    return !error;
}

std::vector<std::string> temporaryFilesOf(const std::string& path)
{
    const fs::path target = replacedFile(path);
    const std::string prefix = utf8FromPath(target.filename()) + std::string(kTemporaryInfix);
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end; it.increment(error)) {
        if (!utf8FromPath(it->path().filename()).starts_with(prefix)) continue;
        std::error_code noTime;
        found.emplace_back(fs::last_write_time(it->path(), noTime), utf8FromPath(it->path()));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

std::error_code replaceFileWith(const std::string& path, const std::string& from)
{
    return replaceFile(toPath(from), replacedFile(path));
}

std::error_code writeNewFile(const std::string& path, std::string_view content)
{
#ifdef _WIN32
    HANDLE file = CreateFileW(toPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    DWORD written = 0;
    const bool done = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                      written == content.size() && FlushFileBuffers(file);
    const std::error_code error = done ? std::error_code() : lastError();
    CloseHandle(file);
    return error;
#else
    const fs::path file = toPath(path);
    return writeWholeFile(file, file, content); // created exclusively, as every file it writes
#endif
}

#ifdef _WIN32
std::error_code windowsFileError(unsigned long code)
{
    switch (code) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::make_error_code(std::errc::file_exists);
    default:
        return std::make_error_code(std::errc::io_error);
    }
}
#endif

} // namespace copperkin

#include "core/paths.h"

#include "core/vbconv.h"
#include "core/vberror.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace copperkin {
namespace {

fs::path toPath(std::string_view utf8) { return pathFromUtf8(utf8); }

std::string fromPath(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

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
        const std::string candidate = fromPath(it->path().filename());
        if (equalsIgnoreCase(candidate, name)) return candidate;
    }
    return name;
}

} // namespace

fs::path pathFromUtf8(std::string_view utf8)
{
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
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
    std::string text = fromPath(resolved);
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

bool readWholeFile(const std::string& path, std::string& content)
{
    std::ifstream in(toPath(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = std::move(buffer).str();
    return !in.bad();
}

namespace {

bool isReadOnly(const fs::path& path)
{
    std::error_code error;
    const fs::perms perms = fs::status(path, error).permissions();
    if (error || perms == fs::perms::unknown) return false;
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

std::string temporaryName()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return ".tmp" + std::to_string(generator());
}

bool flushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool replaceFile(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view content)
{
    std::error_code error;
    fs::path target = toPath(path);
    // A settings file kept as a link elsewhere stays a link: the file it points to is replaced.
    if (fs::is_symlink(target, error)) target = fs::weakly_canonical(target, error);
    const bool targetExists = fs::exists(target, error);
    if (targetExists && (isReadOnly(target) || !fs::is_regular_file(target, error))) return false;

    fs::path temporary = target;
    temporary += toPath(temporaryName());
#ifdef _WIN32
    std::FILE* file = _wfopen(temporary.c_str(), L"wb");
#else
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
#endif
    if (!file) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() && flushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
#ifndef _WIN32
        // The new file keeps the old one's permissions.
        struct stat old {};
        if (targetExists && ::stat(target.c_str(), &old) == 0) ::chmod(temporary.c_str(), old.st_mode & 07777);
#endif
        if (replaceFile(temporary, target)) return true;
    }
    fs::remove(temporary, error);
    return false;
}

} // namespace copperkin

#pragma once
// Paths given in the Windows shape ("\Resources\images\about.png") made to work on
// every platform: separators mapped, and on a case-sensitive file system each part
// matched without regard to case, as Windows would.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace copperkin {

// A file-system path from UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view utf8);
// UTF-8 text from a file-system path.
std::string utf8FromPath(const std::filesystem::path& path);

// base followed by piece, with piece's backslashes turned into this platform's separator.
std::string joinPath(std::string_view base, std::string_view piece);

// As joinPath, then each part after base that does not exist in the spelling given
// is looked up without regard to case ("Resources" finds "resources").
std::string resolvePath(std::string_view base, std::string_view piece);

// The folder part of a path: everything before its last backslash, or empty text
// when it has none ("C:\a\b.txt" gives "C:\a", "C:\a\" gives "C:\a").
std::string fGetDirectory(const std::string& path);

// The folder part of a path written with either separator, '\' or '/', as the
// file system here gives them; "/" for a file at the root.
std::string folderOfPath(std::string_view path);

// True when a file (not a folder) exists at path.
bool fileExists(const std::string& path);
// True when a folder exists at path.
bool directoryExists(const std::string& path);

// Replaces the file at path with content in one step: the content goes to a temporary
// file beside it, is flushed to disk, read back, and renamed over the old file, so no
// reader ever sees half a file. A read-only target is left alone. Returns false on
// failure, with the reason in *why when given (errc::no_space_on_device for a full disk).
bool writeFileAtomically(const std::string& path, std::string_view content, std::error_code* why = nullptr);

// The temporary files that writers of path left behind when they were ended in the
// middle of a write (or that a writer is at work on now), oldest first.
std::vector<std::string> temporaryFilesOf(const std::string& path);

// Puts the file at from in the place of path (of the file it links to, for a link) in
// one rename, made durable before it returns.
std::error_code replaceFileWith(const std::string& path, const std::string& from);

// Creates a file with content where nothing is yet (errc::file_exists otherwise; an
// existing file is never opened, let alone truncated), flushed to disk.
std::error_code writeNewFile(const std::string& path, std::string_view content);

// The whole content of a file, or nothing when it cannot be read.
bool readWholeFile(const std::string& path, std::string& content);

#ifdef _WIN32
// A Windows error code (GetLastError) as the portable condition it stands for.
std::error_code windowsFileError(unsigned long code);
#endif

} // namespace copperkin

#pragma once
// The settings file's INI format, read and written by our own code on every
// platform with the rules of the Windows profile functions:
// - section and key names match without regard to case;
// - a missing file, section or key reads as empty text;
// - blanks around a value and one pair of enclosing quotation marks are dropped on reading;
// - a value reads as at most 499 characters;
// - a write replaces the key's value in place or adds the key at the end of its
//   section, creating file and section; a null value deletes the key line;
// - other lines are kept as they are; lines end with CR LF.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace copperkin::ini {

inline constexpr std::size_t kMaxValueLength = 499;

// The value of key in section of an INI text, or empty text.
std::string readValue(std::string_view content, std::string_view section, std::string_view key);

// The INI text after writing value to key in section (or deleting the key when
// value is nullopt).
std::string writeValue(std::string_view content, std::string_view section, std::string_view key,
                       std::optional<std::string_view> value);

// File forms of the two, safe with other copies of the program at work on the same
// file: a missing or unreadable file reads as empty text; a write replaces the file
// atomically under the file's lock and returns why it could not.
std::string readFileValue(const std::string& file, std::string_view section, std::string_view key);
std::error_code writeFileValue(const std::string& file, std::string_view section, std::string_view key,
                               std::optional<std::string_view> value);

// Several keys written (or deleted) with one replacement of the file.
struct KeyValue {
    std::string_view key;
    std::optional<std::string_view> value;
};
std::error_code writeFileValues(const std::string& file, std::string_view section, std::span<const KeyValue> values);

} // namespace copperkin::ini

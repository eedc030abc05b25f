#include "settings/inifile.h"

#include "core/sharedfile.h"
#include "core/vbconv.h"

#include <algorithm>
#include <vector>

namespace copperkin::ini {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

struct Document {
    std::string_view byteOrderMark;
    std::vector<std::string_view> lines;
};

// Splits on CR LF, LF or a lone CR; a trailing line end does not start another line.
Document split(std::string_view content)
{
    Document document;
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        document.byteOrderMark = content.substr(0, kByteOrderMark.size());
        content.remove_prefix(kByteOrderMark.size());
    }
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::size_t start = 0;
    while (start < content.size()) {
        // A plain scan: find_first_of with a set looks each character up in the set by a call.
        const auto found = std::find_if(content.begin() + static_cast<std::ptrdiff_t>(start), content.end(), isLineEnd);
        if (found == content.end()) {
            document.lines.push_back(content.substr(start));
            break;
        }
        const auto end = static_cast<std::size_t>(found - content.begin());
        document.lines.push_back(content.substr(start, end - start));
        start = end + ((content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ? 2 : 1);
    }
    return document;
}

// The section name when the line is a section header. What kind a line is shows at its
// first non-blank character: no walk to the end of a long comment or value.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimLeadingBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    return trimBlanks(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and raw value of a line inside a section; comments and blank lines have none.
std::optional<KeyLine> keyLine(std::string_view line)
{
    const std::string_view start = trimLeadingBlanks(line);
    if (start.empty() || start.front() == ';') return std::nullopt;
    const std::string_view trimmed = trimBlanks(start);
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return KeyLine{trimmed, {}};
    return KeyLine{trimBlanks(trimmed.substr(0, equals)), trimmed.substr(equals + 1)};
}

// Where a key stands: the first section of that name, and the first line of the key in it.
struct Location {
    std::optional<std::size_t> header;   // the section's header line
    std::size_t sectionEnd = 0;          // one past the section's last non-blank line
    std::optional<std::size_t> keyIndex; // the key's line
};

Location locate(const std::vector<std::string_view>& lines, std::string_view section, std::string_view key)
{
    Location location;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (location.header) {
            if (name) break;
            if (!trimLeadingBlanks(lines[i]).empty()) location.sectionEnd = i + 1;
            if (!location.keyIndex) {
                const auto entry = keyLine(lines[i]);
                if (entry && equalsIgnoreCase(entry->key, key)) location.keyIndex = i;
            }
        } else if (name && equalsIgnoreCase(*name, trimBlanks(section))) {
            location.header = i;
            location.sectionEnd = i + 1;
        }
    }
    return location;
}

std::string_view cutToCharacters(std::string_view utf8, std::size_t maxCharacters)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == maxCharacters) return utf8.substr(0, i);
    }
    return utf8;
}

// A value may not carry a line end into the file: that would write further lines.
std::string singleLine(std::string_view value)
{
    std::string line(value);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

} // namespace

std::string readValue(std::string_view content, std::string_view section, std::string_view key)
{
    const Document document = split(content);
    const Location location = locate(document.lines, section, key);
    if (!location.keyIndex) return {};
    std::string_view value = trimBlanks(keyLine(document.lines[*location.keyIndex])->value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(cutToCharacters(value, kMaxValueLength));
}

std::string writeValue(std::string_view content, std::string_view section, std::string_view key,
                       std::optional<std::string_view> value)
{
    const Document document = split(content);
    std::vector<std::string> lines(document.lines.begin(), document.lines.end());
    const Location location = locate(document.lines, section, key);

    if (!value) {
        if (!location.keyIndex) return std::string(content);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*location.keyIndex));
    } else if (location.keyIndex) {
        const std::string_view writtenKey = keyLine(document.lines[*location.keyIndex])->key;
        lines[*location.keyIndex] = std::string(writtenKey) + "=" + singleLine(*value);
    } else if (location.header) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(location.sectionEnd),
                     std::string(key) + "=" + singleLine(*value));
    } else {
        if (!lines.empty() && !trimBlanks(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + singleLine(*value));
    }

    std::string result(document.byteOrderMark);
    for (const std::string& line : lines) {
        result += line;
        result += kLineEnd;
    }
    return result;
}

std::string readFileValue(const std::string& file, std::string_view section, std::string_view key)
{
    std::string content;
    if (!readSharedFile(file, content)) return {};
    return readValue(content, section, key);
}

std::error_code writeFileValue(const std::string& file, std::string_view section, std::string_view key,
                               std::optional<std::string_view> value)
{
    const KeyValue change{key, value};
    return writeFileValues(file, section, {&change, 1});
}

std::error_code writeFileValues(const std::string& file, std::string_view section, std::span<const KeyValue> values)
{
    return updateSharedFile(file, [&](const std::string& content, bool) -> std::optional<std::string> {
        std::string updated = content;
        for (const KeyValue& change : values) updated = writeValue(updated, section, change.key, change.value);
        // Unchanged text is not written: this also keeps a delete from creating a missing file.
        if (updated == content) return std::nullopt;
        return updated;
    });
}

} // namespace copperkin::ini

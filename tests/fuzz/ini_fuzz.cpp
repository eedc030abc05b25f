// The INI reader and writer on any file: a value written reads back as written
// (blanks and one pair of quotes dropped, line ends turned to blanks, 499
// characters at most), writing it again changes nothing, a deleted key can be
// written again, and a key of another name keeps its value.
//
// Input: a first line "section|key|value|other key", then the file's text.
#include "core/vbconv.h"
#include "settings/inifile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace copperkin;

namespace {

struct Case {
    std::string_view section, key, value, otherKey, content;
};

// Splits off the text up to the next separator (all of it when there is none).
std::string_view cut(std::string_view& text, char separator)
{
    const std::size_t at = text.find(separator);
    const std::string_view head = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return head;
}

Case parse(std::string_view input)
{
    std::string_view header = cut(input, '\n');
    Case c;
    c.section = cut(header, '|');
    c.key = cut(header, '|');
    c.value = cut(header, '|');
    c.otherKey = header;
    c.content = input;
    return c;
}

// What the program can ask for: section and key names of one line that the file's
// syntax cannot take for something else.
bool isName(std::string_view name, std::string_view forbidden)
{
    return !trimBlanks(name).empty() && trimBlanks(name) == name && name.find_first_of(forbidden) == name.npos &&
           name.find_first_of("\r\n") == name.npos;
}

// The value as reading gives it back.
std::string asRead(std::string_view value)
{
    std::string line(value);
    for (char& ch : line)
        if (ch == '\r' || ch == '\n') ch = ' ';
    std::string_view text = trimBlanks(line);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    std::size_t characters = 0, end = 0;
    for (; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == ini::kMaxValueLength) break;
    return std::string(text.substr(0, end));
}

void require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Case c = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!isName(c.section, "]") || !isName(c.key, "=;[") || !isName(c.otherKey, "=;[")) return 0;
    const bool sameKey = equalsIgnoreCase(c.key, c.otherKey);
    const std::string otherBefore = ini::readValue(c.content, c.section, c.otherKey);

    const std::string written = ini::writeValue(c.content, c.section, c.key, c.value);
    require(ini::readValue(written, c.section, c.key) == asRead(c.value), "a written value reads back");
    require(ini::writeValue(written, c.section, c.key, c.value) == written, "a second write changes nothing");
    if (!sameKey) require(ini::readValue(written, c.section, c.otherKey) == otherBefore, "another key keeps its value");

    const std::string deleted = ini::writeValue(written, c.section, c.key, std::nullopt);
    if (!sameKey) require(ini::readValue(deleted, c.section, c.otherKey) == otherBefore, "a delete keeps other keys");
    const std::string rewritten = ini::writeValue(deleted, c.section, c.key, c.value);
    require(ini::readValue(rewritten, c.section, c.key) == asRead(c.value), "a deleted key can be written again");
    return 0;
}

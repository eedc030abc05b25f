/*
 * Cuts a command line into views of the caller's text and copies them into strings only on return.
 */
#include "platform/win32/commandline.h"

namespace copperkin::platform::win32 {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view skipBlanks(std::string_view text)
{
    const auto start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

} // namespace

SplitCommand splitCommandLine(std::string_view commandLine)
{
    std::string_view rest = skipBlanks(commandLine);
    std::string_view file;
    if (rest.starts_with('"')) {
        const auto close = rest.find('"', 1);
        // For "a b" /x with its quotes, close is 4, so three characters from 1 give a b. Without a
        // closing quote the whole remainder is the name and the parameters stay empty.
        file = rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
    } else {
        const auto end = rest.find_first_of(kBlanks);
        file = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return {std::string(file), std::string(skipBlanks(rest))};
}

} // namespace copperkin::platform::win32

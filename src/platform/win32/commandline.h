#pragma once
// A command line as Windows reads it: the program's name first, then its parameters.
#include <string>
#include <string_view>

namespace copperkin::platform::win32 {

struct SplitCommand {
    std::string file;
    std::string parameters;
};

// The program's name ends at the first blank or tab, unless it begins with a quote:
// then it runs to the next quote and may hold blanks. The parameters are the rest,
// after the blanks that follow the name, as written.
SplitCommand splitCommandLine(std::string_view commandLine);

} // namespace copperkin::platform::win32

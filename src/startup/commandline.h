#pragma once
// --help and --version, answered as command-line programs answer them: on standard
// output, without a display, and the process ends with status 0. Every other argument
// text goes to the start-up sequence as it stands.
#include <optional>
#include <string>

namespace copperkin {

// The text to print for these arguments (without the program path), or nothing when
// they are not a question to the command line.
std::optional<std::string> commandLineAnswer(const std::string& arguments);

} // namespace copperkin

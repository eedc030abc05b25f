#pragma once
// Whether a text file is whole: what a writer of it or a person's editor leaves, as
// opposed to what a crash, a power cut or a failing disk can leave (a file cut short,
// blocks of NUL bytes, bytes that are no text at all).
#include <string_view>

namespace copperkin {

// True for text that ends with a line end and holds no control bytes but tab, carriage
// return and line feed, in UTF-8 (on Windows also in the system's code page). Empty
// text is not whole: it holds nothing to keep.
bool isWholeText(std::string_view content);

} // namespace copperkin

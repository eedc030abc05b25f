#pragma once
// How the program reads a setting's text. The values stay text, as the file holds
// them; these give each comparison a name. The catalogue tags every key with the
// kind of value it holds (SettingKind), which says which of these reads it.
#include "core/vbconv.h"
#include "core/vberror.h"

#include <string>
#include <string_view>

namespace copperkin {

// A flag is on when its text is exactly "1"; anything else ("true", " 1", "") is off.
inline bool isFlagSet(std::string_view text) { return text == "1"; }

// A non-zero switch is on unless its text is exactly "0"; an empty or odd value is on.
inline bool isNonZero(std::string_view text) { return text != "0"; }

// A yes/no written as "true" or "false": only exactly "true" is yes.
inline bool isTrue(std::string_view text) { return text == "true"; }

// A Boolean as text: "true" or "false" in any case, or a number (0 is false), as the
// Font button writes "True" and "False". Any other text is a type mismatch (13).
inline bool booleanFromText(std::string_view text)
{
    const std::string word = toLowerAscii(trimBlanks(text));
    if (word == "true") return true;
    if (word == "false") return false;
    if (!IsNumeric(word)) throw VbError::typeMismatch();
    return Val(word) != 0;
}

// An index chooses one of several entries by its number ("0", "1", "2" ...), exactly written.
inline bool isIndex(std::string_view text, int index) { return text == std::to_string(index); }

// preventDragging is read in two different ways, and both are wanted:
// - applying the settings (start-up, reload) locks the coin unless the value is exactly "0";
inline bool lockedWhenApplied(std::string_view preventDragging) { return isNonZero(preventDragging); }
// - the menu's Lock command unlocks only a value of exactly "1", and locks from anything else.
inline bool lockCommandUnlocks(std::string_view preventDragging) { return isFlagSet(preventDragging); }

// aspectHidden's entries: the orientation in which the coin is not shown.
namespace AspectHidden {
inline constexpr int InPortrait = 1;
inline constexpr int InLandscape = 2;
} // namespace AspectHidden

} // namespace copperkin

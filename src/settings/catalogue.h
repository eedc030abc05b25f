#pragma once
// Every key of the settings file, held as text in a member named exactly like the
// key, with the two routines that load them: readSettingsFile copies the file's
// values in, validateInputs gives every empty setting its default. Each setting is
// one row of settings/settingrows.def.
#include <span>
#include <string>
#include <vector>

namespace copperkin {

struct Settings {
#define SETTING(name, ...) std::string name;
#include "settings/settingrows.def"
#undef SETTING
};

// The kind of value a key holds, and so how it is read (settings/flags.h).
enum class SettingKind {
    Flag,     // "1" is on, anything else off: isFlagSet
    NonZero,  // "0" is off, anything else on: isNonZero
    TrueText, // "true" or "false": isTrue
    Boolean,  // "true" or "false" in any case, or a number: booleanFromText
    Index,    // chooses an entry by its number: isIndex, or Val for a level
    Percent,  // a number of percent, read with Val
    Number,   // a position, size or colour, read with Val
    Text,     // used as it is written
};

// A row of the table: the key, its member, its default (nullptr: the setting has none
// and stays empty), the kind of value it holds, and its place in each sequence
// (0: not in it). The columns are explained in settingrows.def.
struct SettingRow {
    const char* key;
    std::string Settings::*member;
    const char* defaultValue;
    SettingKind kind;
    int read;
    int validate;
    int loadStep;
    int load;
    int copy;
    int save;
};

// Every row of the table.
std::span<const SettingRow> settingRows();

// The rows that have a place in a sequence, in its order: settingsInOrder(&SettingRow::save)
// are the keys Save writes, in the order it writes them.
std::vector<const SettingRow*> settingsInOrder(int SettingRow::*place);

// Reads every key of the read sequence from the file; widgetHidden is set to "0"
// whatever the file holds.
void readSettingsFile(Settings& settings, const std::string& section, const std::string& file);

// Gives each empty setting its default; present values are kept even when invalid.
void validateInputs(Settings& settings);

} // namespace copperkin

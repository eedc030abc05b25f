#pragma once
// The one way to read, write and delete a key of the program's own section of the
// settings file: the section and the file are the ones in the global state.
#include <initializer_list>
#include <string>
#include <utility>

namespace copperkin {

// The key's value, or empty text when the file has none.
std::string readSetting(const std::string& key);

// Writes one key; a failed write is reported and otherwise silent.
void writeSetting(const std::string& key, const std::string& value);

// Writes several keys in one replacement of the file, so that no reader (nor a
// crash) ever sees some of them new and others old.
void writeSettings(std::initializer_list<std::pair<std::string, std::string>> values);

// Removes the key from the file.
void deleteSetting(const std::string& key);

} // namespace copperkin

#pragma once
// Windows' own profile functions, called with UTF-8 texts like our INI code, as
// the reference our reader and writer are compared with.
#include <optional>
#include <string>

namespace copperkin::testing {

// GetPrivateProfileStringW with a 500-character buffer and an empty default.
std::string profileRead(const std::string& file, const std::string& section, const std::string& key);

// WritePrivateProfileStringW; nullopt passes a null value, which deletes the key.
void profileWrite(const std::string& file, const std::string& section, const std::string& key,
                  const std::optional<std::string>& value);

} // namespace copperkin::testing

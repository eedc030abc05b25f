#pragma once
#include "platform/services.h"

namespace copperkin::platform {

// $XDG_CONFIG_HOME, or ~/.config; empty when neither is known.
std::string xdgConfigHome();

// The Exec= value of a desktop entry that starts the program whose path command
// holds (in double quotes or bare), quoted and escaped as desktop entries require.
// A path that no entry can hold (other control characters, text that is not UTF-8)
// is error 5.
std::string execLine(const std::string& command);

// The TryExec= value of that entry: the program's path itself, escaped as a value, by
// which the desktop skips the entry once the program is gone. Error 5 as execLine.
std::string tryExecLine(const std::string& command);

// There is no registry here. The one value the program writes, the start-at-login
// entry under the Run key, becomes an XDG autostart file; other values are dropped.
class AutostartRegistry : public Registry {
public:
    void saveString(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                    const std::string& data) override;
};

} // namespace copperkin::platform

#pragma once
// A temporary folder standing in for the user's home and configuration folder,
// removed again with the object. HOME and XDG_CONFIG_HOME point into it meanwhile.
#include <string>

namespace copperkin::testing {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& path() const { return path_; }
    std::string configHome() const { return path_ + "/config"; }
    std::string settingsFile() const { return configHome() + "/Copperkin/settings.ini"; }

    // Writes a whole file (creating its folder), or reads one ("" when missing).
    static void write(const std::string& file, const std::string& content);
    static std::string read(const std::string& file);

private:
    std::string path_;
    std::string oldHome_, oldConfigHome_;
    bool hadHome_ = false, hadConfigHome_ = false;
};

} // namespace copperkin::testing

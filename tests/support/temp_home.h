#pragma once
// A temporary folder standing in for the user's home and configuration folder,
// removed again with the object. HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME (on Windows
// also APPDATA and LOCALAPPDATA) point into it meanwhile.
#include <string>
#include <vector>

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
    struct SavedVariable {
        const char* name;
        bool had;
        std::string value;
    };
    std::string path_;
    std::vector<SavedVariable> saved_;
};

} // namespace copperkin::testing

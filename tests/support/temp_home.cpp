/*
 * Redirects the process's home variables to a fresh folder for as long as an object lives. The
 * constructor records each variable's earlier state in saved_ before overwriting it, and the
 * destructor plays saved_ back, then deletes the folder. The environment belongs to the whole
 * process, so nested objects must end in reverse order of their creation.
 */
#include "support/temp_home.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace copperkin::testing {
namespace {

void setVariable(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

void restoreVariable(const char* name, bool had, const std::string& value)
{
    if (had) {
        setVariable(name, value);
        return;
    }
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

} // namespace

TempHome::TempHome()
{
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("copperkin-test-" + std::to_string(random()));
    fs::create_directories(folder / "config");
    // Set before the table below, because configHome() builds on path_.
    path_ = folder.generic_string();
    const std::pair<const char*, std::string> variables[] = {
        {"HOME", path_},
        {"XDG_CONFIG_HOME", configHome()},
        {"XDG_CACHE_HOME", path_ + "/cache"},
#ifdef _WIN32
        {"APPDATA", configHome()},
        {"LOCALAPPDATA", path_ + "/cache"},
#endif
    };
    for (const auto& [name, value] : variables) {
        const char* old = std::getenv(name);
        // The value is copied, as setting the variable may invalidate the pointer from getenv. The
        // flag tells an unset variable from an empty one.
        saved_.push_back({name, old != nullptr, old ? old : ""});
        setVariable(name, value);
    }
}

TempHome::~TempHome()
{
    for (const SavedVariable& variable : saved_) restoreVariable(variable.name, variable.had, variable.value);
    std::error_code error;
    // Emptying the folder needs the owner's rights on it, which a test may have taken away.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

void TempHome::write(const std::string& file, const std::string& content)
{
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string TempHome::read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace copperkin::testing

/*
 * Creates a randomly named folder on construction and deletes it with its contents on destruction,
 * keeping its path as UTF-8 in between.
 */
#include "scratch_folder.h"

#include "core/paths.h"

#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace copperkin::testing {

ScratchFolder::ScratchFolder()
{
    const std::string name =
        "Copperkin \xC3\xBC\xC3\xB1\xC3\xAF \xE2\x9C\x93 " + std::to_string(std::random_device{}());
    const fs::path folder = fs::temp_directory_path() / pathFromUtf8(name);
    fs::create_directories(folder);
    const std::u8string text = folder.u8string();
    path_.assign(reinterpret_cast<const char*>(text.data()), text.size());
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code error;
    fs::remove_all(pathFromUtf8(path_), error);
}

} // namespace copperkin::testing

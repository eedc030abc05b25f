#pragma once
// A fresh folder under the user's temporary folder, removed again with the object.
// Its name holds characters outside ASCII, so every file a test puts there also
// crosses the program's UTF-8 / the API's UTF-16 edge.
#include <string>
#include <string_view>

namespace copperkin::testing {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's UTF-8 path, and that of an entry in it.
    const std::string& path() const { return path_; }
    std::string entry(std::string_view name) const { return path_ + "\\" + std::string(name); }

private:
    std::string path_;
};

} // namespace copperkin::testing

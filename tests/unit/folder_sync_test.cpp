// A replaced file is on disk only once its folder is: every rename of a write must be
// followed by a sync of the folder that holds the file. The calls are traced by
// standing in for the C library's rename and fsync, so this runs in a program of its own.
#include "core/paths.h"
#include "support/temp_home.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using copperkin::testing::TempHome;

namespace {

struct Call {
    std::string what; // "rename", "file synced" or "folder synced"
    std::string path; // the renamed-to path, or what the synced descriptor names
};
std::vector<Call> calls;
bool tracing = false;

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string pathOf(int descriptor)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

} // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto renameFile = real<int (*)(const char*, const char*)>("rename");
    if (tracing) calls.push_back({"rename", to});
    return renameFile(from, to);
}

extern "C" int fsync(int descriptor)
{
    static const auto syncFile = real<int (*)(int)>("fsync");
    if (tracing) {
        struct stat status {};
        ::fstat(descriptor, &status);
        calls.push_back({S_ISDIR(status.st_mode) ? "folder synced" : "file synced", pathOf(descriptor)});
    }
    return syncFile(descriptor);
}

TEST(FolderSync, EveryRenameIsFollowedByASyncOfTheFilesFolder)
{
    TempHome home;
    const std::string file = home.path() + "/settings.ini";
    const std::string folder = std::filesystem::canonical(home.path()).string();
    tracing = true;
    const bool written = copperkin::writeFileAtomically(file, "first") && copperkin::writeFileAtomically(file, "second");
    tracing = false;
    ASSERT_TRUE(written);

    std::vector<std::string> seen;
    for (const Call& call : calls) {
        if (call.what == "rename") {
            EXPECT_EQ(call.path, file);
        }
        if (call.what == "folder synced") {
            EXPECT_EQ(call.path, folder);
        }
        seen.push_back(call.what);
    }
    const std::vector<std::string> expected{"file synced", "rename", "folder synced",
                                            "file synced", "rename", "folder synced"};
    EXPECT_EQ(seen, expected);
}

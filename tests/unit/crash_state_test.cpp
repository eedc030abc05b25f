// A power cut in the middle of a settings write, at every point of it. The write's own
// file operations (files made, their data synced, renames, folder syncs) are traced by
// standing in for the C library's calls, so this runs in a program of its own. From that
// trace, every state a power cut can leave is laid on disk: each prefix of the
// operations, with the data of a file not yet synced lost, cut short or turned to NUL
// bytes, and a rename not yet made durable undone or, as on FAT, half done. The start
// then runs on it and must keep the old settings or the new ones, never fewer, and read
// every file it deletes.
#include "core/paths.h"
#include "settings/storage.h"
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Software\\Copperkin";
constexpr const char* kSettings = "settings.ini";

// One traced call; paths are file names in the settings folder.
struct Op {
    enum Kind { Create, SyncFile, Rename, SyncFolder, Read, Delete } kind;
    std::string name;
    std::string to;      // Rename: the new name
    std::string content; // SyncFile: the data synced; Create: the data the file is to get
};
std::vector<Op> traced;
bool tracing = false;

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string nameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string pathOf(int descriptor)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

void trace(Op op)
{
    if (tracing) traced.push_back(std::move(op));
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    static const auto openFile = real<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    const bool made = (flags & O_CREAT) && ::access(path, F_OK) != 0;
    const int descriptor = openFile(path, flags, mode);
    if (made && descriptor >= 0) trace({Op::Create, nameOf(path), {}, {}});
    return descriptor;
}

extern "C" int fsync(int descriptor)
{
    static const auto syncFile = real<int (*)(int)>("fsync");
    if (tracing) {
        struct stat status {};
        ::fstat(descriptor, &status);
        const std::string path = pathOf(descriptor);
        std::string content;
        if (!S_ISDIR(status.st_mode)) readWholeFile(path, content);
        trace({S_ISDIR(status.st_mode) ? Op::SyncFolder : Op::SyncFile, nameOf(path), {}, content});
    }
    return syncFile(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto renameFile = real<int (*)(const char*, const char*)>("rename");
    trace({Op::Rename, nameOf(from), nameOf(to), {}});
    return renameFile(from, to);
}

extern "C" std::FILE* fopen(const char* path, const char* mode)
{
    static const auto openStream = real<std::FILE* (*)(const char*, const char*)>("fopen");
    if (mode[0] == 'r') trace({Op::Read, nameOf(path), {}, {}});
    return openStream(path, mode);
}

extern "C" int remove(const char* path) noexcept
{
    static const auto removeFile = real<int (*)(const char*)>("remove");
    trace({Op::Delete, nameOf(path), {}, {}});
    return removeFile(path);
}

extern "C" int unlink(const char* path) noexcept
{
    static const auto unlinkFile = real<int (*)(const char*)>("unlink");
    trace({Op::Delete, nameOf(path), {}, {}});
    return unlinkFile(path);
}

namespace {

using Disk = std::map<std::string, std::string>; // file name to content

struct CrashState {
    std::string what;
    Disk disk;
};

// What a file's data may be after a power cut before it was synced.
std::vector<std::pair<std::string, std::string>> unsyncedData(const std::string& meant)
{
    std::size_t cut = meant.size() / 2;
    if (cut > 0 && meant[cut - 1] == '\n') --cut; // cut inside a line
    return {{"lost", ""}, {"cut short", meant.substr(0, cut)}, {"NUL bytes", std::string(meant.size(), '\0')},
            {"all there", meant}};
}

// Every state a power cut can leave during the operations of write, from before
// the first operation to after the last.
std::vector<CrashState> crashStates(const std::vector<Op>& ops, const Disk& before)
{
    std::map<std::string, std::string> meant; // the data each made file gets
    for (const Op& op : ops)
        if (op.kind == Op::Create) meant[op.name] = op.content;

    std::vector<CrashState> states;
    for (std::size_t done = 0; done <= ops.size(); ++done) {
        Disk disk = before;
        std::set<std::string> unsynced;
        std::optional<Disk> beforeRename; // while a rename is not durable
        std::string renamedFrom, renamedTo;
        for (std::size_t i = 0; i < done; ++i) {
            const Op& op = ops[i];
            if (op.kind == Op::Create) {
                disk[op.name] = meant[op.name];
                unsynced.insert(op.name);
            } else if (op.kind == Op::SyncFile) {
                unsynced.erase(op.name);
            } else if (op.kind == Op::Rename) {
                beforeRename = disk;
                renamedFrom = op.name;
                renamedTo = op.to;
                disk[op.to] = disk[op.name];
                disk.erase(op.name);
                if (unsynced.erase(op.name)) unsynced.insert(op.to);
            } else if (op.kind == Op::SyncFolder) {
                beforeRename.reset();
            }
        }
        const std::string prefix = "after " + std::to_string(done) + " of " + std::to_string(ops.size()) + ": ";
        std::vector<CrashState> cut{{prefix + "as written", disk}};
        if (beforeRename) {
            cut.push_back({prefix + "rename undone", *beforeRename});
            Disk half = *beforeRename; // FAT and exFAT: the old file gone, the new one not yet named
            half.erase(renamedTo);
            cut.push_back({prefix + "rename half done", half});
            Disk both = disk;
            both[renamedFrom] = disk[renamedTo];
            cut.push_back({prefix + "rename done, old name still there", both});
        }
        for (const std::string& name : unsynced) {
            std::vector<CrashState> expanded;
            for (const CrashState& state : cut) {
                if (!state.disk.contains(name)) {
                    expanded.push_back(state);
                    continue;
                }
                for (const auto& [how, data] : unsyncedData(state.disk.at(name))) {
                    CrashState variant = state;
                    variant.what += ", " + name + " " + how;
                    variant.disk[name] = data;
                    expanded.push_back(variant);
                }
            }
            cut = std::move(expanded);
        }
        states.insert(states.end(), cut.begin(), cut.end());
    }
    return states;
}

std::string settingsWith(const std::string& size)
{
    return std::string("[") + kSection + "]\r\nfirstTimeRun=false\r\ngaugeSize=" + size + "\r\nopacity=80\r\n";
}

class PowerCut : public ::testing::Test {
protected:
    PowerCut() { platform.folders->appData = home.configHome(); }

    std::string folder() const { return home.configHome() + "/Copperkin"; }

    // The operations of one write, as the program makes it, from a folder holding before.
    std::vector<Op> traceWrite(const Disk& before, const std::function<void(const std::string& file)>& writeOnce)
    {
        lay(before);
        traced.clear();
        tracing = true;
        writeOnce(home.settingsFile());
        tracing = false;
        std::vector<Op> ops;
        for (const Op& op : traced)
            if (op.kind != Op::Read && !op.name.ends_with(".lock")) ops.push_back(op);
        // A made file is to get the data it was synced with or, never synced, what it
        // holds after the write, under its last name.
        for (Op& made : ops) {
            if (made.kind != Op::Create) continue;
            std::string name = made.name;
            bool synced = false;
            for (const Op& op : ops) {
                if (op.kind == Op::SyncFile && op.name == name && !synced) {
                    made.content = op.content;
                    synced = true;
                }
                if (op.kind == Op::Rename && op.name == name) name = op.to;
            }
            if (!synced) made.content = TempHome::read(folder() + "/" + name);
        }
        return ops;
    }

    void lay(const Disk& disk)
    {
        fs::remove_all(folder());
        fs::create_directories(folder());
        for (const auto& [name, content] : disk) TempHome::write(folder() + "/" + name, content);
    }

    // Starts on each state; returns how many there were.
    std::size_t startOnEveryState(const std::vector<Op>& ops, const Disk& before, const std::string& oldContent,
                                  const std::string& newContent)
    {
        const std::vector<CrashState> states = crashStates(ops, before);
        for (const CrashState& state : states) {
            SCOPED_TRACE(state.what);
            lay(state.disk);
            traced.clear();
            tracing = true;
            SettingsLocation location{"\\Copperkin", kSection, "", ""};
            getToolSettingsFile(location);
            tracing = false;

            const std::string read = TempHome::read(home.settingsFile());
            EXPECT_TRUE(read == oldContent || read == newContent) << "read: " << ::testing::PrintToString(read);
            const auto settings = state.disk.find(kSettings);
            const bool hadWholeFile = settings != state.disk.end() && !settings->second.empty() &&
                                      (settings->second == oldContent || settings->second == newContent);
            bool hadNewTemporary = false;
            for (const auto& [name, content] : state.disk) hadNewTemporary |= name != kSettings && content == newContent;
            if (hadWholeFile) {
                EXPECT_EQ(read, settings->second) << "a whole settings file was replaced";
            } else if (hadNewTemporary) {
                EXPECT_EQ(read, newContent) << "the complete temporary file was not put back";
            }

            std::set<std::string> readFiles;
            for (const Op& op : traced) {
                if (op.kind == Op::Read) readFiles.insert(op.name);
                if (op.kind == Op::Delete) {
                    EXPECT_TRUE(readFiles.contains(op.name)) << op.name << " deleted unread";
                }
            }
            EXPECT_TRUE(platform.messageBoxes->shown.empty());
            platform.messageBoxes->shown.clear();
        }
        return states.size();
    }

    TempHome home;
    FakePlatform platform;
};

} // namespace

TEST_F(PowerCut, DuringAWriteKeepsTheOldSettingsOrTheNew)
{
    const std::string oldContent = settingsWith("25"), newContent = settingsWith("40");
    const Disk before{{kSettings, oldContent}};
    const std::vector<Op> ops = traceWrite(before, [](const std::string& file) {
        sPutINISetting(kSection, "gaugeSize", std::string("40"), file);
    });
    ASSERT_EQ(TempHome::read(home.settingsFile()), newContent);
    ASSERT_TRUE(std::any_of(ops.begin(), ops.end(), [](const Op& op) { return op.kind == Op::Rename; }))
        << "the write was not traced";
    EXPECT_GT(startOnEveryState(ops, before, oldContent, newContent), ops.size());
}

// The first write after a first start, into the empty file the start made.
TEST_F(PowerCut, DuringTheFirstWriteKeepsItOrNothing)
{
    const std::string newContent = std::string("[") + kSection + "]\r\nfirstTimeRun=false\r\n";
    const Disk before{{kSettings, ""}};
    const std::vector<Op> ops = traceWrite(before, [](const std::string& file) {
        sPutINISetting(kSection, "firstTimeRun", std::string("false"), file);
    });
    ASSERT_EQ(TempHome::read(home.settingsFile()), newContent);
    EXPECT_GT(startOnEveryState(ops, before, "", newContent), ops.size());
}

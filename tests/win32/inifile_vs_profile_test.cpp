// Our INI reader and writer against Windows' own profile functions, on the same
// files: every rule of the settings file must give the answers Windows gives.
//
// Files written by both are compared byte for byte only where the bytes follow
// from the rules; otherwise by reading them back, because Wine writes the whole
// file anew: it drops blank lines, blanks around untouched keys and blanks at the
// start of a written value, where ours leaves other lines as they are and writes
// a value as given. Left out: duplicate keys and sections, on which Windows
// documents nothing (Wine happens to agree with ours: the first is read and
// replaced), and text outside ASCII (Windows reads the file in the ANSI code
// page; ours is UTF-8 throughout).
#include "core/paths.h"
#include "profile_api.h"
#include "scratch_folder.h"
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace copperkin;
using copperkin::testing::profileRead;
using copperkin::testing::profileWrite;
using copperkin::testing::ScratchFolder;

namespace {

const std::string S = "Software\\Copperkin";

void writeFile(const std::string& path, const std::string& content) { ASSERT_TRUE(writeFileAtomically(path, content)); }

std::string fileContent(const std::string& path)
{
    std::string content;
    readWholeFile(path, content);
    return content;
}

} // namespace

TEST(IniAgainstProfile, ReadRules)
{
    const std::string longValue(600, 'x');
    const struct {
        const char* rule;
        std::string content;
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"plain", "[Software\\Copperkin]\r\ngaugeSize=40\r\n", "Software\\Copperkin", "gaugeSize", "40"},
        {"names without regard to case", "[software\\COPPERKIN]\r\nGAUGESIZE=40\r\n", "Software\\Copperkin",
         "gaugeSize", "40"},
        {"blanks around the value", "[Software\\Copperkin]\r\ngaugeSize=   40  \r\n", "Software\\Copperkin",
         "gaugeSize", "40"},
        {"blanks around the key", "[Software\\Copperkin]\r\n  a = 5 \r\n", "Software\\Copperkin", "a", "5"},
        {"double quotes", "[Software\\Copperkin]\r\na=\" 123\"\r\n", "Software\\Copperkin", "a", " 123"},
        {"single quotes", "[Software\\Copperkin]\r\na='x'\r\n", "Software\\Copperkin", "a", "x"},
        {"blanks outside quotes", "[Software\\Copperkin]\r\na=  \"x\"  \r\n", "Software\\Copperkin", "a", "x"},
        {"unmatched quote", "[Software\\Copperkin]\r\na=\"x\r\n", "Software\\Copperkin", "a", "\"x"},
        {"one pair of quotes only", "[Software\\Copperkin]\r\na=\"\"x\"\"\r\n", "Software\\Copperkin", "a", "\"x\""},
        {"equals sign in the value", "[Software\\Copperkin]\r\na=x=y\r\n", "Software\\Copperkin", "a", "x=y"},
        {"empty value", "[Software\\Copperkin]\r\ngaugeSize=\r\n", "Software\\Copperkin", "gaugeSize", ""},
        {"missing key", "[Software\\Copperkin]\r\nother=1\r\n", "Software\\Copperkin", "gaugeSize", ""},
        {"missing section", "[Other]\r\ngaugeSize=1\r\n", "Software\\Copperkin", "gaugeSize", ""},
        {"key of the next section", "[Software\\Copperkin]\r\n[Next]\r\na=1\r\n", "Software\\Copperkin", "a", ""},
        {"empty file", "", "Software\\Copperkin", "gaugeSize", ""},
        {"comment line", "[Software\\Copperkin]\r\n;a=9\r\na=3\r\n", "Software\\Copperkin", "a", "3"},
        {"line feeds only", "[Software\\Copperkin]\ngaugeSize=7\nopacity=8", "Software\\Copperkin", "opacity", "8"},
        {"499 characters", "[s]\r\nk=" + longValue.substr(0, 499) + "\r\n", "s", "k", longValue.substr(0, 499)},
        {"500 characters cut", "[s]\r\nk=" + longValue.substr(0, 500) + "\r\n", "s", "k", longValue.substr(0, 499)},
        {"600 characters cut", "[s]\r\nk=" + longValue + "\r\n", "s", "k", longValue.substr(0, 499)},
    };
    ScratchFolder folder;
    int number = 0;
    for (const auto& c : cases) {
        // A file of its own for each case, so no cached copy of an earlier one can answer.
        const std::string file = folder.entry("read" + std::to_string(++number) + ".ini");
        writeFile(file, c.content);
        EXPECT_EQ(profileRead(file, c.section, c.key), c.expected) << "Windows, " << c.rule;
        EXPECT_EQ(ini::readFileValue(file, c.section, c.key), c.expected) << "ours, " << c.rule;
    }
}

TEST(IniAgainstProfile, MissingFileReadsEmpty)
{
    ScratchFolder folder;
    const std::string file = folder.entry("missing.ini");
    EXPECT_EQ(profileRead(file, S, "gaugeSize"), "");
    EXPECT_EQ(ini::readFileValue(file, S, "gaugeSize"), "");
}

// Each case is written once by Windows and once by us, into two copies of the
// same file; then both files must read the same through both readers, and where
// Wine writes as Windows does, hold the same bytes.
TEST(IniAgainstProfile, WriteRules)
{
    enum Bytes { SameBytes, ReadsOnly };
    const struct {
        const char* rule;
        std::optional<std::string> before; // nullopt: no file yet
        const char* key;
        std::optional<std::string> value; // nullopt: a null value
        std::vector<std::string> keysToCompare;
        Bytes bytes;
    } cases[] = {
        {"new file", std::nullopt, "firstTimeRun", "false", {"firstTimeRun"}, SameBytes},
        {"empty file", "", "firstTimeRun", "false", {"firstTimeRun"}, SameBytes},
        {"replace in place, other case",
         "[Software\\Copperkin]\r\nPrefsFontColour=1\r\nb=2\r\n",
         "prefsFontColour",
         "5",
         {"prefsFontColour", "b"},
         SameBytes},
        {"delete by null",
         "[Software\\Copperkin]\r\nunhide=true\r\na=1\r\n",
         "UNHIDE",
         std::nullopt,
         {"unhide", "a"},
         SameBytes},
        {"delete a missing key",
         "[Software\\Copperkin]\r\na=1\r\n",
         "unhide",
         std::nullopt,
         {"unhide", "a"},
         SameBytes},
        {"empty text is a value", "[Software\\Copperkin]\r\na=1\r\n", "a", "", {"a"}, SameBytes},
        {"quoted value", "", "cmd", "\"C:\\Program Files\\x.exe\"", {"cmd"}, SameBytes},
        {"line feeds only", "[Software\\Copperkin]\na=1\nb=2", "a", "3", {"a", "b"}, SameBytes},
        {"499 characters", "", "k", std::string(499, 'y'), {"k"}, SameBytes},
        {"600 characters", "", "k", std::string(600, 'y'), {"k"}, SameBytes},
        // Wine writes the whole file anew without blank lines between sections; ours keeps
        // them, and starts a new section after one.
        {"add to the section before the next",
         "[Software\\Copperkin]\r\na=1\r\n\r\n[Other]\r\nx=1\r\n",
         "b",
         "2",
         {"a", "b", "x"},
         ReadsOnly},
        {"new section", "[Other]\r\nx=1\r\n", "a", "1", {"a", "x"}, ReadsOnly},
        // Wine drops the blank when writing; ours writes the value as given. Both read "250".
        {"value with a leading blank", "", "maximiseFormX", " 250", {"maximiseFormX"}, ReadsOnly},
        // Wine writes the whole file anew: it drops the blanks around the untouched key.
        {"other lines left as they are", "[Software\\Copperkin]\r\n  a = 5 \r\n", "b", "1", {"a", "b"}, ReadsOnly},
    };
    ScratchFolder folder;
    int number = 0;
    for (const auto& c : cases) {
        ++number;
        const std::string theirs = folder.entry("theirs" + std::to_string(number) + ".ini");
        const std::string ours = folder.entry("ours" + std::to_string(number) + ".ini");
        if (c.before) {
            writeFile(theirs, *c.before);
            writeFile(ours, *c.before);
        }
        profileWrite(theirs, S, c.key, c.value);
        ini::writeFileValue(ours, S, c.key, c.value ? std::optional<std::string_view>(*c.value) : std::nullopt);

        for (const std::string& key : c.keysToCompare) {
            const std::string section = key == "x" ? "Other" : S; // x is the other section's key
            const std::string expected = profileRead(theirs, section, key);
            EXPECT_EQ(profileRead(ours, section, key), expected) << c.rule << ": Windows reading ours, key " << key;
            EXPECT_EQ(ini::readFileValue(theirs, section, key), expected)
                << c.rule << ": ours reading Windows', " << key;
            EXPECT_EQ(ini::readFileValue(ours, section, key), expected) << c.rule << ": ours reading ours, key " << key;
        }
        if (c.bytes == SameBytes) {
            EXPECT_EQ(fileContent(ours), fileContent(theirs)) << c.rule;
        }
    }
}

#include "settings/inifile.h"

#include <gtest/gtest.h>

using copperkin::ini::readValue;
using copperkin::ini::writeValue;

namespace {
constexpr const char* S = "Software\\Copperkin";
}

TEST(IniRead, Rules)
{
    const struct {
        const char* content;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[Software\\Copperkin]\r\ngaugeSize=40\r\n", S, "gaugeSize", "40"},
        {"[software\\COPPERKIN]\r\nGAUGESIZE=40\r\n", S, "gaugeSize", "40"},      // names without regard to case
        {"[Software\\Copperkin]\r\ngaugeSize=   40  \r\n", S, "gaugeSize", "40"}, // blanks dropped
        {"[Software\\Copperkin]\r\na=\" 123\"\r\n", S, "a", " 123"},              // one pair of quotes dropped
        {"[Software\\Copperkin]\r\na='x'\r\n", S, "a", "x"},
        {"[Software\\Copperkin]\r\na=\"x\r\n", S, "a", "\"x"},         // unmatched quote kept
        {"[Software\\Copperkin]\r\na=\"\"x\"\"\r\n", S, "a", "\"x\""}, // only one pair
        {"[Software\\Copperkin]\r\ngaugeSize=\r\n", S, "gaugeSize", ""},
        {"[Software\\Copperkin]\r\nother=1\r\n", S, "gaugeSize", ""}, // missing key
        {"[Other]\r\ngaugeSize=1\r\n", S, "gaugeSize", ""},           // missing section
        {"gaugeSize=1\r\n", S, "gaugeSize", ""},                      // no section at all
        {"", S, "gaugeSize", ""},
        {"[Software\\Copperkin]\ngaugeSize=7\nopacity=8", S, "opacity", "8"},   // LF only, no last line end
        {"[Software\\Copperkin]\rgaugeSize=7\ropacity=8\r", S, "opacity", "8"}, // CR only
        {"\xEF\xBB\xBF[Software\\Copperkin]\r\na=1\r\n", S, "a", "1"},          // byte-order mark
        {"[Software\\Copperkin]\r\na=1\r\na=2\r\n", S, "a", "1"},               // the first of duplicates
        {"[Software\\Copperkin]\r\nnoequals\r\na=3\r\n", S, "a", "3"},
        {"[Software\\Copperkin]\r\n;a=9\r\na=3\r\n", S, "a", "3"}, // comment line
        {"[Software\\Copperkin]\r\n\x01\xff\xfe garbage\r\na=3\r\n", S, "a", "3"},
        {"[Software\\Copperkin]\r\na=x=y\r\n", S, "a", "x=y"},
        {"[Software\\Copperkin]\r\n[Next]\r\na=1\r\n", S, "a", ""}, // key of the next section
        {"  [ Software\\Copperkin ]  \r\n  a = 5 \r\n", S, "a", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(readValue(c.content, c.section, c.key), c.expected) << c.content;
}

TEST(IniRead, ValuesAreCutTo499Characters)
{
    const std::string longValue(600, 'x');
    EXPECT_EQ(readValue("[s]\r\nk=" + longValue + "\r\n", "s", "k"), std::string(499, 'x'));
    // Characters, not bytes: a multi-byte character is never split.
    const std::string accented = std::string(498, 'a') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(readValue("[s]\r\nk=" + accented + "\r\n", "s", "k"), std::string(498, 'a') + "\xC3\xA9");
}

TEST(IniRead, TenMegabyteLine)
{
    std::string content = "[s]\r\nbig=" + std::string(10 * 1024 * 1024, 'z') + "\r\nk=1\r\n";
    EXPECT_EQ(readValue(content, "s", "k"), "1");
    EXPECT_EQ(readValue(content, "s", "big").size(), 499u);
}

TEST(IniWrite, Rules)
{
    const struct {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        // creating file and section
        {"", "firstTimeRun", "false", "[Software\\Copperkin]\r\nfirstTimeRun=false\r\n"},
        // replace in place, keeping the key's written spelling and the other lines
        {"[Software\\Copperkin]\r\nPrefsFontColour=1\r\nb=2\r\n", "prefsFontColour", "5",
         "[Software\\Copperkin]\r\nPrefsFontColour=5\r\nb=2\r\n"},
        // add at the end of the section, before the next one and its blank line
        {"[Software\\Copperkin]\r\na=1\r\n\r\n[Other]\r\nx=1\r\n", "b", "2",
         "[Software\\Copperkin]\r\na=1\r\nb=2\r\n\r\n[Other]\r\nx=1\r\n"},
        // a new section goes to the end, after a blank line
        {"[Other]\r\nx=1\r\n", "a", "1", "[Other]\r\nx=1\r\n\r\n[Software\\Copperkin]\r\na=1\r\n"},
        // other line ends become CR LF; garbage and comments are kept
        {"junk\n[Software\\Copperkin]\n;note\na=1", "a", "2", "junk\r\n[Software\\Copperkin]\r\n;note\r\na=2\r\n"},
        // the byte-order mark stays in front
        {"\xEF\xBB\xBF[Software\\Copperkin]\r\na=1\r\n", "a", "2", "\xEF\xBB\xBF[Software\\Copperkin]\r\na=2\r\n"},
        // duplicates: the first is replaced, the rest kept
        {"[Software\\Copperkin]\r\na=1\r\na=2\r\n", "a", "3", "[Software\\Copperkin]\r\na=3\r\na=2\r\n"},
        // values are written as given, blanks included
        {"", "maximiseFormX", " 250", "[Software\\Copperkin]\r\nmaximiseFormX= 250\r\n"},
        // a line end inside a value cannot start a line of its own
        {"", "cmd", "a\r\n[x]\nb", "[Software\\Copperkin]\r\ncmd=a  [x] b\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeValue(c.before, S, c.key, std::string_view(c.value)), c.after) << c.before;
}

TEST(IniWrite, NullValueDeletesTheKey)
{
    EXPECT_EQ(writeValue("[Software\\Copperkin]\r\nunhide=true\r\na=1\r\n", S, "UNHIDE", std::nullopt),
              "[Software\\Copperkin]\r\na=1\r\n");
    EXPECT_EQ(writeValue("[Software\\Copperkin]\r\na=1\r\n", S, "unhide", std::nullopt),
              "[Software\\Copperkin]\r\na=1\r\n");
    // An empty text is a value, not a deletion.
    EXPECT_EQ(writeValue("[Software\\Copperkin]\r\na=1\r\n", S, "a", std::string_view("")),
              "[Software\\Copperkin]\r\na=\r\n");
}

TEST(IniWrite, KeepsEveryOtherKeyOfABrokenFile)
{
    const std::string broken = "\x01\x02garbage\r\n[Software\\Copperkin]\r\nopacity=55\rGAUGESIZE=40\nno equals\n";
    const std::string written = writeValue(broken, S, "firstTimeRun", std::string_view("false"));
    EXPECT_EQ(readValue(written, S, "opacity"), "55");
    EXPECT_EQ(readValue(written, S, "gaugeSize"), "40");
    EXPECT_EQ(readValue(written, S, "firstTimeRun"), "false");
    EXPECT_NE(written.find("\x01\x02garbage"), std::string::npos);
}

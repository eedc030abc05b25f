/*
 * Saves Run values through AutostartRegistry and checks the desktop entry that appears in, or
 * vanishes from, the autostart folder. Entries are read back in two layers: valueOf undoes the
 * escapes of the value, then programStartedBy undoes the quoting of the Exec argument, so a path
 * must survive both to compare equal. The desktop's own validator gives a second opinion on the
 * same file. TempHome comes before the registry in each test, so the configuration folder is
 * already redirected.
 */
#include "platform/linux/xdg.h"

#include "core/vberror.h"
#include "support/temp_home.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

using namespace copperkin::platform;
using copperkin::testing::TempHome;

namespace {

// A key's value read back as a launcher reads it: with the value's own escapes undone.
std::string valueOf(const std::string& entry, const std::string& key)
{
    // The leading line break keeps a search for Exec from matching inside TryExec. Adding 2 skips
    // that line break and the equals sign: for Exec the value starts 6 characters after the match.
    // The key must be present, and not on the first line.
    const std::size_t start = entry.find("\n" + key + "=") + key.size() + 2;
    const std::string raw = entry.substr(start, entry.find('\n', start) - start);
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            value += raw[i];
            continue;
        }
        const char escaped = raw[++i];
        // Any other escaped character stands for itself, so a doubled backslash gives one. A
        // single backslash at the very end was already kept as it is.
        value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped == 's' ? ' ' : escaped;
    }
    return value;
}

// The program an entry starts: the Exec= value's one double-quoted argument.
std::string programStartedBy(const std::string& entry)
{
    const std::string value = valueOf(entry, "Exec");
    // The message takes the place of a path, so the caller's comparison fails and shows the value.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "not one quoted argument: " + value;
    std::string program;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\') ++i;
        else if (value[i] == '%') ++i; // %% is a literal %
        program += value[i];
    }
    return program;
}

// What the desktop's own validator says against an entry file: empty when it accepts it.
std::string validatorComplaints(const std::string& entry)
{
    // The single quotes hold the path together in the shell, so it must not contain one itself.
    // Error output is merged in because popen captures only standard output.
    const std::string command = std::string(COPPERKIN_DESKTOP_FILE_VALIDATE) + " '" + entry + "' 2>&1";
    FILE* validator = popen(command.c_str(), "r");
    if (!validator) return "desktop-file-validate could not be started";
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, validator)) said += buffer;
    const int status = pclose(validator);
    if (status == 0) return "";
    // A failure without any output still gives text, since an empty result means acceptance.
    return said.empty() ? "desktop-file-validate failed (status " + std::to_string(status) + ")" : said;
}

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

} // namespace

TEST(Autostart, RunValueBecomesAnAutostartEntryAndEmptyRemovesIt)
{
    TempHome home;
    AutostartRegistry registry;
    const std::string entry = home.configHome() + "/autostart/CopperkinWidget.desktop";

    registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "\"/opt/copperkin/Copperkin\"");
    const std::string content = TempHome::read(entry);
    EXPECT_NE(content.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(content.find("\nExec=\"/opt/copperkin/Copperkin\"\n"), std::string::npos);
    EXPECT_NE(content.find("\nTryExec=/opt/copperkin/Copperkin\n"), std::string::npos);
    EXPECT_EQ(validatorComplaints(entry), "");

    // The entry saved above still exists here, so its absence afterwards shows a removal.
    registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "");
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST(Autostart, OtherKeysAreNotWritten)
{
    TempHome home;
    AutostartRegistry registry;
    // The two calls each change one part of the address, first the subkey and then the root.
    // Neither may even create the autostart folder.
    registry.saveString(HKEY_CURRENT_USER_ROOT, "Software\\Other", "CopperkinWidget", "x");
    registry.saveString(0x80000002u, kRunSubKey, "CopperkinWidget", "x");
    EXPECT_FALSE(std::filesystem::exists(home.configHome() + "/autostart"));
}

TEST(Autostart, ExecLineQuotesAndEscapesThePathAsDesktopEntriesRequire)
{
    // The quoting is applied first and the value's escapes second. The backslash in a\b becomes
    // two for the quoted argument, and each of those doubles again, giving four; a dollar sign
    // gets one backslash, which then becomes two. Only the outer pair of quotes is taken off the
    // Run value, so the quotes around hi are escaped as part of the path.
    const struct {
        const char* runValue;
        const char* exec;
    } cases[] = {
        {R"("/opt/copperkin/Copperkin")", R"("/opt/copperkin/Copperkin")"},
        {R"("/home/ann/My Apps/Copperkin")", R"("/home/ann/My Apps/Copperkin")"},
        {R"("/home/ann/100%/Copperkin")", R"("/home/ann/100%%/Copperkin")"},
        {R"("/home/ann/$HOME/Copperkin")", R"("/home/ann/\\$HOME/Copperkin")"},
        {R"("/home/ann/a\b/Copperkin")", R"("/home/ann/a\\\\b/Copperkin")"},
        {R"("/home/ann/say "hi"/Copperkin")", R"("/home/ann/say \\"hi\\"/Copperkin")"},
        {R"(/bare/Copperkin)", R"("/bare/Copperkin")"},
    };
    for (const auto& c : cases) EXPECT_EQ(execLine(c.runValue), c.exec) << c.runValue;
}

TEST(Autostart, UnusualFoldersGiveAnEntryThatStartsTheProgramOrNone)
{
    TempHome home;
    AutostartRegistry registry;
    const std::string entry = home.configHome() + "/autostart/CopperkinWidget.desktop";
    const std::string startable[] = {
        "/home/ann/two\nlines/Copperkin",
        "/home/ann/x\nExec=/bin/evil\n[Desktop Entry]/Copperkin",
        "/home/ann/tab\there/Copperkin",
        "/home/ann/cr\r/Copperkin",
        "/home/ann/all \"`$\\%\n\t/Copperkin",
        "/home/ann/caf\xc3\xa9/Copperkin",
    };
    for (const std::string& path : startable) {
        registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "\"" + path + "\"");
        const std::string content = TempHome::read(entry);
        // A raw line break in the first path would appear in both Exec and TryExec and make nine
        // lines.
        EXPECT_EQ(lineCount(content), 7u) << "no line added by " << path;
        EXPECT_EQ(programStartedBy(content), path);
        // TryExec holds a plain path without quotes or doubled percent signs, so undoing the
        // value's escapes is enough.
        EXPECT_EQ(valueOf(content, "TryExec"), path);
        EXPECT_EQ(validatorComplaints(entry), "") << path;
    }

    // Two control characters, and a single byte that is not valid UTF-8, unlike the two-byte é
    // among the startable paths.
    const std::string refused[] = {"/home/ann/bell\a/Copperkin", "/home/ann/del\x7f/Copperkin",
                                   "/home/ann/latin\xe9/Copperkin"};
    for (const std::string& path : refused) {
        // A good entry is put in place first, so the last check shows that a refusal also removes
        // what was there.
        registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "\"/opt/copperkin/Copperkin\"");
        try {
            registry.saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", "\"" + path + "\"");
            ADD_FAILURE() << "no error for " << path;
        } catch (const copperkin::VbError& error) {
            EXPECT_EQ(error.number(), 5);
            EXPECT_NE(std::string(error.what()).find("start-up entry"), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(entry)) << "neither a broken entry nor the older one: " << path;
    }
}

#include "platform/linux/xdg.h"

#include "core/paths.h"
#include "core/vbconv.h"
#include "core/vberror.h"

#include <filesystem>
#include <system_error>

namespace copperkin::platform {

namespace {

// A desktop entry is UTF-8 text whose values hold no control characters but the
// three that have escapes (\n \t \r).
bool entryCanHold(const std::string& text)
{
    std::size_t continuation = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (continuation > 0) {
            if ((byte & 0xC0) != 0x80) return false;
            --continuation;
            continue;
        }
        if (byte >= 0xF0 && byte <= 0xF4) continuation = 3;
        else if (byte >= 0xE0) continuation = byte <= 0xEF ? 2 : 0;
        else if (byte >= 0xC2) continuation = 1;
        if (byte >= 0x80 && continuation == 0) return false; // a stray or impossible lead byte
        if ((byte < 0x20 && c != '\n' && c != '\t' && c != '\r') || byte == 0x7F) return false;
    }
    return continuation == 0;
}

// A value of a desktop entry: backslashes doubled, and the line breaks and tabs that
// would otherwise start new lines of the file written with the entry's own escapes.
std::string entryValue(const std::string& text)
{
    std::string value;
    for (const char c : text) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c;
        }
    }
    return value;
}

// The Run value holds the executable's path in double quotes, as Windows wants it.
std::string programPath(const std::string& command)
{
    std::string program = command;
    if (program.size() >= 2 && program.front() == '"' && program.back() == '"')
        program = program.substr(1, program.size() - 2);
    if (!entryCanHold(program))
        throw VbError(5, "The program's path has characters that a start-up entry cannot hold: no entry is written");
    return program;
}

} // namespace

std::string execLine(const std::string& command)
{
    // One quoted argument: inside the quotes " ` $ and \ take a backslash, a literal %
    // is written %%; then the value as a whole escapes the backslashes once more.
    std::string quoted = "\"";
    for (const char c : programPath(command)) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return entryValue(quoted);
}

std::string tryExecLine(const std::string& command) { return entryValue(programPath(command)); }

void AutostartRegistry::saveString(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                                   const std::string& data)
{
    if (rootKey != HKEY_CURRENT_USER_ROOT || !equalsIgnoreCase(subKey, kRunSubKey) || valueName.empty()) return;
    const std::string configHome = xdgConfigHome();
    if (configHome.empty()) return;

    const std::string folder = configHome + "/autostart";
    const std::string file = folder + "/" + valueName + ".desktop";
    std::error_code error;
    if (data.empty()) {
        // An empty command means "do not start at login".
        std::filesystem::remove(file, error);
        return;
    }
    std::string exec;
    std::string tryExec;
    try {
        exec = execLine(data);
        tryExec = tryExecLine(data);
    } catch (const VbError&) {
        // An entry for an older path would start what is no longer there.
        std::filesystem::remove(file, error);
        throw;
    }
    std::filesystem::create_directories(folder, error);
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Copperkin\n"
                        "Comment=The Copperkin desktop widget\n";
    entry += "Exec=" + exec + "\n";
    // Once the program is removed, the desktop skips the entry quietly.
    entry += "TryExec=" + tryExec + "\n";
    entry += "X-GNOME-Autostart-enabled=true\n";
    writeFileAtomically(file, entry);
}

} // namespace copperkin::platform

#include "core/vbconv.h"
#include "platform/win32/commandline.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_services.h"

#include <shellapi.h>
#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

// A command to run comes as one line, which the shell does not split itself.
SplitCommand fileAndParameters(const ShellRequest& request)
{
    if (equalsIgnoreCase(request.verb, "runas") && request.parameters.empty()) return splitCommandLine(request.file);
    return {request.file, request.parameters};
}

class Win32Shell : public Shell {
public:
    void execute(const ShellRequest& request, ShellOutcome outcome) override
    {
        // Empty parameters and working folder are passed as none, not as empty texts.
        const SplitCommand command = fileAndParameters(request);
        const std::wstring verb = toWide(request.verb), file = toWide(command.file),
                           parameters = toWide(command.parameters), folder = toWide(request.workingFolder);
        const HINSTANCE result = ShellExecuteW(reinterpret_cast<HWND>(request.owner), orNull(verb), file.c_str(),
                                               orNull(parameters), orNull(folder), request.showCommand);
        if (outcome) outcome(static_cast<int>(reinterpret_cast<INT_PTR>(result)));
    }
};

} // namespace

std::shared_ptr<Shell> makeShell() { return std::make_shared<Win32Shell>(); }

} // namespace copperkin::platform::win32

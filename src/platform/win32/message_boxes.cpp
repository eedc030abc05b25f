#include "platform/win32/wide.h"
#include "platform/win32/win32_services.h"

#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

class Win32MessageBoxes : public MessageBoxes {
public:
    int show(const std::string& prompt, int style, const std::string& title) override
    {
        // The style numbers of the seam are the MB_ flags themselves, and the answers the ID values.
        return MessageBoxW(nullptr, toWide(prompt).c_str(), toWide(title).c_str(), static_cast<UINT>(style));
    }
};

} // namespace

std::shared_ptr<MessageBoxes> makeMessageBoxes() { return std::make_shared<Win32MessageBoxes>(); }

} // namespace copperkin::platform::win32

#include "platform/win32/system_library.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_services.h"

#include <mmsystem.h>
#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

class Win32Sounds : public Sounds {
public:
    void play(const std::string& path) override
    {
        static const auto playSound = systemFunction<decltype(&PlaySoundW)>(L"winmm.dll", "PlaySoundW");
        // Asynchronous, so a new sound stops the one playing; no default beep for a bad file.
        if (playSound) playSound(toWide(path).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    }
};

} // namespace

std::shared_ptr<Sounds> makeSounds() { return std::make_shared<Win32Sounds>(); }

} // namespace copperkin::platform::win32

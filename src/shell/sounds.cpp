/*
 * Builds a sound's path under the program folder's resources and plays it, doing nothing when the
 * file is missing or the enableSounds setting is off.
 */
#include "shell/sounds.h"

#include "core/paths.h"
#include "platform/services.h"
#include "settings/flags.h"
#include "settings/storage.h"
#include "state/globals.h"

namespace copperkin {

std::string soundsFolder() { return resolvePath(programFolder(), "\\resources\\sounds\\"); }

void playWidgetSound(const std::string& fileName)
{
    const std::string path = soundsFolder() + fileName;
    const bool exists = fFExists(path);
    if (!exists || !isFlagSet(globals().enableSounds)) return;
    platform::playSound(path);
}

} // namespace copperkin

/*
 * Fills the shared service set with the Qt implementations, then passes that same set to the
 * native installer.
 */
#include "platform/qt/qt_services.h"

#include "platform/native.h"
#include "platform/qt/qt_seams.h"
#ifdef COPPERKIN_X11
#include "platform/qt/x11_window_manager.h"
#endif

namespace copperkin::platform {

void installDefaultServices(const QString& moduleFolder)
{
    Services& s = services();
    s.messageBoxes = std::make_shared<QtMessageBoxes>();
    s.shell = std::make_shared<QtShell>();
    // The name carries no suffix because QLibrary adds the platform's own.
    s.sounds = std::make_shared<QtSounds>(moduleFolder + QStringLiteral("/copperkin-sound"));
    s.screens = std::make_shared<QtScreens>();
    s.fileDialogs = std::make_shared<QtFileDialogs>();
    s.fontDialogs = std::make_shared<QtFontDialogs>();
    s.systemColours = std::make_shared<QtSystemColours>();
#ifdef COPPERKIN_X11
    s.windowManager = std::make_shared<X11WindowManager>();
#endif
    // On Linux this fills the folders and registry slots, which nothing above sets.
    installNativeServices(s);
}

} // namespace copperkin::platform

// Copperkin: a coin on the desktop.
#include "core/programfiles.h"
#include "platform/qt/qt_services.h"
#include "startup/application.h"
#include "startup/commandline.h"
#include "startup/lifecycle.h"
#include "startup/modmain.h"
#include "startup/outsideend.h"
#include "startup/single_instance.h"
#include "state/globals.h"
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "platform/linux/display_choice.h"
#endif
#ifdef COPPERKIN_LAYER_SHELL
#include "platform/linux/wayland_globals.h"
#include "platform/qt/layer_shell_window_manager.h"
#include "toolkit/form.h"
#endif

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Qt ends the process when it cannot reach a display. Its messages on the way are
// held back, and the first of them (the reason) is said in one line instead.
QStringList& heldMessages()
{
    static QStringList messages;
    return messages;
}

void holdOrReportFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages() << message;
        return;
    }
    const QString reason = heldMessages().isEmpty() ? message : heldMessages().first();
    std::fprintf(stderr, "Copperkin: cannot start: %s\n", qPrintable(reason.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(2);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether the display's choice made the coin's windows layer surfaces.
bool layerSurfacesChosen = false;
#endif

// Chooses how the program reaches the display (see platform/linux/display_choice.h), once;
// false when there is none to reach.
bool haveDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    copperkin::platform::DisplayEnvironment environment;
    if (isSet("QT_QPA_PLATFORM")) environment.qtPlatform = std::getenv("QT_QPA_PLATFORM");
    environment.x11 = isSet("DISPLAY");
    environment.wayland = isSet("WAYLAND_DISPLAY");
    if (environment.qtPlatform.empty() && !environment.x11 && !environment.wayland) return false;
#ifdef COPPERKIN_LAYER_SHELL
    const std::vector<std::string> announced =
        environment.wayland ? copperkin::platform::announcedWaylandGlobals() : std::vector<std::string>{};
    const bool layerShellBuilt = true;
#else
    const std::vector<std::string> announced;
    const bool layerShellBuilt = false;
#endif
    const copperkin::platform::DisplayChoice choice =
        copperkin::platform::chooseDisplay(environment, announced, layerShellBuilt);
    if (!choice.qtPlatform.empty()) qputenv("QT_QPA_PLATFORM", choice.qtPlatform.c_str());
    layerSurfacesChosen = choice.layerShell;
#endif
    return true;
}

#ifdef COPPERKIN_LAYER_SHELL
// The coin's windows become layer surfaces, placed by their margins.
void useLayerSurfaces()
{
    auto layers = std::make_shared<copperkin::platform::LayerShellWindowManager>();
    copperkin::platform::services().windowManager = layers;
    copperkin::toolkit::setFormPlacer([layers](QWidget& window, QPoint place) {
        window.winId();
        layers->place(*window.windowHandle(), place);
        // New margins take effect with the surface's next commit, which a repaint makes.
        window.update();
    });
}
#endif

std::string argumentText(int argc, char* argv[])
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // What is loaded from here on comes from the program's folder or System32, never from
    // the current folder or the PATH. (The libraries the program and Qt's import lists
    // name were loaded before this ran: see docs/design.md.)
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
#endif
    const std::string arguments = argumentText(argc, argv);
    if (const auto answer = copperkin::commandLineAnswer(arguments)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    if (!haveDisplay()) {
        std::fprintf(stderr, "Copperkin: cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n");
        return 2;
    }
    qInstallMessageHandler(holdOrReportFatal);
    copperkin::Application app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QString& message : heldMessages()) std::fprintf(stderr, "%s\n", qPrintable(message));
#ifdef Q_OS_WIN
    // Qt's plugins come from the program's folder only (the built-in qt.conf did the same
    // for the platform plugin, which the application loads as it is made).
    QApplication::setLibraryPaths({QApplication::applicationDirPath()});
#endif
    // Also the class of its X windows, which the launcher names as its StartupWMClass; the
    // desktop file's name ties the windows to the launcher and its icon.
    QApplication::setApplicationName(QStringLiteral("Copperkin"));
    QApplication::setDesktopFileName(QStringLiteral(COPPERKIN_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);

    // In the platform's own spelling: Windows paths the program writes out (the start-at-login
    // entry) take backslashes, as the rest of their text does.
    const copperkin::ProgramFiles files =
        copperkin::locateProgramFiles(QDir::toNativeSeparators(QApplication::applicationDirPath()).toStdString());
    copperkin::platform::installDefaultServices(QString::fromStdString(files.moduleFolder));
#ifdef COPPERKIN_LAYER_SHELL
    if (layerSurfacesChosen && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        useLayerSurfaces();
#endif
    copperkin::setProgramFolder(files.dataFolder);
    copperkin::setProgramFile(QDir::toNativeSeparators(QApplication::applicationFilePath()).toStdString());
    if (copperkin::claimSingleInstance(arguments)) {
        copperkin::endAsClosedWhenAskedFromOutside();
        copperkin::Main(arguments);
    }
    // Should the loop ever return, the process ends here, before the application
    // object goes: no window or sound effect is destroyed after it.
    copperkin::endProcess();
    return 0;
}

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

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>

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

bool haveDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x11 && *x11 && wayland && *wayland) {
        // A window cannot place itself on Wayland: use XWayland.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return (x11 && *x11) || (wayland && *wayland);
#else
    return true;
#endif
}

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

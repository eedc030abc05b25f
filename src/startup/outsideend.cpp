#include "startup/outsideend.h"

#include "coin/coin.h"
#include "startup/lifecycle.h"
#include "toolkit/entry.h"

#include <QEventLoop>
#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace copperkin {
namespace {

// Before the message loop runs the coin is not yet in its place, and its position in
// memory is not the one to keep: the start-up is simply ended.
bool coinInPlace() { return Cairo()->widgetForms().messageLoopState() != 0; }

void endAsClosed()
{
    if (!coinInPlace()) return endProcess();
    Form_Unload();
}

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

// All a signal handler may safely do: one byte into the pipe, read in the loop.
void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void endOnSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        // The window system may have moved the coin just before (a window manager moving
        // windows at a logout): that news is taken in first, so the place saved is where
        // the coin is.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        endAsClosed();
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    // Started with nohup, or in the background of a script, the program was meant to
    // outlive its terminal: an ignored SIGINT or SIGHUP stays ignored.
    for (const int signal : {SIGINT, SIGHUP}) {
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}
#endif

} // namespace

void endAsClosedWhenAskedFromOutside()
{
#ifdef Q_OS_UNIX
    endOnSignals();
#endif
    QCoreApplication* app = QCoreApplication::instance();
#if QT_CONFIG(sessionmanager)
    // Windows asks whether the session may end (WM_QUERYENDSESSION) before it ends it, and
    // the user may still cancel: the position is saved, nothing more.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, app,
                     [](QSessionManager&) {
                         if (coinInPlace()) saveCoinPosition("Form_Unload");
                     });
#endif
    // At the session's end (WM_ENDSESSION) Qt says the application is about to quit, and
    // the process is ended as soon as that message has been answered.
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, endAsClosed);
}

} // namespace copperkin

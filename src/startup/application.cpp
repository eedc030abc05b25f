/*
 * Ties error reporting to the life of the application object: the constructor installs how reports
 * are scheduled and shown, and the destructor takes both away.
 */
#include "startup/application.h"

#include "core/errorreports.h"
#include "core/vberror.h"
#include "platform/services.h"

#include <QTimer>

#include <optional>

namespace copperkin {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The zero timer shows a report from the event loop, once the current event is done.
    setErrorReportScheduler([this](std::function<void()> show) { QTimer::singleShot(0, this, std::move(show)); });
    setErrorReportOutput(
        [](const std::string& text) { platform::messageBox(text, platform::MsgStyle::OkOnly, kAppTitle); });
}

Application::~Application()
{
    // The scheduler captured this object, so it must not outlive it.
    setErrorReportScheduler(nullptr);
    setErrorReportOutput(nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    std::optional<HeldErrorReports> held;
    // Declared outside the try, so a report made in the catch below is held as well.
    if (event->type() == QEvent::Paint) held.emplace();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException({"notify", "Class Module Application"});
        return false;
    }
}

} // namespace copperkin

#include "platform/qt/qt_seams.h"

#include "core/vbconv.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace copperkin::platform {
namespace {

// The answers a Windows shell would give.
constexpr int kShellSuccess = 42;
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

// xdg-open's exit status for a file that does not exist.
constexpr int kOpenerFileNotFound = 2;

// An address such as https://...; a drive letter is no scheme.
bool isAddress(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1;
}

void answer(const ShellOutcome& outcome, int result)
{
    if (outcome) outcome(result);
}

// A program run on the program's behalf: in the request's folder, with nothing to
// read and nowhere to write.
void prepare(QProcess& process, const QString& program, const QStringList& arguments, const ShellRequest& request)
{
    process.setProgram(program);
    process.setArguments(arguments);
    if (!request.workingFolder.empty()) process.setWorkingDirectory(QString::fromStdString(request.workingFolder));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

// The command line as a whole, run by the user's shell in the background.
void runCommandLine(const QString& commandLine, const ShellRequest& request, const ShellOutcome& outcome)
{
    QProcess process;
    prepare(process, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine}, request);
    answer(outcome, process.startDetached() ? kShellSuccess : kFileNotFound);
}

// xdg-open tells by its exit status whether an application took the target, so it
// is waited for from the event loop. It belongs to the application, which ends it
// if the program ends first.
void openWithDesktop(const QString& target, const ShellRequest& request, const ShellOutcome& outcome)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    prepare(*opener, QStringLiteral("xdg-open"), {target}, request);
    QObject::connect(opener, &QProcess::finished, opener, [opener, outcome](int status, QProcess::ExitStatus how) {
        opener->deleteLater();
        if (how == QProcess::NormalExit && status == 0)
            answer(outcome, kShellSuccess);
        else
            answer(outcome, status == kOpenerFileNotFound ? kFileNotFound : kNoAssociation);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, outcome](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return; // the others end in finished
        opener->deleteLater();
        answer(outcome, kNoAssociation);
    });
    opener->start();
}

} // namespace

void QtShell::execute(const ShellRequest& request, ShellOutcome outcome)
{
    const QString target = QString::fromStdString(request.file);
    if (target.trimmed().isEmpty()) return answer(outcome, kFileNotFound);
    if (equalsIgnoreCase(request.verb, "runas")) return runCommandLine(target, request, outcome);
    if (isAddress(target)) return openWithDesktop(target, request, outcome);
    const QString path = QFileInfo(target).absoluteFilePath();
    if (!QFileInfo::exists(path)) return answer(outcome, kFileNotFound);
    openWithDesktop(path, request, outcome);
}

} // namespace copperkin::platform

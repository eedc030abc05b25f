#include "platform/qt/qt_seams.h"

#include "core/vbconv.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace copperkin::platform {
namespace {

constexpr int kShellSuccess = 42;
constexpr int kFileNotFound = 2;

QUrl targetUrl(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1) return url; // an address such as https://...
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

} // namespace

static int shellResult(bool ok) { return ok ? kShellSuccess : kFileNotFound; }

int QtShell::execute(const ShellRequest& request)
{
    const QString target = QString::fromStdString(request.file);
    if (target.trimmed().isEmpty()) return kFileNotFound;

    if (equalsIgnoreCase(request.verb, "runas")) {
        // The command line as a whole, run by the user's shell in the background.
        QProcess process;
        process.setProgram(QStringLiteral("/bin/sh"));
        process.setArguments({QStringLiteral("-c"), target});
        if (!request.workingFolder.empty()) process.setWorkingDirectory(QString::fromStdString(request.workingFolder));
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return shellResult(process.startDetached());
    }

    const QUrl url = targetUrl(target);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kFileNotFound;
    return shellResult(QDesktopServices::openUrl(url));
}

} // namespace copperkin::platform

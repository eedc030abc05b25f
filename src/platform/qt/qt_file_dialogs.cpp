#include "platform/qt/qt_seams.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace copperkin::platform {
namespace {

// "Text Files (*.txt)". Outside Windows a name needs no dot, so "*.*" would hide
// every file without one: there it becomes "*".
QString nameFilter(const FileFilter& filter)
{
    QString pattern = QString::fromStdString(filter.pattern);
#ifndef Q_OS_WIN
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
#endif
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(filter.description), pattern);
}

} // namespace

std::optional<std::string> QtFileDialogs::openFile(const OpenFileRequest& request)
{
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << nameFilter(filter);

    QFileDialog dialog(nullptr, QString::fromStdString(request.title), QString::fromStdString(request.initialFolder),
                       filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // an open dialog: a new name is no overwrite
    const int selected = request.filterIndex - 1;
    if (selected >= 0 && selected < filters.size()) dialog.selectNameFilter(filters[selected]);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

} // namespace copperkin::platform

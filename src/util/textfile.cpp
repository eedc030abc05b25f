/*
 * Reads a whole file into memory before setting it as a text property of a Qt object, so each
 * early return leaves the control untouched.
 */
#include "util/textfile.h"

#include "core/paths.h"
#include "core/vberror.h"

#include <QFile>
#include <QVariant>

namespace copperkin {
namespace {

const char* textPropertyOf(const QObject& target)
{
    return target.metaObject()->indexOfProperty("plainText") >= 0 ? "plainText" : "text";
}

} // namespace

void LoadFileToTB(QObject& target, const std::string& path, bool append)
{
    bool exists = false;
    if (!guarded({"LoadFileToTB", "Form common"}, [&] { exists = fileExists(path); }) || !exists) return;

    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    const QString text = QString::fromLocal8Bit(file.readAll());
    // readAll returns whatever it got and reports no failure itself; the error state tells a
    // failed read from an empty file.
    if (file.error() != QFileDevice::NoError) return;

    const char* property = textPropertyOf(target);
    target.setProperty(property, append ? target.property(property).toString() + text : text);
}

} // namespace copperkin

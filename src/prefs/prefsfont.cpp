#include "prefs/prefsfont.h"

#include "core/vberror.h"
#include "prefs/tabs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace copperkin::prefs {

namespace {

bool takesTheFont(const QWidget& control)
{
    // The tab icons are labels showing a picture: pictures keep their looks.
    if (qobject_cast<const TabIcon*>(&control)) return false;
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control) ||
           qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QLabel*>(&control);
}

QColor fromBgr(std::int32_t colour)
{
    const auto bgr = static_cast<std::uint32_t>(colour);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

void changeFormFont(QWidget& window, const std::string& name, std::int32_t size, bool italic, std::int32_t colour)
{
    guarded({"changeFormFont", "module module1"}, [&] {
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!takesTheFont(*control)) continue;
            QFont font = control->font();
            if (!name.empty()) font.setFamily(QString::fromStdString(name));
            if (size > 0) font.setPointSize(size);
            font.setItalic(italic);
            control->setFont(font);
            if (qobject_cast<QPushButton*>(control)) continue;
            // Disabled controls keep their greyed text.
            QPalette palette = control->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    palette.setColor(group, role, fromBgr(colour));
            control->setPalette(palette);
        }
    });
}

} // namespace copperkin::prefs

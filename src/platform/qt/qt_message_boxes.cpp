/*
 * Builds a modal message box from the classic style number and translates the button pressed back
 * into the classic answer.
 */
#include "platform/qt/qt_seams.h"

#include <QApplication>
#include <QMessageBox>

namespace copperkin::platform {

int QtMessageBoxes::show(const std::string& prompt, int style, const std::string& title)
{
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText); // a message is shown as written, never read as markup
    box.setText(QString::fromStdString(prompt));
    // The icon is one number within these bits, not separate flags: 52 & 0x70 is 48, Exclamation.
    switch (style & 0x70) {
    case MsgStyle::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgStyle::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgStyle::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgStyle::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // The low three bits choose the buttons: 52 & 7 is 4, YesNo. Any other set shows OK alone.
    const bool yesNo = (style & 7) == MsgStyle::YesNo;
    box.setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int chosen = box.exec();
    if (!yesNo) return MsgResult::Ok;
    return chosen == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

} // namespace copperkin::platform

#pragma once
// A text file shown in a text control.
#include <QObject>

#include <string>

namespace copperkin {

// Puts the whole text of the file at path into target's text: its "plainText"
// property where it has one (QPlainTextEdit, QTextEdit), else its "text" (QLineEdit,
// QLabel). With append the file's text follows the text already there. The file is
// read in the system's 8-bit encoding (UTF-8 here, the ANSI code page on Windows).
// A missing or unreadable file leaves the control as it was.
void LoadFileToTB(QObject& target, const std::string& path, bool append = false);

} // namespace copperkin

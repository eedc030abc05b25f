/*
 * Answers the button-face colour from the application's current palette.
 */
#include "platform/qt/qt_seams.h"

#include <QApplication>
#include <QPalette>

namespace copperkin::platform {

std::uint32_t QtSystemColours::buttonFaceColour()
{
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Red goes lowest: red 1, green 2, blue 3 give 0x030201.
    return std::uint32_t(face.red()) | std::uint32_t(face.green()) << 8 | std::uint32_t(face.blue()) << 16;
}

} // namespace copperkin::platform

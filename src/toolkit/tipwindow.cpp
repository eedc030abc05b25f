#include "toolkit/tipwindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace copperkin::toolkit {

// Transparent for input: a tip that comes to lie under the pointer must not take it
// from the control it explains.
TipWindow::TipWindow()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

QRect TipWindow::screenArea(QPoint globalPoint)
{
    const QScreen* screen = QGuiApplication::screenAt(globalPoint);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(globalPoint, QSize(1, 1));
}

} // namespace copperkin::toolkit

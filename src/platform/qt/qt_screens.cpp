#include "platform/qt/qt_seams.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace copperkin::platform {

ScreenInfo QtScreens::primary()
{
    // Looked up afresh each time: after a rotation or a mode change the primary
    // screen object may be another one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height(), static_cast<int>(std::lround(screen->logicalDotsPerInchX())),
            static_cast<int>(std::lround(screen->logicalDotsPerInchY()))};
}

} // namespace copperkin::platform

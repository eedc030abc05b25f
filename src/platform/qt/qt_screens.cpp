#include "platform/qt/qt_seams.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace copperkin::platform {

// Qt measures in device-independent pixels, the unit its windows are placed in, and
// its logical DPI is per such pixel (96 at 150 % scaling on Windows), so every
// measurement here agrees with window positions whatever the display scaling.
ScreenInfo QtScreens::primary()
{
    // Looked up afresh each time: after a rotation or a mode change the primary
    // screen object may be another one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();
    return {area.width(),
            area.height(),
            static_cast<int>(std::lround(screen->logicalDotsPerInchX())),
            static_cast<int>(std::lround(screen->logicalDotsPerInchY())),
            area.left(),
            area.top(),
            {available.left(), available.top(), available.width(), available.height()}};
}

std::vector<ScreenArea> QtScreens::monitors()
{
    std::vector<ScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return areas;
}

} // namespace copperkin::platform

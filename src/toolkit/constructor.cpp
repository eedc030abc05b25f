/*
 * Lists display corners with the primary one first, whatever its place in Qt's own list, and gives
 * an empty list when there is no screen.
 */
#include "toolkit/constructor.h"

#include <QGuiApplication>
#include <QScreen>

namespace copperkin::toolkit {

std::vector<QPoint> Constructor::displays() const
{
    std::vector<QPoint> corners;
    if (QScreen* primary = QGuiApplication::primaryScreen()) corners.push_back(primary->geometry().topLeft());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) corners.push_back(screen->geometry().topLeft());
    return corners;
}

} // namespace copperkin::toolkit

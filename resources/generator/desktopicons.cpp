/*
 * Writes the coin once as an SVG and then as a series of PNG files, making the folders as it goes.
 * The first failure is reported on stderr and ends the run with false, leaving files already
 * written in place.
 */
#include "desktopicons.h"

#include "coin.h"
#include "pictures.h"

#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The sizes desktops ask the theme for: menus, panels, launchers and software centres.
constexpr int pngSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int svgSide = 256;

// begin fails when the file cannot be opened for writing. The view box equals the size, so one
// painter unit is one SVG unit.
bool writeSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(svgSide, svgSide));
    svg.setViewBox(QRect(0, 0, svgSide, svgSide));
    svg.setTitle(QStringLiteral("Copperkin"));
    svg.setDescription(QStringLiteral("A copper coin"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    paintCoin(p, QRectF(0, 0, svgSide, svgSide));
    return p.end();
}

} // namespace

bool writeDesktopIcons(const QString& folder, const QString& name)
{
    const QDir out(folder);
    const QString scalable = out.filePath(QStringLiteral("scalable/apps"));
    if (!QDir().mkpath(scalable) || !writeSvg(scalable + '/' + name + ".svg")) {
        std::fprintf(stderr, "copperkin-artwork: cannot write the scalable icon in %s\n", qPrintable(scalable));
        return false;
    }
    // Rendered once at 1368 pixels a side and scaled down for each size, so no icon is ever
    // enlarged.
    const QImage coin = coinPicture();
    for (const int side : pngSides) {
        // arg replaces both %1 marks, so 16 gives 16x16/apps.
        const QString apps = out.filePath(QStringLiteral("%1x%1/apps").arg(side));
        const QString path = apps + '/' + name + ".png";
        if (!QDir().mkpath(apps) ||
            !coin.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path)) {
            std::fprintf(stderr, "copperkin-artwork: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

#include "about/picturetexts.h"
#include "coin.h"
#include "copper.h"
#include "fonts.h"
#include "paper.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

using namespace copperkin::picturetexts;

namespace {

// The About form shows 350 x 670 pixels of its widget; the card fills exactly that.
constexpr int width = 350;
constexpr int height = 670;

// The program writes "version 1.0.9" in black across this band, centred on the middle
// of the box it draws its text into (280 pixels high from the top), so the band is left
// as plain light paper the whole width of the card.
constexpr QRectF versionBand{22, 116, width - 44, 48};

void centredText(QPainter& p, double top, double size, const QString& text, bool italic = false,
                 const QColor& colour = paper::ink)
{
    QFont font(serifFamily());
    font.setPixelSize(int(size));
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(20, top, width - 40, size * 1.5), Qt::AlignHCenter | Qt::AlignTop, text);
}

void flourish(QPainter& p, double y)
{
    p.setPen(QPen(copper::dark, 1.4));
    p.drawLine(QPointF(70, y), QPointF(155, y));
    p.drawLine(QPointF(195, y), QPointF(280, y));
    QPainterPath lozenge;
    lozenge.moveTo(175, y - 7);
    lozenge.lineTo(183, y);
    lozenge.lineTo(175, y + 7);
    lozenge.lineTo(167, y);
    lozenge.closeSubpath();
    copper::raise(p, lozenge, 1.2);
}

} // namespace

QImage aboutPicture()
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A copper frame with a milled inner line, and paper inside it.
    copper::plate(p, QRectF(0.5, 0.5, width - 1, height - 1), 26);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(12, 12, width - 24, height - 24), 16, 16);
    p.setPen(QPen(copper::deep, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner.translated(1, 1));
    paper::paintSheet(p, inner);

    QFont title(serifFamily());
    title.setPixelSize(40);
    title.setBold(true);
    QPainterPath name;
    name.addText(0, 0, title, kName);
    const QRectF bounds = name.boundingRect();
    copper::raise(p, name.translated((width - bounds.width()) / 2 - bounds.left(), 70), 1.6);
    centredText(p, 80, 14, kAboutTagline, true, paper::faded);

    // The version band: a faint ruled recess, otherwise empty.
    p.setPen(QPen(QColor(120, 70, 25, 90), 1));
    p.setBrush(QColor(255, 250, 238, 150));
    p.drawRoundedRect(versionBand, 8, 8);

    paintCoin(p, QRectF(45, 182, 260, 260));

    flourish(p, 466);
    double y = 482;
    for (const char* hint : kAboutHints) {
        centredText(p, y, 14, hint);
        y += 22;
    }
    flourish(p, 560);
    y = 574;
    for (const char* credit : kAboutCredits) {
        centredText(p, y, 12, credit, true, paper::faded);
        y += 18;
    }
    centredText(p, 622, 12, kAboutClosing, false, paper::faded);
    return image;
}

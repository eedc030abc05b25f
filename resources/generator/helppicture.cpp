/*
 * Composes the help sheet at fixed pixel positions: paper and frame lines first, then the title, a
 * sketch of the preferences with a callout, the coin with its hints, the numbered list and a note.
 * The sections share one painter and set the font and pen they need, so none relies on what the
 * one before left behind. Text flows downwards through paragraph, which hands back the height
 * reached.
 */
#include "about/picturetexts.h"
#include "coin.h"
#include "copper.h"
#include "fonts.h"
#include "paper.h"
#include "pictures.h"
#include "prefssketch.h"

#include <QPainter>
#include <QPainterPath>

using namespace copperkin::picturetexts;

namespace {

// The help window's client area holds a picture of exactly this size.
constexpr int width = 679;
// The coordinates below are absolute within this size and do not follow a change to it.
constexpr int height = 518;

QFont bodyFont(int pixels, bool bold = false, bool italic = false)
{
    QFont font(serifFamily());
    font.setStretch(QFont::Condensed);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Draws text wrapped into the column from top down and returns where the next line goes.
double paragraph(QPainter& p, double left, double top, double columnWidth, const QString& text)
{
    // Measured and drawn with the same flags and the painter's current font, so set the font
    // before calling. The result has no gap in it; callers add their own.
    const QRectF box(left, top, columnWidth, 400);
    const QRectF used = p.boundingRect(box, Qt::TextWordWrap, text);
    p.drawText(box, Qt::TextWordWrap, text);
    return used.bottom();
}

void arrow(QPainter& p, QPointF from, QPointF control, QPointF to)
{
    QPainterPath curve;
    curve.moveTo(from);
    curve.quadTo(control, to);
    p.setPen(QPen(paper::faded, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    // A quadratic curve arrives at its end along the line from its control point, so wings 25
    // degrees to either side of that line make the head point the way the curve runs.
    const QLineF back(to, control);
    QLineF wing = back;
    wing.setLength(9);
    QPolygonF head;
    wing.setAngle(back.angle() + 25);
    head << wing.p2() << to;
    wing.setAngle(back.angle() - 25);
    head << wing.p2();
    p.setBrush(paper::faded);
    p.drawPolygon(head);
}

void title(QPainter& p)
{
    QFont font(serifFamily());
    font.setPixelSize(30);
    font.setBold(true);
    QPainterPath name;
    name.addText(0, 0, font, kName);
    // Has to be set before the width of rest is measured, as fontMetrics reads the painter's
    // current font.
    p.setFont(bodyFont(20, false, true));
    const QString rest = QStringLiteral("  ") + kHelpTitle;
    const double total = name.boundingRect().width() + p.fontMetrics().horizontalAdvance(rest);
    const double left = (width - total) / 2;
    // The outline's bounds need not start at 0, so their left is taken off to put the visible edge
    // of the name exactly at left.
    copper::raise(p, name.translated(left - name.boundingRect().left(), 50), 1.4);
    p.setPen(paper::ink);
    p.drawText(QPointF(left + name.boundingRect().width(), 50), rest);
}

void characteristics(QPainter& p)
{
    constexpr double left = 360, column = 290;
    p.setPen(paper::ink);
    p.setFont(bodyFont(16, true));
    p.drawText(QPointF(left, 88), kHelpListHeading);

    double y = 98;
    int number = 1;
    for (const char* item : kHelpList) {
        p.setFont(bodyFont(14, true));
        p.setPen(copper::dark);
        // Right-aligned in 22 units, so the full stops line up; the text starts at 28, which
        // leaves a gap of 6.
        p.drawText(QRectF(left, y, 22, 20), Qt::AlignRight | Qt::AlignTop, QString::number(number++) + ".");
        p.setFont(bodyFont(14));
        p.setPen(paper::ink);
        // The next item starts 8 units below wherever this one's wrapped text ended.
        y = paragraph(p, left + 28, y, column - 28, item) + 8;
    }
}

void note(QPainter& p)
{
    // The box has a fixed height and is drawn before the text, so longer notes would not make it
    // grow.
    const QRectF box(352, 356, 300, 130);
    p.setPen(QPen(QColor(120, 70, 25, 110), 1));
    p.setBrush(QColor(255, 250, 238, 120));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(paper::ink);
    p.setFont(bodyFont(14, false, true));
    double y = box.top() + 2;
    for (const char* line : kHelpNote) y = paragraph(p, box.left() + 12, y + 8, box.width() - 24, line);
    p.setPen(paper::faded);
    paragraph(p, box.left() + 12, y + 8, box.width() - 24, kHelpClosing);
}

void coinWithHints(QPainter& p)
{
    paintCoin(p, QRectF(30, 352, 140, 140));
    p.setFont(bodyFont(14, false, true));
    p.setPen(paper::ink);
    paragraph(p, 200, 356, 140, kHelpWheel);
    // The coin's centre is (100, 422) and its disc has a radius of 0.49 * 140 = 68.6, which is
    // just how far this tip lies from it. Move the coin and both arrows must move too.
    arrow(p, QPointF(210, 396), QPointF(190, 410), QPointF(165, 400));
    paragraph(p, 200, 432, 140, kHelpMenu);
    arrow(p, QPointF(210, 470), QPointF(185, 478), QPointF(160, 460));
}

void refreshCallout(QPainter& p)
{
    const QRectF tag(136, 308, 196, 28);
    QPainterPath shape;
    shape.addRoundedRect(tag, 6, 6);
    copper::raise(p, shape, 1.5);
    p.setPen(copper::shine);
    p.setFont(bodyFont(14, true));
    p.drawText(tag, Qt::AlignCenter, kHelpRefresh);
    // Starts on the tag and ends at (114, 296), just under the sketch, whose lower edge is at 292.
    arrow(p, QPointF(tag.left() + 14, tag.top() + 2), QPointF(tag.left() - 10, tag.top() - 4),
          QPointF(tag.left() - 22, tag.top() - 12));
}

} // namespace

QImage helpPicture()
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QPainterPath sheet;
    sheet.addRect(QRectF(0, 0, width, height));
    paper::paintSheet(p, sheet);
    p.setPen(QPen(paper::faded, 1.2));
    // Without this the two frame rectangles would be filled with whatever brush is current and
    // could cover the paper.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9.5, 9.5, width - 19, height - 19));
    p.drawRect(QRectF(13.5, 13.5, width - 27, height - 27));

    title(p);
    paintPrefsSketch(p, QRectF(26, 78, 312, 214));
    refreshCallout(p);
    coinWithHints(p);
    characteristics(p);
    note(p);
    return image;
}

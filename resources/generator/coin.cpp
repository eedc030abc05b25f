/*
 * Paints the copper coin as a stack of layers on one painter, all in the same 1000-unit square,
 * which paintCoin maps onto the caller's box. The order runs from the outside in and from the
 * bottom up: milled edge, rim, field, beads, legend, sprig and last the sheen. Each layer covers
 * part of the one before, so moving a call changes what stays visible. Gradients and offsets agree
 * on a light from the upper left, and the relief parts get theirs from copper::raise and
 * copper::sink.
 */
#include "coin.h"

#include "copper.h"
#include "fonts.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The coin is laid out on a 1000-unit square; these radii are its rings.
constexpr QPointF centre{500, 500};
// The radii must keep shrinking in this order. The beads, 5.5 units in radius, reach from 376.5 to
// 387.5 and so clear the rim's inner edge at 405.
constexpr double edgeRadius = 490;
constexpr double rimRadius = 462;
constexpr double fieldRadius = 405;
constexpr double beadRadius = 382;
// The y axis points down, so -135 degrees is up and to the left. lit gives 1 there, 0.5 at right
// angles to it and 0 at the lower right.
constexpr double lightAngle = -3 * std::numbers::pi / 4; // from the upper left

QPainterPath circle(double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The band of the given width along the circle of the given radius: filled rather than
// stroked, so that an SVG drawing keeps its gradient.
QPainterPath ring(double radius, double width)
{
    return circle(radius + width / 2).subtracted(circle(radius - width / 2));
}

// How much a surface facing direction angle catches the light, 0 to 1.
double lit(double angle) { return 0.5 + 0.5 * std::cos(angle - lightAngle); }

// The result is opaque whatever alpha a and b have, and t has to stay within 0 to 1.
QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void paintMilledEdge(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(copper::deep);
    p.drawPath(circle(edgeRadius));

    // A step is 360 / 220, about 1.64 degrees, of which the reed fills 55 percent; the deep disc
    // shows through the rest as the groove. Reeds start at 460, two units under the rim that is
    // painted later, so no gap opens between them, and stop at 487 to leave a dark outline.
    constexpr int reeds = 220;
    for (int i = 0; i < reeds; ++i) {
        const double a0 = 2 * std::numbers::pi * i / reeds;
        const double a1 = a0 + 2 * std::numbers::pi / reeds * 0.55;
        const double am = (a0 + a1) / 2;
        QPainterPath reed;
        reed.moveTo(centre + QPointF(std::cos(a0), std::sin(a0)) * (rimRadius - 2));
        reed.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * (edgeRadius - 3));
        reed.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * (edgeRadius - 3));
        reed.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * (rimRadius - 2));
        reed.closeSubpath();
        p.setBrush(blend(copper::dark, copper::shine, lit(am) * 0.85));
        p.drawPath(reed);
    }
}

void paintRim(QPainter& p)
{
    // On the diagonal the rim reaches 462 * 0.707, about 327 units from the centre, so it runs
    // from 173 to 827 and the gradient's ends lie just outside it.
    QLinearGradient face(QPointF(150, 150), QPointF(850, 850));
    face.setColorAt(0, copper::shine);
    face.setColorAt(0.35, copper::light);
    face.setColorAt(0.7, copper::mid);
    face.setColorAt(1, copper::dark);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(circle(rimRadius).subtracted(circle(fieldRadius)));

    // A thin bevel on each side of the rim catches the light opposite to the other.
    QLinearGradient bevel(QPointF(150, 150), QPointF(850, 850));
    bevel.setColorAt(0, QColor(255, 240, 220, 200));
    bevel.setColorAt(0.5, QColor(255, 240, 220, 0));
    bevel.setColorAt(0.5, QColor(50, 20, 5, 0));
    bevel.setColorAt(1, QColor(50, 20, 5, 170));
    p.setBrush(bevel);
    // Covers 456.5 to 461.5, just inside the rim's outer edge; the inner bevel below covers 405 to
    // 411.
    p.drawPath(ring(rimRadius - 3, 5));
    QLinearGradient inner(QPointF(150, 150), QPointF(850, 850));
    inner.setColorAt(0, QColor(50, 20, 5, 190));
    inner.setColorAt(0.5, QColor(50, 20, 5, 0));
    inner.setColorAt(0.5, QColor(255, 240, 220, 0));
    inner.setColorAt(1, QColor(255, 240, 220, 200));
    p.setBrush(inner);
    p.drawPath(ring(fieldRadius + 3, 6));
}

void paintField(QPainter& p)
{
    // The bright spot sits off centre, towards the light. The field's far edge at the lower right
    // is about 511 units from it, beyond the gradient's radius of about 466, and stays plain dark.
    QRadialGradient field(QPointF(430, 420), fieldRadius * 1.15);
    field.setColorAt(0, copper::light);
    field.setColorAt(0.6, copper::mid);
    field.setColorAt(1, copper::dark);
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawPath(circle(fieldRadius));

    // Faint lathe marks: the field catches the light in broad sectors, as turned metal does.
    QConicalGradient turned(centre, 45);
    // Stops 0 and 8 are both even and get the same dark tint, so the sweep closes without a seam.
    // An odd count of steps would leave a hard line at 45 degrees.
    for (int i = 0; i <= 8; ++i) turned.setColorAt(i / 8.0, i % 2 ? QColor(255, 225, 190, 38) : QColor(60, 20, 5, 30));
    p.setBrush(turned);
    p.drawPath(circle(fieldRadius));

    // The raised rim throws its shadow into the field's upper left.
    p.save();
    p.setClipPath(circle(fieldRadius));
    p.setBrush(QColor(40, 15, 5, 110));
    p.drawPath(circle(fieldRadius).subtracted(circle(fieldRadius).translated(14, 14)));
    p.restore();
}

void paintBeads(QPainter& p)
{
    constexpr int beads = 90;
    QPainterPath row;
    for (int i = 0; i < beads; ++i) {
        const double a = 2 * std::numbers::pi * i / beads;
        row.addEllipse(centre + QPointF(std::cos(a), std::sin(a)) * beadRadius, 5.5, 5.5);
    }
    // All beads go into one path because raise spreads its gradient over the bounds of the path it
    // gets. The row thus darkens as a whole from upper left to lower right, where beads raised
    // singly would all look alike.
    copper::raise(p, row, 2.5);
}

void paintLegend(QPainter& p)
{
    QFont font(serifFamily(), 1);
    font.setPixelSize(62);
    font.setBold(true);
    QPainterPath legend = copper::arcText("COPPERKIN", font, centre, 300, true, 9);
    legend.addPath(copper::arcText("ONE KIN", font, centre, 300, false, 12));

    // Two small lozenges divide the legend at the sides.
    for (const double x : {centre.x() - 330, centre.x() + 330}) {
        QPainterPath lozenge;
        lozenge.moveTo(x, centre.y() - 22);
        lozenge.lineTo(x + 13, centre.y());
        lozenge.lineTo(x, centre.y() + 22);
        lozenge.lineTo(x - 13, centre.y());
        lozenge.closeSubpath();
        legend.addPath(lozenge);
    }
    copper::raise(p, legend, 4);
}

// A leaf with its base at the origin pointing up, length long and half-width wide.
QPainterPath leaf(double length, double wide)
{
    // The control points pull the sides out, but the curve itself gets only about three quarters
    // of wide from the axis: halfway along, 0.375 * (1.1 + 0.9) = 0.75.
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(wide * 1.1, -length * 0.2, wide * 0.9, -length * 0.7, 0, -length);
    path.cubicTo(-wide * 0.9, -length * 0.7, -wide * 1.1, -length * 0.2, 0, 0);
    return path;
}

QPainterPath leafVeins(double length, double wide)
{
    QPainterPath veins;
    veins.moveTo(0, -length * 0.04);
    veins.quadTo(wide * 0.05, -length * 0.5, 0, -length * 0.9);
    for (const double at : {0.28, 0.46, 0.64}) {
        for (const double side : {-1.0, 1.0}) {
            veins.moveTo(0, -length * at);
            veins.quadTo(side * wide * 0.35, -length * (at + 0.06), side * wide * 0.62, -length * (at + 0.16));
        }
    }
    // sink fills its path and draws no pen line, so the veins have to be turned into outlines
    // first.
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(veins);
}

void paintSprig(QPainter& p)
{
    QPainterPath stemLine;
    stemLine.moveTo(488, 705);
    stemLine.cubicTo(470, 620, 520, 520, 500, 420);
    QPainterPathStroker stroker;
    stroker.setWidth(18);
    stroker.setCapStyle(Qt::RoundCap);
    copper::raise(p, stroker.createStroke(stemLine), 5);

    struct Placement {
        QPointF base;
        double degrees;
        double length;
        double wide;
    };
    const Placement leaves[] = {
        {{484, 640}, -62, 175, 62}, {{497, 575}, 58, 185, 64}, {{492, 500}, -38, 165, 58},
        {{505, 455}, 34, 160, 56},  {{500, 425}, 2, 205, 70},
    };
    for (const auto& l : leaves) {
        // Turns the leaf about its base, then moves the base to its place; positive degrees lean
        // right. The path is mapped instead of the painter, since a turned painter would also turn
        // the shadow and glint that raise offsets, and each leaf would seem lit from elsewhere.
        QTransform t;
        t.translate(l.base.x(), l.base.y());
        t.rotate(l.degrees);
        copper::raise(p, t.map(leaf(l.length, l.wide)), 6);
        copper::sink(p, t.map(leafVeins(l.length, l.wide)), 2.5);
    }

    // Three berries at the foot of the sprig, the "kin" of the legend.
    QPainterPath berries;
    // The closest two centres are about 46 units apart, more than two radii (42). Berries that
    // overlapped in this one path would show a hole there under the default odd-even fill.
    for (const QPointF at : {QPointF(440, 700), QPointF(470, 735), QPointF(420, 742)}) berries.addEllipse(at, 21, 21);
    copper::raise(p, berries, 5);
}

void paintSheen(QPainter& p)
{
    p.save();
    p.setClipPath(circle(edgeRadius));
    // Both gradients end at alpha 0, so nothing changes beyond their radius. Being last, they tint
    // the relief along with the metal beneath it.
    QRadialGradient sheen(QPointF(330, 290), 430);
    sheen.setColorAt(0, QColor(255, 232, 190, 80));
    sheen.setColorAt(0.5, QColor(255, 225, 180, 22));
    sheen.setColorAt(1, QColor(255, 225, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(circle(edgeRadius));
    QRadialGradient shade(QPointF(760, 780), 420);
    shade.setColorAt(0, QColor(30, 10, 0, 70));
    shade.setColorAt(1, QColor(30, 10, 0, 0));
    p.setBrush(shade);
    p.drawPath(circle(edgeRadius));
    p.restore();
}

} // namespace

// A box that is not square stretches the coin into an ellipse. The save and restore give the
// caller back its transform, brush and render hints.
void paintCoin(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 1000, box.height() / 1000);
    paintMilledEdge(p);
    paintRim(p);
    paintField(p);
    paintBeads(p);
    paintLegend(p);
    paintSprig(p);
    paintSheen(p);
    p.restore();
}

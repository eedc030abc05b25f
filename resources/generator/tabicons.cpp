/*
 * Draws each tab icon from a shape function and one shared painting routine. The shape functions
 * return a single filled path on the 100-unit square; drawIcon scales the painter to the wanted
 * pixels, paints the tile and then the pictogram over it. Parts are joined with united and holes
 * cut with subtracted, so the fill, edge and shadow treat each pictogram as one piece. The table
 * pairs file prefixes with instances of drawIcon.
 */
#include "tabicons.h"

#include "copper.h"
#include "fonts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace {

// Every pictogram is laid out on a 100-unit square with a margin of about 10.
constexpr double unit = 100;

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath rect(double x, double y, double w, double h, double radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// A line drawing turned into a shape of its own, so it takes the same fill as the rest.
QPainterPath stroked(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Merges overlapping parts of the stroke, whose inner outlines would otherwise show when the
    // edge is drawn.
    return stroker.createStroke(line).simplified();
}

QPainterPath gear()
{
    constexpr QPointF centre{50, 50};
    constexpr int teeth = 8;
    QPainterPath wheel = circle(centre, 29);
    for (int i = 0; i < teeth; ++i) {
        // Laid out round the origin, reaching from 41 to 25 out; the wheel's radius is 29, so the
        // tooth's foot overlaps it and the union leaves no gap.
        QPainterPath tooth = rect(-7, -41, 14, 16, 2.5);
        QTransform turn;
        // The transform's last step applies to points first: the tooth turns about the origin,
        // then moves to the centre.
        turn.translate(centre.x(), centre.y());
        turn.rotate(360.0 * i / teeth);
        wheel = wheel.united(turn.map(tooth));
    }
    // Cut after the teeth are joined, leaving a hole through which the tile shows.
    return wheel.subtracted(circle(centre, 12));
}

QPainterPath wrench()
{
    // Laid out upright along the diagonal's length, then turned so the head points to
    // the upper right.
    const QPainterPath head = circle({50, 24}, 22);
    const QPainterPath jaw = rect(41, -2, 18, 28, 2);
    const QPainterPath handle = rect(41, 34, 18, 66, 9);
    // The hole near the handle's end has to be cut after the union, as the handle would fill it
    // again.
    const QPainterPath tool = head.subtracted(jaw).united(handle).subtracted(circle({50, 89}, 4));
    QTransform turn;
    turn.translate(50, 50);
    turn.rotate(45);
    // Applied first, this brings (50, 54) to the origin. A point at the head's top, (50, 2), then
    // ends near (87, 13), the upper right.
    turn.translate(-50, -54);
    return turn.map(tool).simplified();
}

QPainterPath letterA()
{
    QFont font(serifFamily());
    font.setBold(true);
    font.setPixelSize(86);
    QPainterPath glyph;
    glyph.addText(0, 0, font, "A");
    const QRectF box = glyph.boundingRect();
    // Centred by the outline's own box, since text is placed by its baseline and side bearings,
    // which would leave the letter off centre.
    return glyph.translated(50 - box.center().x(), 50 - box.center().y());
}

QPainterPath speaker()
{
    QPainterPath cone;
    cone.moveTo(8, 36);
    cone.lineTo(25, 36);
    cone.lineTo(46, 15);
    cone.lineTo(46, 85);
    cone.lineTo(25, 64);
    cone.lineTo(8, 64);
    cone.closeSubpath();

    QPainterPath waves;
    for (const double radius : {16.0, 32.0}) {
        const QRectF box(45 - radius, 50 - radius, 2 * radius, 2 * radius);
        // Starts each wave as its own subpath; arcTo alone would draw a line joining the two. The
        // arc runs clockwise from 45 degrees above the horizontal to 45 below.
        waves.arcMoveTo(box, 45);
        waves.arcTo(box, 45, -90);
    }
    return cone.united(stroked(waves, 7));
}

QPainterPath crosshair()
{
    QPainterPath ring = circle({50, 50}, 29).subtracted(circle({50, 50}, 22));
    QPainterPath ticks;
    // The ticks run from 39 to 18 units from the centre, crossing the ring (29 to 22) and stopping
    // short of the dot.
    for (const auto& [from, to] : {std::pair{QPointF(50, 11), QPointF(50, 32)},
                                   {QPointF(50, 68), QPointF(50, 89)},
                                   {QPointF(11, 50), QPointF(32, 50)},
                                   {QPointF(68, 50), QPointF(89, 50)}}) {
        ticks.moveTo(from);
        ticks.lineTo(to);
    }
    return ring.united(stroked(ticks, 7)).united(circle({50, 50}, 6.5));
}

QPainterPath codeBrackets()
{
    // Three separate strokes in one path: the left bracket, the right one and the slash between
    // them.
    QPainterPath marks;
    marks.moveTo(30, 28);
    marks.lineTo(10, 50);
    marks.lineTo(30, 72);
    marks.moveTo(70, 28);
    marks.lineTo(90, 50);
    marks.lineTo(70, 72);
    marks.moveTo(58, 20);
    marks.lineTo(42, 80);
    return stroked(marks, 9);
}

QPainterPath windowFrame()
{
    QPainterPath frame = rect(10, 16, 80, 68, 7).subtracted(rect(17, 35, 66, 42, 2));
    // Holes in the title strip, which spans 16 to 35, so 25.5 is its middle.
    for (const double x : {62.0, 73.0}) frame = frame.subtracted(circle({x, 25.5}, 3.5));
    return frame;
}

QPainterPath infoMark()
{
    QPainterPath letter = circle({50, 29}, 7.5).united(rect(43, 41, 14, 36, 3));
    // The dot and stem are holes, so the letter takes the tile's colour.
    return circle({50, 50}, 41).subtracted(letter);
}

// A tile in the panel colour; pressed, it is sunk a little, with a rim dark at the top
// and left and light at the bottom and right.
void paintTile(QPainter& p, const QColor& background, bool pressed)
{
    if (!pressed) {
        p.fillRect(QRectF(0, 0, unit, unit), background);
        return;
    }
    p.fillRect(QRectF(0, 0, unit, unit), background.darker(108));
    const double w = 3.5;
    p.setPen(QPen(background.darker(150), w));
    // Inset by half the pen's width so the whole rim stays inside the tile.
    p.drawPolyline(QPolygonF({QPointF(w / 2, unit - w / 2), QPointF(w / 2, w / 2), QPointF(unit - w / 2, w / 2)}));
    p.setPen(QPen(background.lighter(112), w));
    p.drawPolyline(
        QPolygonF({QPointF(unit - w / 2, w / 2), QPointF(unit - w / 2, unit - w / 2), QPointF(w / 2, unit - w / 2)}));
}

// The pictogram in copper lit from the upper left, with a thin dark edge; raised it casts
// a soft shadow, pressed it lies lower and flat, as a pushed button's face does.
void paintPictogram(QPainter& p, const QPainterPath& shape, bool pressed)
{
    const QPainterPath placed = pressed ? shape.translated(2.5, 2.5) : shape;
    p.setPen(Qt::NoPen);
    if (!pressed) {
        p.setBrush(QColor(40, 15, 5, 70));
        // Painted before the shape, which then covers all but the offset part.
        p.drawPath(shape.translated(3, 3.5));
    }
    // Fixed to the square rather than to the shape's box, so the light falls alike on all
    // pictograms.
    QLinearGradient face(QPointF(10, 10), QPointF(90, 90));
    face.setColorAt(0, pressed ? copper::light : copper::shine);
    face.setColorAt(0.4, pressed ? copper::mid : copper::light);
    face.setColorAt(1, pressed ? copper::deep : copper::dark);
    p.setBrush(face);
    p.setPen(QPen(copper::deep, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(placed);
}

// The shape is a template argument so that each instance is a plain function matching
// TabIcon::draw, which has no parameter for a shape.
template <QPainterPath (*shape)()>
QImage drawIcon(int pixels, const QColor& background, bool pressed)
{
    // A new QImage holds undefined pixels; paintTile covers the whole square before anything else
    // is drawn.
    QImage image(pixels, pixels, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At 40 pixels this is 0.4 pixels per unit; unit is a double, so the division isn't cut to 0.
    p.scale(pixels / unit, pixels / unit);
    paintTile(p, background, pressed);
    paintPictogram(p, shape(), pressed);
    return image;
}

} // namespace

const std::vector<TabIcon>& tabIcons()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TabIcon> icons{
        {"general", drawIcon<gear>},        {"config", drawIcon<wrench>},      {"font", drawIcon<letterA>},
        {"sounds", drawIcon<speaker>},      {"position", drawIcon<crosshair>}, {"development", drawIcon<codeBrackets>},
        {"windows", drawIcon<windowFrame>}, {"about", drawIcon<infoMark>},
    };
    return icons;
}

// Rounds to the nearest pixel: 730 / 15.0 is 48.67 and gives 49, where integer division would give
// 48.
int tabIconPixels(int size) { return static_cast<int>(std::lround(size / 15.0)); }

/*
 * Builds relief from plain filled paths: copies of a shape shifted along the light's diagonal,
 * with the face painted over them. Pictures pass finished outlines to raise, sink or plate, and
 * arcText makes such an outline out of lettering. The painting helpers save and restore the
 * painter, so a caller's pen and brush survive them.
 */
#include "copper.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace copper {

namespace {

QLinearGradient faceGradient(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

} // namespace

// The face goes last and hides all but a sliver of the two copies. At depth 5 the shadow shows 5
// units to the lower right and the glint 3 to the upper left.
void raise(QPainter& p, const QPainterPath& shape, double depth)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 15, 5, 140));
    p.drawPath(shape.translated(depth, depth));
    p.setBrush(QColor(255, 236, 210, 150));
    p.drawPath(shape.translated(-depth * 0.6, -depth * 0.6));
    p.setBrush(faceGradient(shape.boundingRect(), light, dark));
    p.drawPath(shape);
    p.restore();
}

void sink(QPainter& p, const QPainterPath& shape, double depth)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 210, 130));
    p.drawPath(shape.translated(depth * 0.7, depth * 0.7));
    p.setBrush(QColor(40, 15, 5, 170));
    p.drawPath(shape);
    p.restore();
}

QPainterPath arcText(const QString& text, const QFont& font, QPointF centre, double radius, bool top, double spacing)
{
    const QFontMetricsF metrics(font);
    double total = 0;
    for (const QChar c : text) total += metrics.horizontalAdvance(c) + spacing;
    // Spacing belongs between letters only, so the one counted after the last letter comes off
    // again; otherwise the text would sit off centre.
    total -= spacing;

    // Top text sits outside its baseline circle, bottom text inside, so both keep
    // their baseline towards the rim.
    const double baseline = top ? radius : radius + metrics.ascent() * 0.75;
    const double sweep = total / baseline;
    double angle = top ? -std::numbers::pi / 2 - sweep / 2 : std::numbers::pi / 2 + sweep / 2;
    const double direction = top ? 1 : -1;

    QPainterPath path;
    for (const QChar c : text) {
        const double advance = metrics.horizontalAdvance(c);
        const double middle = angle + direction * advance / 2 / baseline;
        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, QString(c));
        QTransform t;
        t.translate(centre.x() + baseline * std::cos(middle), centre.y() + baseline * std::sin(middle));
        // At the top middle is -pi/2 and at the bottom pi/2, so the turn is 0 in both places and
        // the letter stands upright. Each glyph is centred on the origin first, so it turns about
        // its own middle.
        t.rotateRadians(middle + direction * std::numbers::pi / 2);
        path.addPath(t.map(glyph));
        angle += direction * (advance + spacing) / baseline;
    }
    return path;
}

void plate(QPainter& p, const QRectF& rect, double radius)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(faceGradient(rect, light, dark));
    p.drawPath(shape);
    p.restore();
}

} // namespace copper

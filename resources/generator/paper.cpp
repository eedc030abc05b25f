/*
 * Paints the sheet in layers, all clipped to the shape: a diagonal gradient, short fibres, soft
 * round spots, then the browned edge. The painter's state is saved first and restored last, so the
 * clip doesn't reach the caller's later drawing.
 */
#include "paper.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

void paper::paintSheet(QPainter& p, const QPainterPath& shape)
{
    const QRectF r = shape.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);

    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0, QColor(0xf7, 0xea, 0xcc));
    ground.setColorAt(1, QColor(0xea, 0xd4, 0xa8));
    p.fillRect(r, ground);

    // Both loops below draw from this one sequence, so an extra call in the first also moves the
    // spots.
    QRandomGenerator random(20250611);
    const double area = r.width() * r.height();
    // Density goes by area: a 300 by 300 sheet gets 1000 fibres and 10 spots.
    for (int i = 0; i < int(area / 90); ++i) {
        const QPointF at(r.left() + random.bounded(r.width()), r.top() + random.bounded(r.height()));
        const double length = 2 + random.bounded(7.0);
        p.setPen(QPen(QColor(120, 80, 40, 10 + random.bounded(18)), 0.7));
        p.drawLine(at, at + QPointF(length, random.bounded(2.0) - 1));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < int(area / 9000); ++i) {
        const QPointF at(r.left() + random.bounded(r.width()), r.top() + random.bounded(r.height()));
        const double size = 3 + random.bounded(10.0);
        QRadialGradient spot(at, size);
        spot.setColorAt(0, QColor(150, 95, 40, 40));
        spot.setColorAt(1, QColor(150, 95, 40, 0));
        p.setBrush(spot);
        p.drawEllipse(at, size, size);
    }

    // Edges browned by handling: a band that fades inwards from the outline.
    for (int i = 0; i < 12; ++i) {
        p.setBrush(Qt::NoBrush);
        // Pens widen from 2 to 26.2 while alpha falls from 24 to 2, so the strokes overlap most at
        // the outline. The clip hides their outer halves.
        p.setPen(QPen(QColor(120, 70, 25, 24 - i * 2), 2.0 + i * 2.2));
        p.drawPath(shape);
    }
    p.restore();
}

#pragma once
// The copper palette and the relief helpers every picture of the program shares,
// so the coin, the About card and the help sheet read as one set.

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;
class QRectF;

namespace copper {

inline const QColor shine{0xff, 0xd6, 0xa8};
inline const QColor light{0xe2, 0x8c, 0x54};
inline const QColor mid{0xb8, 0x62, 0x34};
inline const QColor dark{0x78, 0x38, 0x1a};
inline const QColor deep{0x42, 0x1c, 0x0a};

// Raises shape from the surface: a shadow towards the lower right, a glint towards the
// upper left, then the face lit from the upper left. depth is in painter units.
void raise(QPainter& p, const QPainterPath& shape, double depth);

// Sinks shape into the surface: the mirror image of raise, as for an engraved line.
void sink(QPainter& p, const QPainterPath& shape, double depth);

// Text laid out along a circle centred on centre, reading clockwise when top is true
// (letters upright at the top) and anticlockwise otherwise (upright at the bottom).
QPainterPath arcText(const QString& text, const QFont& font, QPointF centre, double radius, bool top,
                     double spacing = 0);

// A flat copper face filling rect's rounded shape, lit from the upper left.
void plate(QPainter& p, const QRectF& rect, double radius);

} // namespace copper

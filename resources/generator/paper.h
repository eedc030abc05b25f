#pragma once
// Old paper and ink, for the About card and the help sheet.

#include <QColor>

class QPainter;
class QPainterPath;

namespace paper {

inline const QColor ink{0x3b, 0x24, 0x12};
inline const QColor faded{0x6e, 0x4b, 0x2c};

// Fills shape with aged paper: a warm ground, fibres and foxing spots from a fixed seed
// (so every build draws the same sheet), and edges darkened by handling.
void paintSheet(QPainter& p, const QPainterPath& shape);

} // namespace paper

#pragma once

class QPainter;
class QRectF;

// Draws the copper coin into the square box, lit from the upper left. Everything it
// paints lies inside the circle the box encloses.
void paintCoin(QPainter& p, const QRectF& box);

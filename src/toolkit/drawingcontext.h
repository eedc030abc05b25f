#pragma once
// The drawing context a widget paints with: a 2D context with a transform stack,
// pictures from the image list drawn at an alpha, and boxed text. It notes which
// device pixels it drew on, so the window knows where it may take the mouse.
#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QString>

namespace copperkin::toolkit {

class ImageList;

// Text alignment codes of drawText. Left and Right keep to the top of the box;
// Centre puts the text in the middle of the box both ways, and the blanks at
// either end of a centred text take no room.
namespace TextAlign {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Centre = 2;
} // namespace TextAlign

class DrawingContext {
public:
    // surface: the part of the widget that can be seen; text boxes end at its edges.
    DrawingContext(QPainter& painter, ImageList& images, const QRectF& surface = {})
        : painter_(painter), images_(images), surface_(surface)
    {
    }

    void save() { painter_.save(); }
    void restore() { painter_.restore(); }
    void translate(double x, double y) { painter_.translate(x, y); }
    void scale(double sx, double sy) { painter_.scale(sx, sy); }

    // Draws the picture held under key into the box at the given alpha (0 to 1);
    // a width and height of 0 draw it at its own size.
    void renderImage(const QString& key, double x, double y, double width, double height, double alpha);

    // Draws text into a box with an alignment code, wrapping words when asked. The
    // box is cut to the visible surface first, so text is laid out where it can be seen.
    void drawText(double x, double y, double width, double height, const QString& text, int alignment, bool wordWrap,
                  double alpha);

    void setFont(const QFont& font, const QColor& colour);
    QPainter& painter() { return painter_; }

    // The device pixels drawn on so far: the visible pixels of pictures, the boxes of texts and fills.
    const QRegion& paintedRegion() const { return painted_; }
    void notePainted(const QRegion& deviceRegion) { painted_ += deviceRegion; }

private:
    qreal deviceRatio() const;

    QPainter& painter_;
    ImageList& images_;
    QRegion painted_;
    QRectF surface_;
};

} // namespace copperkin::toolkit

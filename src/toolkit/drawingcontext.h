#pragma once
// The drawing context a widget paints with: a 2D context with a transform stack,
// pictures from the image list drawn at an alpha, and boxed text.
#include <QFont>
#include <QPainter>
#include <QString>

namespace copperkin::toolkit {

class ImageList;

// Text alignment codes of drawText.
namespace TextAlign {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Centre = 2;
} // namespace TextAlign

class DrawingContext {
public:
    DrawingContext(QPainter& painter, ImageList& images) : painter_(painter), images_(images) {}

    void save() { painter_.save(); }
    void restore() { painter_.restore(); }
    void translate(double x, double y) { painter_.translate(x, y); }
    void scale(double sx, double sy) { painter_.scale(sx, sy); }

    // Draws the picture held under key into the box at the given alpha (0 to 1);
    // a width and height of 0 draw it at its own size.
    void renderImage(const QString& key, double x, double y, double width, double height, double alpha);

    // Draws text into a box with an alignment code, wrapping words when asked.
    void drawText(double x, double y, double width, double height, const QString& text, int alignment,
                  bool wordWrap, double alpha);

    void setFont(const QFont& font, const QColor& colour);
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    ImageList& images_;
};

} // namespace copperkin::toolkit

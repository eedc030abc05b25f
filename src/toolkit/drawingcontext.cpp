#include "toolkit/drawingcontext.h"

#include "toolkit/imagelist.h"

#include <QPaintDevice>

namespace copperkin::toolkit {

void DrawingContext::renderImage(const QString& key, double x, double y, double width, double height,
                                 double alpha)
{
    const QImage original = images_.image(key);
    if (original.isNull() || alpha <= 0) return;
    if (width == 0 && height == 0) {
        width = original.width();
        height = original.height();
    }
    const QTransform transform = painter_.worldTransform();
    const QRectF target = transform.mapRect(QRectF(x, y, width, height));
    const qreal ratio = painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0;

    painter_.save();
    painter_.setOpacity(painter_.opacity() * std::min(alpha, 1.0));
    if (transform.type() <= QTransform::TxScale) {
        // Blit a copy scaled once to the device size instead of scaling every frame.
        const QSize deviceSize = (target.size() * ratio).toSize();
        QImage copy = images_.scaled(key, deviceSize);
        copy.setDevicePixelRatio(ratio);
        painter_.resetTransform();
        painter_.drawImage(target.topLeft(), copy);
    } else {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(QRectF(x, y, width, height), original);
    }
    painter_.restore();
}

void DrawingContext::drawText(double x, double y, double width, double height, const QString& text, int alignment,
                              bool wordWrap, double alpha)
{
    if (alpha <= 0) return;
    int flags = alignment == TextAlign::Centre ? Qt::AlignHCenter
        : alignment == TextAlign::Right        ? Qt::AlignRight
                                               : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (wordWrap) flags |= Qt::TextWordWrap;
    painter_.save();
    painter_.setOpacity(painter_.opacity() * std::min(alpha, 1.0));
    painter_.drawText(QRectF(x, y, width, std::max(height, 0.0)), flags, text);
    painter_.restore();
}

void DrawingContext::setFont(const QFont& font, const QColor& colour)
{
    painter_.setFont(font);
    painter_.setPen(colour);
}

} // namespace copperkin::toolkit

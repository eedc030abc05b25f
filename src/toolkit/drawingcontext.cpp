/*
 * Draws pictures and text through a QPainter and adds the device pixels each call covers to one
 * painted region. A picture under a plain move or scale is blitted from a copy the image list
 * holds at device size; under a turn or shear it is decoded at full size and resampled. The
 * painter's state is saved and restored around both kinds of drawing.
 */
#include "toolkit/drawingcontext.h"

#include "toolkit/imagelist.h"

#include <QPaintDevice>

namespace copperkin::toolkit {

void DrawingContext::renderImage(const QString& key, double x, double y, double width, double height, double alpha)
{
    if (alpha <= 0) return;
    const QSize natural = images_.size(key);
    if (natural.isEmpty()) return;
    if (width == 0 && height == 0) {
        width = natural.width();
        height = natural.height();
    }
    const QTransform transform = painter_.worldTransform();
    const QRectF target = transform.mapRect(QRectF(x, y, width, height));
    const qreal ratio = deviceRatio();

    painter_.save();
    // Alpha multiplies the opacity already set: 0.5 within 0.5 draws at 0.25, and anything above 1
    // counts as 1.
    painter_.setOpacity(painter_.opacity() * std::min(alpha, 1.0));
    if (transform.type() <= QTransform::TxScale) {
        // Blit a copy scaled once to the device size instead of scaling every frame,
        // on whole device pixels so that no resampling blurs it.
        const QSize deviceSize = (target.size() * ratio).toSize();
        const QPoint deviceCorner = (target.topLeft() * ratio).toPoint();
        QImage copy = images_.scaled(key, deviceSize);
        copy.setDevicePixelRatio(ratio);
        // target already holds the transform, so it must not apply again. With a scale of 0.5 and
        // a ratio of 2, a 100 by 100 box at (10, 10) becomes a 100-pixel copy at device (10, 10),
        // drawn at (5, 5).
        painter_.resetTransform();
        painter_.drawImage(QPointF(deviceCorner) / ratio, copy);
        notePainted(images_.scaledVisibleRegion(key, deviceSize).translated(deviceCorner));
    } else {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(QRectF(x, y, width, height), images_.image(key));
        // The bounding box of the turned picture, transparent corners included.
        notePainted(QRegion(QTransform::fromScale(ratio, ratio).mapRect(target).toAlignedRect()));
    }
    painter_.restore();
}

qreal DrawingContext::deviceRatio() const { return painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0; }

void DrawingContext::drawText(double x, double y, double width, double height, const QString& text, int alignment,
                              bool wordWrap, double alpha)
{
    if (alpha <= 0) return;
    QRectF box(x, y, width, std::max(height, 0.0));
    // A null surface leaves the box uncut.
    if (!surface_.isNull()) box &= surface_;
    if (box.isEmpty()) return;
    const bool centred = alignment == TextAlign::Centre;
    int flags = centred                         ? Qt::AlignCenter
                : alignment == TextAlign::Right ? Qt::AlignRight | Qt::AlignTop
                                                : Qt::AlignLeft | Qt::AlignTop;
    if (wordWrap) flags |= Qt::TextWordWrap;
    painter_.save();
    painter_.setOpacity(painter_.opacity() * std::min(alpha, 1.0));
    painter_.drawText(box, flags, centred ? text.trimmed() : text);
    const qreal ratio = deviceRatio();
    notePainted(
        QRegion((painter_.worldTransform() * QTransform::fromScale(ratio, ratio)).mapRect(box).toAlignedRect()));
    painter_.restore();
}

void DrawingContext::setFont(const QFont& font, const QColor& colour)
{
    painter_.setFont(font);
    painter_.setPen(colour);
}

} // namespace copperkin::toolkit

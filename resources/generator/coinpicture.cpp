#include "coin.h"
#include "pictures.h"

#include <QPainter>

QImage coinPicture()
{
    // The program draws the coin 570 units wide at zoom up to 1.2; twice that covers the
    // largest zoom on a 2x display without ever enlarging the picture.
    constexpr int side = 570 * 12 / 10 * 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintCoin(p, QRectF(0, 0, side, side));
    return image;
}

// The image list decodes a picture straight at the size it is drawn: its pixels must be
// those of the picture scaled smoothly, at every size.
#include "support/temp_home.h"
#include "toolkit/imagelist.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace copperkin::toolkit {
namespace {

// A round picture with a soft edge and fine stripes inside, so that premultiplying,
// the scaling's filter and the size all show in the pixels.
QImage roundPicture()
{
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient stripes(0, 0, 3, 0);
    stripes.setSpread(QGradient::RepeatSpread);
    stripes.setColorAt(0, QColor(184, 115, 51));
    stripes.setColorAt(1, QColor(90, 40, 10));
    painter.setBrush(stripes);
    painter.setPen(QPen(QColor(40, 20, 5, 160), 9));
    painter.drawEllipse(QRectF(9.5, 9.5, 221, 221));
    return image;
}

struct Differences {
    int largestAlpha = 0;
    int largestColour = 0;
    double meanColour = 0;
};

Differences differences(const QImage& a, const QImage& b)
{
    Differences found;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            found.largestAlpha = std::max(found.largestAlpha, std::abs(qAlpha(lineA[x]) - qAlpha(lineB[x])));
            for (const int colour : {std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                     std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                     std::abs(qBlue(lineA[x]) - qBlue(lineB[x]))}) {
                found.largestColour = std::max(found.largestColour, colour);
                sum += colour;
            }
        }
    }
    found.meanColour = sum / (3.0 * a.width() * a.height());
    return found;
}

TEST(ImageList, APictureDrawnAtAnySizeHasTheSmoothlyScaledPixels)
{
    const testing::TempHome home;
    const QString path = QString::fromStdString(home.path()) + QStringLiteral("/coin.png");
    const QImage picture = roundPicture();
    ASSERT_TRUE(picture.save(path));
    ImageList list;
    list.add(QStringLiteral("coin"), path);
    EXPECT_EQ(list.size(QStringLiteral("coin")), picture.size());

    for (const QSize size : {QSize(25, 25), QSize(61, 61), QSize(143, 97), QSize(240, 240), QSize(300, 300)}) {
        const QImage drawn = list.scaled(QStringLiteral("coin"), size);
        ASSERT_EQ(drawn.size(), size);
        ASSERT_EQ(drawn.format(), QImage::Format_ARGB32_Premultiplied) << size.width();
        const Differences found =
            differences(drawn, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const std::string what = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_LE(found.largestAlpha, 2) << what;
        // The reader averages colours before their alpha: the soft edge comes out a little
        // darker than smooth scaling makes it, and nothing else differs.
        EXPECT_LE(found.largestColour, 12) << what;
        EXPECT_LE(found.meanColour, 1.0) << what;
    }
}

} // namespace
} // namespace copperkin::toolkit

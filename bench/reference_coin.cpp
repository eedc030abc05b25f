// The smallest Qt program that shows the coin as Copperkin does: the picture at a
// zoom, in a frameless window with a transparent background as large as the picture
// at that zoom (the picture's box reaches 585 x 597 units at zoom 1). The yardstick for
// Copperkin's start-up time, memory and repaint; with --stay it only shows the coin
// and keeps running, the floor for the figures taken from outside.
#include "figures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class Coin : public QWidget {
public:
    explicit Coin(const QString& picture) : picture_(picture)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        setAttribute(Qt::WA_TranslucentBackground);
        setZoom(0.25);
    }
    void setZoom(double zoom)
    {
        zoom_ = zoom;
        resize(QRectF(0, 0, 585 * zoom, 597 * zoom).toAlignedRect().size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(15 * zoom_, 27 * zoom_, 570 * zoom_, 570 * zoom_), picture_);
    }

private:
    QImage picture_;
    double zoom_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Coin coin(COPPERKIN_PROGRAM_DIR "/resources/images/Copperkin.png");
    coin.show();
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--stay")) return QApplication::exec();
    bench::waitForFirstPaint(coin);
    const double firstFrame = bench::msSinceLaunch();
    const long rss = bench::residentKb();
    // One wheel notch each way around zoom 1.2, as Ctrl+wheel does.
    const double repaint = bench::repaintMs(coin, 20, [&](int i) { coin.setZoom(i % 2 ? 1.18 : 1.2); });
    bench::print(firstFrame, rss, repaint);
    return 0;
}

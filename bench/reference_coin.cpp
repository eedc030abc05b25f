// The smallest Qt program that shows the coin as Copperkin does: the picture at a
// zoom, in a frameless window with a transparent background. The yardstick for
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
        resize(1200, 1200);
    }
    double zoom = 0.25;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(15 * zoom, 27 * zoom, 570 * zoom, 570 * zoom), picture_);
    }

private:
    QImage picture_;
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
    const double repaint = bench::repaintMs(coin, 20, [&](int i) { coin.zoom = i % 2 ? 1.18 : 1.2; });
    bench::print(firstFrame, rss, repaint);
    return 0;
}

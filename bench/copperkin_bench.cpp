// Copperkin started as its executable starts it, measured like the reference:
// time to the coin's first frame, resident memory, and the Ctrl+wheel repaint
// around zoom 1.2 (the settings folder is the driver's temporary one).
#include "figures.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "platform/qt/qt_services.h"
#include "startup/modmain.h"
#include "state/globals.h"
#include "toolkit/entry.h"
#include "toolkit/widgetbase.h"

#include <QApplication>
#include <QWheelEvent>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Copperkin"));
    QApplication::setQuitOnLastWindowClosed(false);
    copperkin::platform::installDefaultServices(QStringLiteral(COPPERKIN_PROGRAM_DIR));
    copperkin::setProgramFolder(COPPERKIN_PROGRAM_DIR);
    // The start-up returns instead of entering its loop; the loop below stands in for it.
    copperkin::Cairo()->widgetForms().setMessageLoopState(1);
    copperkin::Main("");

    copperkin::cwPlanet& planet = copperkin::coinWidget();
    QWidget& coin = planet.Widget();
    bench::waitForFirstPaint(coin);
    const double firstFrame = bench::msSinceLaunch();
    const long rss = bench::residentKb();

    planet.setZoomDirection("up");
    planet.setZoom(1.18);
    coin.repaint();
    // One notch up to 1.2, one back down, each handled as the wheel handles it and repainted.
    const double wheelStep = bench::repaintMs(coin, 20, [&](int i) {
        const QPointF at(100, 100);
        QWheelEvent wheel(at, coin.mapToGlobal(at), QPoint(), QPoint(0, i % 2 ? -120 : 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&coin, &wheel);
    });
    const double repaint = bench::repaintMs(coin, 20, [&](int i) { planet.setZoom(i % 2 ? 1.18 : 1.2); });
    bench::print(firstFrame, rss, repaint);
    std::printf("wheel_step_ms=%.3f zoom=%.2f\n", wheelStep, planet.Zoom());
    return 0;
}

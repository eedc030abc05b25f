/*
 * Converts window positions and sizes between pixels and twips, using one process-wide pair of
 * factors that every conversion reads at call time.
 */
#include "toolkit/twips.h"

namespace copperkin {
namespace {

constexpr int kTwipsAt96Dpi = 15;

struct TwipsPerPixel {
    int x = kTwipsAt96Dpi;
    int y = kTwipsAt96Dpi;
};

TwipsPerPixel& measured()
{
    static TwipsPerPixel twips;
    return twips;
}

} // namespace

// Each axis falls back to 15 on its own when its figure is zero or negative, which also keeps
// moveTwips from dividing by zero.
void setTwipsPerPixel(int x, int y) { measured() = {x > 0 ? x : kTwipsAt96Dpi, y > 0 ? y : kTwipsAt96Dpi}; }

int twipsPerPixelX() { return measured().x; }
int twipsPerPixelY() { return measured().y; }

int leftTwips(const QWidget& window) { return window.frameGeometry().x() * twipsPerPixelX(); }
int topTwips(const QWidget& window) { return window.frameGeometry().y() * twipsPerPixelY(); }
int widthTwips(const QWidget& window) { return window.frameGeometry().width() * twipsPerPixelX(); }
int heightTwips(const QWidget& window) { return window.frameGeometry().height() * twipsPerPixelY(); }

// Integer division drops part pixels: 1510 twips at 15 give 100.
void moveTwips(QWidget& window, int left, int top) { window.move(left / twipsPerPixelX(), top / twipsPerPixelY()); }

} // namespace copperkin

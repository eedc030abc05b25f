/*
 * Converts window positions and sizes between pixels and twips with the factors in the global
 * state, using 15 while a factor is zero or less.
 */
#include "placement/twips.h"

#include "state/globals.h"

namespace copperkin {
namespace {
constexpr int kTwipsAt96Dpi = 15;
} // namespace

int twipsPerPixelX()
{
    const int measured = globals().screenTwipsPerPixelX;
    return measured > 0 ? measured : kTwipsAt96Dpi;
}

int twipsPerPixelY()
{
    const int measured = globals().screenTwipsPerPixelY;
    return measured > 0 ? measured : kTwipsAt96Dpi;
}

int leftTwips(const QWidget& window) { return window.frameGeometry().x() * twipsPerPixelX(); }
int topTwips(const QWidget& window) { return window.frameGeometry().y() * twipsPerPixelY(); }
int widthTwips(const QWidget& window) { return window.frameGeometry().width() * twipsPerPixelX(); }
int heightTwips(const QWidget& window) { return window.frameGeometry().height() * twipsPerPixelY(); }

// Integer division drops any remainder: 1510 twips at 15 per pixel move the window to pixel 100.
void moveTwips(QWidget& window, int left, int top) { window.move(left / twipsPerPixelX(), top / twipsPerPixelY()); }

} // namespace copperkin

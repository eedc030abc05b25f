#pragma once
// The ordinary windows are placed in twips, as their rules are written; these
// convert with the measured twips per pixel (15, as at 96 DPI, before the first
// measurement).
#include <QWidget>

namespace copperkin {

// The screen measurement hands its figures over here.
void setTwipsPerPixel(int x, int y);

int twipsPerPixelX();
int twipsPerPixelY();

// A window's frame position and size in twips, and placing it by twips.
int leftTwips(const QWidget& window);
int topTwips(const QWidget& window);
int widthTwips(const QWidget& window);
int heightTwips(const QWidget& window);
void moveTwips(QWidget& window, int left, int top);

} // namespace copperkin

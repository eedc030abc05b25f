#pragma once
// The pictures the program shows, each drawn to its final size.

#include <QImage>

// The coin, square, on a fully transparent background.
QImage coinPicture();

// The version card of the About overlay.
QImage aboutPicture();

// The one-page help sheet.
QImage helpPicture();

#pragma once
// Where a top-level window takes the mouse. On X11 and Wayland a translucent window takes
// clicks on its transparent pixels as well, so the window gets an input shape (on Wayland
// its surface's input region); elsewhere (Windows' layered windows let clicks through
// where alpha is 0, and the offscreen platform has no mouse) nothing needs doing.
#include <QRegion>
#include <QWidget>

namespace copperkin::toolkit {

// deviceRegion: the window's own device pixels that take the mouse.
void setInputShape(QWidget& window, const QRegion& deviceRegion);

} // namespace copperkin::toolkit

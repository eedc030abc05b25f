#pragma once
// Screen size in pixels and twips, and the poll that notices a turned screen or a
// new resolution (the measurement itself is a step in coin/coin.h).

#include "platform/services.h"

#include <vector>

namespace copperkin {

// Every monitor as it is now, the primary among them.
std::vector<platform::ScreenArea> currentMonitors();

// Twips per pixel from the screen's logical DPI: 15 at 96 DPI.
double fTwipsPerPixelX();
double fTwipsPerPixelY();
// Every 2.5 s: re-measures the primary's pixel size and every monitor, and places the
// coin again after a change of either.
void rotationTimer_Timer();

} // namespace copperkin

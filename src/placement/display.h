#pragma once
// Screen size in pixels and twips, and the poll that notices a turned screen or a
// new resolution.

#include "platform/services.h"

#include <vector>

namespace copperkin {

// Every monitor as it is now, the primary among them.
std::vector<platform::ScreenArea> currentMonitors();

// Measures the screen: twips per pixel, size in pixels and twips.
void determineScreenDimensions();
// Twips per pixel from the screen's logical DPI: 15 at 96 DPI.
double fTwipsPerPixelX();
double fTwipsPerPixelY();
// Every 2.5 s: re-measures the primary's pixel size and every monitor, and places the
// coin again after a change of either.
void rotationTimer_Timer();

} // namespace copperkin

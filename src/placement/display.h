#pragma once
// Screen size in pixels and twips, and the poll that notices a turned screen or a
// new resolution.

namespace copperkin {

// Measures the screen: twips per pixel, size in pixels and twips.
void determineScreenDimensions();
// Twips per pixel from the screen's logical DPI: 15 at 96 DPI.
double fTwipsPerPixelX();
double fTwipsPerPixelY();
// Every 2.5 s: re-measures the pixel size and places the coin again after a change.
void rotationTimer_Timer();

} // namespace copperkin

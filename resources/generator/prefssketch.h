#pragma once

class QPainter;
class QRectF;

// A small drawing of the preferences window on its General tab, for the help sheet.
void paintPrefsSketch(QPainter& p, const QRectF& frame);

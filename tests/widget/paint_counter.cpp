/*
 * Runs pending events so that waiting repaints count, then returns and zeroes the tally.
 */
#include "paint_counter.h"

#include <QApplication>

namespace copperkin::testing {

int PaintCounter::paintsSinceLastCall()
{
    QApplication::processEvents();
    const int paints = paints_;
    paints_ = 0;
    return paints;
}

} // namespace copperkin::testing

/*
 * Wraps a QTimer and calls onTimer, if set, on each timeout. Enabling a timer that already runs
 * does not restart its interval.
 */
#include "toolkit/timer.h"

namespace copperkin::toolkit {

Timer::Timer(int intervalMs, bool enabled, QObject* parent) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void Timer::tick()
{
    if (onTimer) onTimer();
}

} // namespace copperkin::toolkit

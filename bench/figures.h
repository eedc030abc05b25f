#pragma once
// What both benchmark programs measure, the same way: the time since the driver
// launched the process, the resident memory, and how long a synchronous repaint takes.
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// Milliseconds since BENCH_LAUNCH_NS, the wall-clock time at which the driver started us.
inline double msSinceLaunch()
{
    const char* launch = std::getenv("BENCH_LAUNCH_NS");
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return launch ? static_cast<double>(now - std::stoll(launch)) / 1e6 : -1;
}

inline long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Runs the event loop until the widget has finished its first paint.
inline void waitForFirstPaint(QWidget& widget)
{
    struct Watcher : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            return false;
        }
    } watcher;
    widget.installEventFilter(&watcher);
    watcher.loop.exec();
    widget.removeEventFilter(&watcher);
}

// The mean time of a synchronous repaint after each change, in milliseconds.
template <typename Change>
double repaintMs(QWidget& widget, int rounds, Change change)
{
    double total = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        change(i);
        widget.repaint();
        total += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    return total / rounds;
}

inline void print(double firstFrameMs, long rssKb, double repaintMs)
{
    std::printf("first_frame_ms=%.1f rss_kb=%ld repaint_ms=%.3f\n", firstFrameMs, rssKb, repaintMs);
}

} // namespace bench

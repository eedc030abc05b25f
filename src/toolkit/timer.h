#pragma once
// A timer that raises its tick every interval while enabled, on the UI thread.
#include <QObject>
#include <QTimer>

#include <functional>

namespace copperkin::toolkit {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(int intervalMs, bool enabled, QObject* parent = nullptr);

    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return timer_.interval(); }
    void setInterval(int intervalMs) { timer_.setInterval(intervalMs); }

    // What a tick does; tests call tick() directly instead of waiting.
    std::function<void()> onTimer;
    void tick();

private:
    QTimer timer_;
};

} // namespace copperkin::toolkit

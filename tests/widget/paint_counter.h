#pragma once
// Counts the paint events a widget receives, to tell a repaint from none.
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace copperkin::testing {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    // Lets pending repaints happen and returns how many there were since the last call.
    int paintsSinceLastCall();

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

} // namespace copperkin::testing

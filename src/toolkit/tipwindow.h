#pragma once
// A small top-level window for help that pops up over everything: it never takes
// the focus nor activates, so it shows whichever window is active and leaves the
// user's typing where it was.
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace copperkin::toolkit {

class TipWindow : public QWidget {
public:
    TipWindow();

protected:
    // Where a tip may lie near a point on the screen: the usable area of its monitor.
    static QRect screenArea(QPoint globalPoint);
};

} // namespace copperkin::toolkit

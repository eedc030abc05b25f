#pragma once
// The toolkit's constructor object: timers, the root object, the display list.
#include "toolkit/root.h"
#include "toolkit/timer.h"

#include <QPoint>

#include <memory>
#include <vector>

namespace copperkin::toolkit {

class Constructor {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) const
    {
        return std::make_unique<Timer>(intervalMs, enabled);
    }

    Root& root() { return root_; }

    // The top-left corners of the displays, the primary display first.
    std::vector<QPoint> displays() const;

private:
    Root root_;
};

} // namespace copperkin::toolkit

#pragma once
// The program's windows as layer surfaces (wlr-layer-shell, through LayerShellQt), where
// the Wayland compositor offers them: each anchored to the top-left corner of the output
// its place lies on, with that place as its margins, on the bottom layer below the
// ordinary windows or the top layer above them, taking the keyboard when clicked. Such a
// surface has no taskbar button.
#include "platform/qt/wayland_pointer_travel.h"
#include "platform/services.h"

#include <QPoint>

class QWindow;

namespace copperkin::platform {

class LayerShellWindowManager : public WindowManager {
public:
    void setWindowLevel(WindowHandle window, int level) override;
    void setTaskbarButton(WindowHandle, bool) override {}
    std::optional<PointerTravel> pointerTravel() override;

    // Makes the window a layer surface, if it is not one yet, and puts it at a place on the
    // desktop. A window not shown yet goes to the output that holds the place; a shown one
    // stays on its output, the place taken against that output's corner.
    void place(QWindow& window, QPoint place);

private:
    WaylandPointerTravel travel_;
};

} // namespace copperkin::platform

#include "platform/qt/layer_shell_window_manager.h"

#include <LayerShellQt/Window>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace copperkin::platform {
namespace {

QWindow* programWindow(WindowHandle handle)
{
    for (QWindow* candidate : QGuiApplication::allWindows())
        if (candidate->handle() && candidate->winId() == handle) return candidate;
    return nullptr;
}

// The first call makes the window a layer surface: before it is shown, as LayerShellQt
// requires.
LayerShellQt::Window& layerOf(QWindow& window)
{
    const LayerShellQt::Window::Anchors topLeft{LayerShellQt::Window::AnchorTop, LayerShellQt::Window::AnchorLeft};
    LayerShellQt::Window& layer = *LayerShellQt::Window::get(&window);
    if (layer.anchors() != topLeft) {
        layer.setScope(QStringLiteral("copperkin"));
        layer.setAnchors(topLeft);
        // The margins count from the output's own corner, not from what panels leave of it.
        layer.setExclusiveZone(-1);
        // Keys reach it after a click on it (F5, the menu key), and it takes none otherwise.
        layer.setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
        layer.setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
    }
    return layer;
}

} // namespace

void LayerShellWindowManager::setWindowLevel(WindowHandle handle, int level)
{
    QWindow* window = programWindow(handle);
    if (!window) return;
    // A layer surface lies in its layer, never among the ordinary windows: the normal level
    // takes the bottom one, where a window the user works in covers the coin as it would
    // cover any window behind it, and the coin covers none of them.
    layerOf(*window).setLayer(level == WindowLevel::TopMost ? LayerShellQt::Window::LayerTop
                                                              : LayerShellQt::Window::LayerBottom);
}

std::optional<PointerTravel> LayerShellWindowManager::pointerTravel()
{
    const std::optional<QPointF> travelled = travel_.travelled();
    if (!travelled) return std::nullopt;
    return PointerTravel{travelled->x(), travelled->y()};
}

void LayerShellWindowManager::place(QWindow& window, QPoint place)
{
    LayerShellQt::Window& layer = layerOf(window);
    if (!window.isVisible())
        if (QScreen* screen = QGuiApplication::screenAt(place)) window.setScreen(screen);
    const QPoint corner = window.screen() ? window.screen()->geometry().topLeft() : QPoint();
    layer.setMargins(QMargins(place.x() - corner.x(), place.y() - corner.y(), 0, 0));
}

} // namespace copperkin::platform

#include "toolkit/inputshape.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

namespace copperkin::toolkit {

namespace {

// On Wayland a window's mask becomes its surface's input region; it does not clip what the
// window draws. The mask is in the window's own units, not device pixels.
void setWaylandInputRegion(QWindow& window, const QRegion& deviceRegion)
{
    const qreal ratio = window.devicePixelRatio();
    QRegion region;
    for (const QRect& rect : deviceRegion)
        region += QRectF(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio).toAlignedRect();
    window.setMask(region);
}

} // namespace

void setInputShape(QWidget& window, const QRegion& deviceRegion)
{
    if (!window.testAttribute(Qt::WA_WState_Created)) return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (QWindow* handle = window.windowHandle()) setWaylandInputRegion(*handle, deviceRegion);
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;

    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<std::size_t>(deviceRegion.rectCount()));
    for (const QRect& rect : deviceRegion)
        rects.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                         static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height())});
    // The bounding shape stays whole: only input is cut, so soft edges still show.
    xcb_shape_rectangles(x11->connection(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_YX_BANDED,
                         static_cast<xcb_window_t>(window.winId()), 0, 0, static_cast<uint32_t>(rects.size()),
                         rects.data());
    xcb_flush(x11->connection());
}

} // namespace copperkin::toolkit

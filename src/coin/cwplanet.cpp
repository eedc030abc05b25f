/*
 * Draws the coin and keeps its zoom, opacity and hidden state. A changed zoom passes through
 * setZoom, which limits it, resizes the widget's reach and asks for a repaint; painting then
 * scales the context by the same zoom. The wheel also stores the new size and announces it through
 * coinEvents().
 */
#include "coin/cwplanet.h"

#include "coin/coinevents.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/drawingcontext.h"
#include "toolkit/entry.h"

#include <QCursor>

namespace copperkin {
namespace {
constexpr const char* kModule = "Class Module cwplanet";
constexpr double kZoomPerLine = 0.02;
} // namespace

cwPlanet::cwPlanet() : WidgetClass(Cairo()->newWidgetBase())
{
    W->setColour(-1); // nothing but the picture shows
    W->setCreationFlag(true);
    reachToThePicture();
}

void cwPlanet::reachToThePicture()
{
    // The reach runs from the widget's origin to the picture's far corner, 585 by 597 units before
    // zoom, so at zoom 0.1 it is 58.5 by 59.7. It must be set again whenever zoom_ changes.
    if (W) W->setReach(QSizeF(kImageLeft + kImageSize, kImageTop + kImageSize) * zoom_);
}

void cwPlanet::setZoom(double zoom)
{
    guarded({"Zoom", kModule}, [&] {
        if (zoom == zoom_) return;
        // A request of 1.5 ends as 1.2, so callers that need the result read zoom_ afterwards.
        zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
        reachToThePicture();
        refresh();
    });
}

void cwPlanet::setZoomDirection(const std::string& direction)
{
    if (direction == zoomDirection_) return;
    zoomDirection_ = direction;
    refresh();
}

void cwPlanet::setOpacity(double opacity) { opacity_ = opacity; }

void cwPlanet::setHidden(bool hidden)
{
    guarded({"Hidden", kModule}, [&] {
        if (hidden == hidden_) return;
        hidden_ = hidden;
        // Hiding only makes the picture transparent. Showing it again takes the percentage from
        // the settings, so "80" gives 0.8.
        opacity_ = hidden ? 0.0 : Val(globals().opacity) / 100;
        refresh();
    });
}

QPoint cwPlanet::middleOnScreen() const
{
    if (!W) throw VbError::objectNotSet();
    // The unscaled middle is (300, 312); at zoom 0.5 that is (150, 156) within the widget.
    const QPointF middle = QPointF(kImageLeft + kImageSize / 2.0, kImageTop + kImageSize / 2.0) * zoom_;
    return W->mapToGlobal(middle).toPoint();
}

void cwPlanet::W_Paint(toolkit::DrawingContext& CC, double, double, double, double)
{
    guarded({"W_Paint", kModule}, [&] { Draw(CC, opacity_); });
}

void cwPlanet::Draw(toolkit::DrawingContext& CC, double mOpacity)
{
    guarded({"Draw", kModule}, [&] {
        CC.translate(0, 0);
        CC.scale(zoom_, zoom_);
        CC.save();
        CC.renderImage(QStringLiteral("planet"), kImageLeft, kImageTop, kImageSize, kImageSize, mOpacity);
        CC.restore();
    });
}

void cwPlanet::W_MouseWheel(int mouseKeys, int, int lineOffset, double, double)
{
    guarded({"W_MouseWheel", kModule}, [&] {
        if (isFlagSet(globals().ignoreMouse)) return;
        // An exact match: Ctrl together with another modifier does not resize.
        if (mouseKeys != toolkit::MouseKeys::Control) return;
        const double step = lineOffset * kZoomPerLine;
        // Three lines make a step of 0.06, so 0.5 becomes 0.56, or 0.44 when the direction is
        // "up".
        setZoom(zoomDirection_ == "up" ? zoom_ - step : zoom_ + step);
        // Read back from zoom_ after the limits have applied, so the stored percentage is the size
        // in use.
        globals().gaugeSize = CStr(zoom_ * 100);
        writeSetting("gaugeSize", globals().gaugeSize);
        if (const auto& changed = coinEvents().settingChanged) changed(&Settings::gaugeSize);
    });
}

void cwPlanet::W_MouseDown(int button, int, double, double)
{
    guarded({"W_MouseDown", kModule}, [&] {
        if (button == toolkit::MouseButton::Right && coinEvents().menuAskedFor)
            coinEvents().menuAskedFor(QCursor::pos());
    });
}

} // namespace copperkin

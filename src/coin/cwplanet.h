#pragma once
// The coin widget: draws the "planet" picture at its zoom and opacity, resizes
// with Ctrl and the wheel, and opens the menu on a right-click.
#include "toolkit/widgetclass.h"

#include <string>

namespace copperkin {

class cwPlanet : public toolkit::WidgetClass {
public:
    cwPlanet();

    double Zoom() const { return zoom_; }
    void setZoom(double zoom);
    const std::string& ZoomDirection() const { return zoomDirection_; }
    void setZoomDirection(const std::string& direction);
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    bool Locked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    bool Hidden() const { return hidden_; }
    void setHidden(bool hidden);
    // The middle of the picture at its zoom, in screen pixels: where the menu key opens the menu.
    QPoint middleOnScreen() const;

    // The picture's box in unscaled widget units.
    static constexpr int kImageLeft = 15;
    static constexpr int kImageTop = 27;
    static constexpr int kImageSize = 570;
    static constexpr double kMinZoom = 0.05;
    static constexpr double kMaxZoom = 1.2;

    void W_Paint(toolkit::DrawingContext& CC, double xAbs, double yAbs, double dxAligned, double dyAligned) override;
    void W_MouseDown(int button, int shift, double x, double y) override;
    void W_MouseWheel(int mouseKeys, int rotation, int lineOffset, double xAbs, double yAbs) override;

private:
    void Draw(toolkit::DrawingContext& CC, double mOpacity);
    // The coin's window need reach no further than the picture at its zoom.
    void reachToThePicture();

    double zoom_ = 0.1;
    std::string zoomDirection_;
    bool locked_ = false;
    bool hidden_ = false;
    double opacity_ = 0;
};

} // namespace copperkin

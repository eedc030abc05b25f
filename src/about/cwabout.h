#pragma once
// The About overlay: the version card fading in at the screen's centre, fading
// out on a click.
#include "toolkit/timer.h"
#include "toolkit/widgetclass.h"

#include <memory>

namespace copperkin {

class cwAbout : public toolkit::WidgetClass {
public:
    cwAbout();

    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { opacity_ = opacity; }
    bool show() const { return show_; }
    void setShow(bool show);

    toolkit::Timer& fadeIn() { return *tmrFadeIn; }
    toolkit::Timer& fadeOut() { return *tmrFadeOut; }

    void W_Paint(toolkit::DrawingContext& CC, double xAbs, double yAbs, double dxAligned, double dyAligned) override;
    void W_MouseDown(int button, int shift, double x, double y) override;

    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();

    // The version the card shows: the project's, set in the top CMakeLists.txt.
    static constexpr int kMajor = COPPERKIN_VERSION_MAJOR;
    static constexpr int kMinor = COPPERKIN_VERSION_MINOR;
    static constexpr int kRevision = COPPERKIN_VERSION_PATCH;

private:
    void Draw(toolkit::DrawingContext& CC, double dxAligned, double dyAligned, double mOpacity);

    double opacity_ = 0;
    bool show_ = false;
    std::unique_ptr<toolkit::Timer> tmrFadeIn;
    std::unique_ptr<toolkit::Timer> tmrFadeOut;
};

// The About command: centres the overlay's form, shows it and starts the fade-in.
void aboutClickEvent();

} // namespace copperkin

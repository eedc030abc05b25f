#pragma once
// The About overlay: the version card fading in at the screen's centre, fading
// out on a click or Escape.
#include "toolkit/form.h"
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
    // Stops a fade-in and fades the card out.
    void fadeAway();

    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();

private:
    void Draw(toolkit::DrawingContext& CC, double dxAligned, double dyAligned, double mOpacity);

    double opacity_ = 0;
    bool show_ = false;
    std::unique_ptr<toolkit::Timer> tmrFadeIn;
    std::unique_ptr<toolkit::Timer> tmrFadeOut;
};

// Builds the overlay's frameless form, not yet shown, with its widget.
void createAboutCard(const QString& caption);
// Takes the overlay's form and widget down.
void unloadAboutCard();
// The overlay's form and widget, null before they are made and after they are taken down.
toolkit::Form* aboutCardForm();
cwAbout* aboutCardWidget();

// The About command: centres the overlay's form, shows it and starts the fade-in.
void aboutClickEvent();

} // namespace copperkin

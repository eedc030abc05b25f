#include "about/cwabout.h"

#include "core/vberror.h"
#include "state/globals.h"
#include "toolkit/drawingcontext.h"
#include "toolkit/entry.h"
#include "widget/cfmain.h"

#include <QString>

namespace copperkin {
namespace {

constexpr const char* kModule = "Class Module cwAbout";
constexpr double kFadeStep = 0.05;
// Sized for the card's clear band, which the version text sits in the middle of.
constexpr double kVersionPoints = 12;

toolkit::Form* aboutForm() { return widgetHost().aboutForm(); }

} // namespace

cwAbout::cwAbout()
    : WidgetClass(Cairo()->newWidgetBase()), tmrFadeIn(New_c()->createTimer(20, false)),
      tmrFadeOut(New_c()->createTimer(20, false))
{
    W->setFontSize(kVersionPoints);
    tmrFadeIn->onTimer = [this] { tmrFadeIn_Timer(); };
    tmrFadeOut->onTimer = [this] { tmrFadeOut_Timer(); };
}

void cwAbout::setShow(bool show)
{
    show_ = show;
    if (show) tmrFadeIn->setEnabled(true);
}

void cwAbout::tmrFadeIn_Timer()
{
    guarded({"tmrFadeIn_Timer", kModule}, [this] {
        if (toolkit::Form* form = aboutForm()) form->showForm();
        opacity_ += kFadeStep;
        if (opacity_ >= 1) {
            opacity_ = 1;
            tmrFadeIn->setEnabled(false);
        }
        // The last step is painted too: the card ends fully opaque, not at 0.95.
        refresh();
    });
}

void cwAbout::tmrFadeOut_Timer()
{
    guarded({"tmrFadeOut_Timer", kModule}, [this] {
        opacity_ -= kFadeStep;
        if (opacity_ >= 0) {
            refresh();
            return;
        }
        opacity_ = 0;
        tmrFadeOut->setEnabled(false);
        if (toolkit::Form* form = aboutForm()) form->hideForm();
    });
}

void cwAbout::W_MouseDown(int, int, double, double)
{
    guarded({"W_MouseDown", kModule}, [this] { tmrFadeOut->setEnabled(true); });
}

void cwAbout::W_Paint(toolkit::DrawingContext& CC, double, double, double dxAligned, double dyAligned)
{
    guarded({"W_Paint", kModule}, [&] { Draw(CC, dxAligned, dyAligned, opacity_); });
}

void cwAbout::Draw(toolkit::DrawingContext& CC, double dxAligned, double dyAligned, double mOpacity)
{
    guarded({"Draw", kModule}, [&] {
        CC.renderImage(QStringLiteral("about"), 0, 0, 0, 0, mOpacity);
        W->setFontBold(true);
        W->setFontName(QString::fromStdString(globals().prefsFont));
        W->setTextColour(0);
        W->fontIntoContext(CC);
        const QString version =
            QString(124, QLatin1Char(' ')) + QStringLiteral("version %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision);
        CC.drawText(0, 0, dxAligned + 350, dyAligned - 390, version, toolkit::TextAlign::Centre, true, mOpacity);
    });
}

void aboutClickEvent()
{
    guarded({"aboutClickEvent", "Module Module1"}, [] {
        toolkit::Form* form = aboutForm();
        cwAbout* about = globals().aboutWidget;
        if (!form || !about) throw VbError::objectNotSet();
        const GlobalState& g = globals();
        // Centred on the primary monitor, wherever it lies on the desktop.
        form->setTop(g.screenTopPixels +
                     static_cast<int>(static_cast<float>(g.screenHeightPixels) / 2 - form->height() / 2.0f));
        form->setLeft(g.screenLeftPixels +
                      static_cast<int>(static_cast<float>(g.screenWidthPixels) / 2 - form->width() / 2.0f));
        form->prepare();
        form->showForm();
        about->setShow(true);
        about->refresh();
        if (form->windowStateCode() == toolkit::WindowState::Minimised)
            form->setWindowStateCode(toolkit::WindowState::Normal);
    });
}

} // namespace copperkin

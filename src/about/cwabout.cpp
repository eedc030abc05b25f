#include "about/cwabout.h"

#include "about/picturetexts.h"
#include "core/vberror.h"
#include "core/version.h"
#include "platform/services.h"
#include "state/globals.h"
#include "toolkit/drawingcontext.h"
#include "toolkit/entry.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace copperkin {
namespace {

constexpr const char* kModule = "Class Module cwAbout";
constexpr double kFadeStep = 0.05;
// Sized for the card's clear band, which the version text sits in the middle of.
constexpr double kVersionPoints = 12;

// Escape, or a close asked for from outside (Alt+F4), fades the card out as a click does.
class AboutCardEvents : public toolkit::FormEvents {
public:
    void KeyDown(int keyCode, int shift) override
    {
        if (keyCode == kEscapeKeyCode && shift == 0) QueryUnload();
    }
    void QueryUnload() override
    {
        if (cwAbout* about = aboutCardWidget()) about->fadeAway();
    }

private:
    static constexpr int kEscapeKeyCode = 27;
};

struct AboutCard {
    QPointer<toolkit::Form> form;
    cwAbout* widget = nullptr; // owned by the form's widget collection
    AboutCardEvents events;
};

AboutCard& card()
{
    static AboutCard about;
    return about;
}

QString versionText() { return QStringLiteral("version ") + QLatin1String(version::kText); }

// The card's lines as a screen reader reads them: the picture's words, then how it closes.
QString cardLines()
{
    namespace text = picturetexts;
    QStringList lines{QString::fromUtf8(text::kAboutTagline)};
    for (const char* hint : text::kAboutHints) lines << QString::fromUtf8(hint);
    QStringList credits;
    for (const char* credit : text::kAboutCredits) credits << QString::fromUtf8(credit);
    lines << credits.join(QLatin1Char(' ')) << QString::fromUtf8(text::kClosingSpoken);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void createAboutCard(const QString& caption)
{
    // Made with the coin's form, whose errors it shares.
    guarded({"InitAndShowAsFreeForm", "Class Module cfMain"}, [&] {
        AboutCard& about = card();
        about.form = Cairo()->widgetForms().create(caption, 350, 675);
        about.form->rootWidget().setColour(-1);
        // Its caption is the program's; a screen reader is told what the card is and its version.
        about.form->setAccessibleName(QStringLiteral("About Copperkin, ") + versionText());
        about.form->setEvents(&about.events);
        // An overlay over the desktop, not a window of its own: no taskbar button.
        about.form->prepare();
        if (auto& windows = platform::services().windowManager) windows->setTaskbarButton(about.form->hWnd(), false);
        about.widget = about.form->widgets().add(std::make_unique<cwAbout>(), QStringLiteral("about"), 0, 0, 470, 670);
    });
}

void unloadAboutCard()
{
    AboutCard& about = card();
    if (about.widget && about.form && about.widget->hasWidget()) about.widget->Widgets().clear();
    about.widget = nullptr;
    if (about.form) about.form->unload();
    about.form = nullptr;
}

toolkit::Form* aboutCardForm() { return card().form; }
cwAbout* aboutCardWidget() { return card().form ? card().widget : nullptr; }

cwAbout::cwAbout()
    : WidgetClass(Cairo()->newWidgetBase()), tmrFadeIn(New_c()->createTimer(20, false)),
      tmrFadeOut(New_c()->createTimer(20, false))
{
    W->setFontSize(kVersionPoints);
    // The card is one picture: its words and its version are given to a screen reader here.
    W->setAccessibleName(QString::fromUtf8(picturetexts::kName) + QStringLiteral(", ") + versionText());
    W->setAccessibleDescription(cardLines());
    tmrFadeIn->onTimer = [this] { tmrFadeIn_Timer(); };
    tmrFadeOut->onTimer = [this] { tmrFadeOut_Timer(); };
}

void cwAbout::setShow(bool show)
{
    show_ = show;
    if (!show) return;
    // The fades run one at a time: together they cancel out tick for tick, and the card
    // would stay half shown with no click able to put it away.
    tmrFadeOut->setEnabled(false);
    tmrFadeIn->setEnabled(true);
}

void cwAbout::tmrFadeIn_Timer()
{
    guarded({"tmrFadeIn_Timer", kModule}, [this] {
        if (toolkit::Form* form = aboutCardForm()) form->showForm();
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
        if (toolkit::Form* form = aboutCardForm()) form->hideForm();
    });
}

void cwAbout::W_MouseDown(int, int, double, double)
{
    guarded({"W_MouseDown", kModule}, [this] { fadeAway(); });
}

void cwAbout::fadeAway()
{
    tmrFadeIn->setEnabled(false);
    tmrFadeOut->setEnabled(true);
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
        const QString version = QString(124, QLatin1Char(' ')) + versionText();
        CC.drawText(0, 0, dxAligned + 350, dyAligned - 390, version, toolkit::TextAlign::Centre, true, mOpacity);
    });
}

void aboutClickEvent()
{
    guarded({"aboutClickEvent", "Module Module1"}, [] {
        toolkit::Form* form = aboutCardForm();
        cwAbout* about = aboutCardWidget();
        if (!form || !about) throw VbError::objectNotSet();
        const GlobalState& g = globals();
        // Centred on the primary monitor, wherever it lies on the desktop.
        form->setTop(g.screenTopPixels +
                     static_cast<int>(static_cast<float>(g.screenHeightPixels) / 2 - form->height() / 2.0f));
        form->setLeft(g.screenLeftPixels +
                      static_cast<int>(static_cast<float>(g.screenWidthPixels) / 2 - form->width() / 2.0f));
        form->prepare();
        form->showForm();
        // Given the keys, so that Escape puts it away.
        form->activateWindow();
        about->setShow(true);
        about->refresh();
        if (form->windowStateCode() == toolkit::WindowState::Minimised)
            form->setWindowStateCode(toolkit::WindowState::Normal);
    });
}

} // namespace copperkin

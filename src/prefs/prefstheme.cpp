// The preferences window's colour schemes: chosen from its menu, or following the
// system's appearance while the automatic mode is on.
#include "prefs/planetprefs.h"

#include "core/vberror.h"
#include "platform/services.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <QPalette>

namespace copperkin {

namespace {

// The classic grey button face, the one the automatic mode calls dark.
constexpr std::uint32_t kClassicButtonFace = 13160660; // 0xC8D0D4

// Without a system colour service the answer is 0, which is not the classic face, so
// setModernThemeColours would take it for light.
std::uint32_t buttonFaceColour()
{
    const auto& colours = platform::services().systemColours;
    return colours ? colours->buttonFaceColour() : 0;
}

bool visualStylesInUse()
{
    const auto& colours = platform::services().systemColours;
    return colours && colours->isThemeActive();
}

} // namespace

void PlanetPrefs::buildThemeMenu()
{
    mnuButton = prefsMnuPopmenu->addMenu(QStringLiteral("Theme Colours"));
    mnuLight = mnuButton->addAction(QStringLiteral("Light Theme Enable"), this, &PlanetPrefs::mnuLight_Click);
    mnuDark = mnuButton->addAction(QStringLiteral("High Contrast Theme Enable"), this, &PlanetPrefs::mnuDark_Click);
    mnuAuto = mnuButton->addAction(QStringLiteral("Auto Theme Selection"), this, &PlanetPrefs::mnuAuto_Click);
    // Qt flips a checkable item's mark before its handler runs, and no action group here keeps the
    // marks exclusive. The handlers therefore set the marks themselves: setThemeShade for light
    // and dark, chooseSchemeByHand and mnuAuto_Click for the automatic item.
    for (QAction* item : {mnuLight, mnuDark, mnuAuto}) item->setCheckable(true);
}

// Applies the scheme already held in skinTheme without choosing a new one. The exact word dark
// gives the dark shade; an empty or unknown value gets 240, 240, 240, and the stored word stays as
// it is.
void PlanetPrefs::adjustPrefsTheme()
{
    guarded({"adjustPrefsTheme", "Form planetPrefs"}, [this] {
        if (globals().skinTheme == "dark")
            setThemeShade(212, 208, 199);
        else
            setThemeShade(240, 240, 240);
    });
}

void PlanetPrefs::setThemeShade(int red, int green, int blue)
{
    const ErrorSite site{"setThemeShade", "Module Module1"};
    const QColor shade(red, green, blue);
    // The window's background and the controls drawn on it (buttons, check boxes,
    // labels, frames, sliders) take the shade; text boxes and lists keep their own.
    guarded(site, [&] {
        QPalette palette = this->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) palette.setColor(role, shade);
        setPalette(palette);
        setAutoFillBackground(true);
    });
    guarded(site, [&] {
        // The red part alone tells the schemes apart: 212 is dark, and any other value, such as
        // 240, is light. A dark shade with a different red would tick Light and load the light
        // icons. loadHigherResImages later reads the Dark mark to choose its icon set, so the
        // marks must follow the shade.
        const bool dark = red == 212;
        mnuLight->setChecked(!dark);
        mnuDark->setChecked(dark);
        if (dark)
            setIconImagesDark();
        else
            setIconImagesLight();
    });
    guarded(site, [&] {
        // A text box paints its background from the Base role, which the window's palette change
        // leaves alone, so the about text gets the shade through its own palette.
        QPalette palette = about->txtAboutText->palette();
        palette.setColor(QPalette::Base, shade);
        about->txtAboutText->setPalette(palette);
    });
    // What is saved is the word in skinTheme, not one worked out from the shade, so a caller that
    // changes the scheme must set skinTheme before calling.
    guarded(site, [&] { writeSetting("skinTheme", globals().skinTheme); });
}

void PlanetPrefs::setIconImagesDark()
{
    guarded({"setIconImagesDark", "Form planetPrefs"}, [this] { loadTabIcons("dark"); });
}

void PlanetPrefs::setIconImagesLight()
{
    guarded({"setIconImagesLight", "Form planetPrefs"}, [this] { loadTabIcons("light"); });
}

void PlanetPrefs::mnuDark_Click()
{
    guarded({"mnuDark_Click", "Form planetPrefs"}, [this] { chooseSchemeByHand(true); });
}

void PlanetPrefs::mnuLight_Click()
{
    guarded({"mnuLight_Click", "Form planetPrefs"}, [this] { chooseSchemeByHand(false); });
}

void PlanetPrefs::chooseSchemeByHand(bool dark)
{
    mnuAuto->setText(QStringLiteral("Auto Theme Disabled - Click to Enable"));
    mnuAuto->setChecked(false);
    mnuDark->setText(dark ? QStringLiteral("Dark Theme Enabled") : QStringLiteral("Dark Theme Enable"));
    mnuLight->setText(dark ? QStringLiteral("Light Theme Enable") : QStringLiteral("Light Theme Enabled"));
    // A timer left running could put the system's scheme back over the user's choice at a later
    // tick.
    themeTimer->setEnabled(false);
    globals().skinTheme = dark ? "dark" : "light";
    if (dark)
        setThemeShade(212, 208, 199);
    else
        setThemeShade(240, 240, 240);
}

void PlanetPrefs::mnuAuto_Click()
{
    guarded({"mnuAuto_Click", "Form planetPrefs"}, [this] {
        // The timer's state, not the item's mark, says whether the automatic mode is on, since the
        // click has already flipped the mark. Switching off leaves the present scheme in place.
        if (themeTimer->enabled()) {
            platform::messageBox("Automatic Theme Selection is now Disabled", platform::MsgStyle::OkOnly, kAppTitle);
            mnuAuto->setText(QStringLiteral("Auto Theme Disabled - Click to Enable"));
            mnuAuto->setChecked(false);
            themeTimer->setEnabled(false);
            return;
        }
        platform::messageBox("Auto Theme Selection Enabled. If the o/s theme changes the utility should "
                             "automatically skin the utility to suit the theme.",
                             platform::MsgStyle::OkOnly, kAppTitle);
        mnuAuto->setText(QStringLiteral("Auto Theme Enabled - Click to Disable"));
        mnuAuto->setChecked(true);
        themeTimer->setEnabled(true);
        setThemeColour();
    });
}

void PlanetPrefs::themeTimer_Timer()
{
    guarded({"themeTimer_Timer", "Form planetPrefs"}, [this] {
        if (std::int32_t(buttonFaceColour()) != globals().lastButtonFaceColour) setThemeColour();
    });
}

// The scheme is stored before the shade is applied, so the file always holds the
// scheme the window shows.
void PlanetPrefs::setThemeColour()
{
    guarded({"setThemeColour", "module module1"}, [this] {
        // Stays 0 while visual styles are in use, so themeTimer_Timer then sees any other face
        // colour as a change and sets the scheme again. With the classic look the real colour is
        // kept, and the scheme is set again when that colour changes.
        std::uint32_t recorded = 0;
        if (visualStylesInUse()) {
            setModernThemeColours();
            mnuDark->setText(QStringLiteral("Dark Theme Enable"));
            mnuLight->setText(QStringLiteral("Light Theme Enabled"));
        } else {
            globals().skinTheme = "dark";
            setThemeShade(212, 208, 199);
            recorded = buttonFaceColour();
            mnuDark->setText(QStringLiteral("Dark Theme Enabled"));
            mnuLight->setText(QStringLiteral("Light Theme Enable"));
        }
        globals().lastButtonFaceColour = std::int32_t(recorded);
    });
}

void PlanetPrefs::setModernThemeColours()
{
    guarded({"setModernThemeColours", "Module Module1"}, [this] {
        // For example, 13160660 gives dark, while 15790320, an even grey of 240, gives light.
        const bool classicFace = buttonFaceColour() == kClassicButtonFace;
        globals().skinTheme = classicFace ? "dark" : "light";
        if (classicFace)
            setThemeShade(212, 208, 199);
        else
            setThemeShade(240, 240, 240);
    });
}

} // namespace copperkin

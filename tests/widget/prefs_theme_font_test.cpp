// The preferences window's colour schemes, by hand and following the system, and
// the font chosen with the Font button.
#include "prefs_fixture.h"

#include "core/paths.h"
#include "state/globals.h"

#include <QApplication>
#include <QImage>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsTheme = PrefsFixture;
using PrefsFont = PrefsFixture;

const QColor kDark(212, 208, 199);
const QColor kLight(240, 240, 240);

// Reads the Window role, which suits plain controls; for buttons and text boxes the tests read the
// Button and Base roles directly, since those fill their faces.
QColor background(const QWidget& control) { return control.palette().color(QPalette::Window); }

// Both this and shown() convert to RGB32, so a difference of pixel format cannot make equal
// pictures compare unequal.
QImage iconFile(const std::string& name)
{
    return QImage(QString::fromStdString(resolvePath(programFolder(), "\\resources\\images\\" + name)))
        .convertToFormat(QImage::Format_RGB32);
}

QImage shown(const prefs::TabIcon& icon) { return icon.pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(PrefsTheme, StoredSchemeColoursTheWindowAndPicksTheIconSet)
{
    startWith({});
    const struct {
        const char* skinTheme;
        QColor shade;
        const char* icon;
    } cases[] = {
        {"dark", kDark, "config-icon-dark-600.jpg"},
        {"light", kLight, "config-icon-light-600.jpg"},
        {"Dark", kLight, "config-icon-light-600.jpg"}, // exactly "dark" or it is light
        {"other", kLight, "config-icon-light-600.jpg"},
    };
    for (const auto& c : cases) {
        setSettings({{"skinTheme", c.skinTheme}});
        // The window takes its scheme from the stored key when it loads, so each case stores the
        // key first and reopens, taking a new reference each time.
        PlanetPrefs& window = reopen();
        window.show(); // the icons are read when they show
        EXPECT_EQ(background(window), c.shade) << c.skinTheme;
        EXPECT_EQ(background(*window.general->chkGenStartup), c.shade) << c.skinTheme;
        EXPECT_EQ(window.btnSave->palette().color(QPalette::Button), c.shade) << c.skinTheme;
        EXPECT_EQ(window.about->txtAboutText->palette().color(QPalette::Base), c.shade) << c.skinTheme;
        EXPECT_NE(window.development->txtOpenFile->palette().color(QPalette::Base), c.shade)
            << "text boxes keep their own background";
        EXPECT_EQ(window.mnuDark->isChecked(), c.shade == kDark) << c.skinTheme;
        EXPECT_EQ(shown(*window.tab("config").icon), iconFile(c.icon)) << c.skinTheme;
        // Loading an unknown or differently cased scheme shows the light one but leaves the stored
        // word alone.
        EXPECT_EQ(fileSetting("skinTheme"), c.skinTheme);
    }
}

TEST_F(PrefsTheme, MissingIconFilesKeepThePictureShown)
{
    startWith({{"skinTheme", "dark"}});
    PlanetPrefs& window = prefs();
    const prefs::TabIcon& icon = *window.tab("sounds").icon;
    window.show();            // the icons are read when they show
    // The dark pictures are already showing. With a size that has no files the change to light
    // finds nothing to load, so the dark one has to stay rather than go blank.
    window.tabIconSize = 999; // no such pictures
    window.setIconImagesLight();
    EXPECT_EQ(shown(icon), iconFile("sounds-icon-dark-600.jpg"));
    // The pressed picture comes from the light set, which shows that the scheme did change, and
    // its 600 does not follow tabIconSize, still 999 here.
    window.tab("sounds").icon->setPressed(true);
    EXPECT_EQ(shown(icon), iconFile("sounds-icon-light-600-clicked.jpg")) << "pressed pictures are always 600";
}

TEST_F(PrefsTheme, MenuSchemesSwitchTheAutomaticModeOffAndStoreAtOnce)
{
    startWith({{"skinTheme", "light"}});
    PlanetPrefs& window = prefs();
    // Automatic mode goes on first, so that choosing Dark by hand has something to switch off.
    window.mnuAuto_Click();
    ASSERT_TRUE(window.themeTimer->enabled());
    EXPECT_EQ(window.mnuAuto->text(), "Auto Theme Enabled - Click to Disable");

    window.mnuDark_Click();
    EXPECT_FALSE(window.themeTimer->enabled());
    EXPECT_EQ(window.mnuAuto->text(), "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(window.mnuDark->text(), "Dark Theme Enabled");
    EXPECT_EQ(background(window), kDark);
    EXPECT_EQ(fileSetting("skinTheme"), "dark");

    window.mnuLight_Click();
    EXPECT_EQ(window.mnuLight->text(), "Light Theme Enabled");
    EXPECT_EQ(fileSetting("skinTheme"), "light");
}

TEST_F(PrefsTheme, AutomaticModeFollowsTheSystemAppearance)
{
    startWith({{"skinTheme", "dark"}});
    PlanetPrefs& window = prefs();

    // A desktop drawn with its own style and a pale button face: light, stored at once.
    platform.systemColours->themeActive = true;
    // Set before the click because mnuAuto_Click decides the scheme at once, without waiting for a
    // tick.
    platform.systemColours->buttonFace = 0xEFEFEF;
    window.mnuAuto_Click();
    EXPECT_EQ(messages().back(), "Auto Theme Selection Enabled. If the o/s theme changes the utility should "
                                 "automatically skin the utility to suit the theme.");
    EXPECT_EQ(background(window), kLight);
    EXPECT_EQ(fileSetting("skinTheme"), "light");

    // The classic grey face reads as dark on the next tick.
    platform.systemColours->buttonFace = 13160660;
    window.themeTimer_Timer();
    EXPECT_EQ(background(window), kDark);
    EXPECT_EQ(fileSetting("skinTheme"), "dark");

    // The classic look: dark, and decided again only when the face changes.
    platform.systemColours->themeActive = false;
    // The same pale face gave light above, while the desktop drew its own style; now that it does
    // not, the result is dark.
    platform.systemColours->buttonFace = 0xEFEFEF;
    window.mnuLight_Click();
    window.mnuAuto_Click();
    EXPECT_EQ(background(window), kDark);
    EXPECT_EQ(globals().lastButtonFaceColour, 0xEFEFEF);
    window.mnuLight_Click();
    // Choosing Light switched the timer off, so it is enabled by hand to have the light scheme
    // with automatic mode on. The face still equals the remembered 0xEFEFEF, so the tick changes
    // nothing; 0xDDDDDD differs and brings a new decision.
    window.themeTimer->setEnabled(true);
    window.themeTimer_Timer();
    EXPECT_EQ(background(window), kLight) << "no change of the face, no new decision";
    platform.systemColours->buttonFace = 0xDDDDDD;
    window.themeTimer_Timer();
    EXPECT_EQ(background(window), kDark);

    // mnuAuto_Click is a toggle: with the timer enabled it turns automatic mode off.
    window.mnuAuto_Click();
    EXPECT_EQ(messages().back(), "Automatic Theme Selection is now Disabled");
    EXPECT_FALSE(window.themeTimer->enabled());
}

TEST_F(PrefsFont, ChosenFontIsAppliedStoredAndShown)
{
    startWith({{"prefsFont", "times new roman"}, {"prefsFontSize", "8"}, {"prefsFontItalics", "false"}});
    // The dialog's reply gives the size in tenths of a point, 105 being 10.5, and the colour with
    // red in the lowest byte, so 0x0000FF is stored as 255 and shown as pure red.
    platform.fontDialogs->answers = {platform::FontChoiceResult{"DejaVu Sans", 700, true, false, 105, 0x0000FF}};
    PlanetPrefs& window = prefs();
    window.fonts->btnPrefsFont_Click();

    ASSERT_EQ(platform.fontDialogs->requests.size(), 1u);
    const platform::FontRequest& asked = platform.fontDialogs->requests[0];
    EXPECT_EQ(asked.faceName, "Centurion Light SF");
    // A point is 1/72 inch: 8 * 96 / 72 = 10.67, which rounds to 11.
    EXPECT_EQ(asked.height, -11) << "8 points at 96 pixels per inch";

    const GlobalState& g = globals();
    EXPECT_EQ(g.prefsFont, "DejaVu Sans");
    EXPECT_EQ(g.prefsFontSize, "10") << "10.5 points go to the even 10";
    EXPECT_EQ(g.prefsFontItalics, "True");
    EXPECT_EQ(g.prefsFontColour, "255");
    EXPECT_EQ(fileSetting("prefsFontSize"), "10");
    EXPECT_EQ(fileSetting("prefsFontItalics"), "True");
    EXPECT_EQ(window.fonts->txtPrefsFont->Text(), "DejaVu Sans");
    EXPECT_EQ(window.fonts->txtPrefsFontSize->Text(), "10");

    const QFont label = window.general->chkGenStartup->font();
    EXPECT_EQ(label.family(), "DejaVu Sans");
    EXPECT_TRUE(label.italic());
    EXPECT_EQ(window.general->chkGenStartup->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_NE(window.btnSave->palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0))
        << "buttons keep their text colour";
}

TEST_F(PrefsFont, ItalicsChosenWithTheFontButtonOutliveReopening)
{
    startWith({{"prefsFont", "times new roman"}, {"prefsFontSize", "8"}, {"prefsFontItalics", "false"}});
    platform.fontDialogs->answers = {platform::FontChoiceResult{"DejaVu Sans", 400, true, false, 90, 0}};
    prefs().fonts->btnPrefsFont_Click();
    ASSERT_EQ(fileSetting("prefsFontItalics"), "True");
    EXPECT_TRUE(reopen().general->chkGenStartup->font().italic()) << "the Font button's own \"True\"";

    // The key is a Boolean read without regard to case, or a number.
    const struct {
        // The words count in upper, lower or mixed case; of the numbers tried, -1 is true and 0 is
        // false. None of these forms may raise a message.
        const char* italics;
        bool italic;
    } cases[] = {{"TRUE", true}, {"true", true}, {"-1", true}, {"False", false}, {"0", false}};
    for (const auto& c : cases) {
        setSettings({{"prefsFontItalics", c.italics}});
        EXPECT_EQ(reopen().general->chkGenStartup->font().italic(), c.italic) << c.italics;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrefsFont, ControlsAreMadeInTheSettingsFontOrTheApplicationsWhenItIsUnreadable)
{
    // Made in the face loading gives them, the controls measure their text in no other font.
    startWith({{"prefsFont", "DejaVu Serif"}, {"prefsFontSize", "11"}, {"prefsFontItalics", "true"}});
    const QFont made = prefs().font();
    EXPECT_EQ(made.family(), "DejaVu Serif");
    EXPECT_EQ(made.pointSize(), 11);
    EXPECT_TRUE(made.italic());
    // Two kinds of control are compared to show that both got the same settings font, not just the
    // window.
    EXPECT_EQ(prefs().fonts->txtPrefsFont->font(), prefs().general->chkGenStartup->font());
    EXPECT_EQ(prefs().fonts->txtPrefsFont->font().family(), "DejaVu Serif");

    // "yes" is neither a Boolean word nor a number. The whole font falls back, face included,
    // though only the italics are unreadable.
    setSettings({{"prefsFontItalics", "yes"}});
    EXPECT_EQ(reopen().font(), QApplication::font());
    EXPECT_EQ(prefs().fonts->txtPrefsFont->font().family(), QApplication::font().family());
    ASSERT_EQ(messages().size(), 1u) << "loading reports the flag, the window's making does not";
    EXPECT_EQ(messages().back(),
              "Error 13 (Type mismatch) in procedure adjustPrefsControls of Form planetPrefs on line 7");
}

TEST_F(PrefsFont, CancelledDialogStillRewritesTheKeysInTheirNormalForms)
{
    // The italics are read as loading reads them: in any case, or a number.
    const struct {
        const char* italics;
        const char* rewritten;
    } cases[] = {{"false", "False"}, {"True", "True"}, {"TRUE", "True"}, {"-1", "True"}, {"0", "False"}};
    for (const auto& c : cases) {
        startWith({{"prefsFont", "times new roman"}, {"prefsFontSize", "11.5"}, {"prefsFontItalics", c.italics}});
        // With no answer prepared the dialog counts as cancelled, yet the stored values are still
        // read, normalised and written back.
        prefs().fonts->btnPrefsFont_Click();
        ASSERT_EQ(platform.fontDialogs->requests.size(), 1u) << c.italics;
        EXPECT_EQ(platform.fontDialogs->requests[0].italic, std::string(c.rewritten) == "True") << c.italics;
        EXPECT_EQ(fileSetting("prefsFontItalics"), c.rewritten) << c.italics;
        // 11.5 goes up to 12 while 10.5, in the test of the chosen font, goes down to 10: halves
        // go to the even number. Rounding halves up would give 11 for the latter.
        EXPECT_EQ(fileSetting("prefsFontSize"), "12");
        EXPECT_EQ(globals().prefsFont, "times new roman");
        // The list of requests is kept across stop(), so it is emptied here; otherwise the next
        // case would count 2 where it expects 1.
        platform.fontDialogs->requests.clear();
        stop();
    }
}

TEST_F(PrefsFont, ASettingThatIsNoValueStopsBeforeTheDialog)
{
    // A colour name is not a number, so reading the key fails with a type mismatch before any
    // request is made. The error is reported and the key is not rewritten.
    startWith({{"prefsFontColour", "red"}});
    prefs().fonts->btnPrefsFont_Click();
    EXPECT_TRUE(platform.fontDialogs->requests.empty());
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), "Error 13 (Type mismatch) in procedure btnPrefsFont_Click of Form planetPrefs");
    EXPECT_EQ(fileSetting("prefsFontColour"), "red");
}

} // namespace

// The preferences window's help texts: the tooltips switched as a whole, the About
// tab's version and text, the source link and the right-click on the About text.
#include "prefs_fixture.h"

#include "prefs/prefsposition.h"
#include "shell/links.h"
#include "state/globals.h"

#include "tooltips/balloon.h"
#include "tooltips/balloonwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsHelp = PrefsFixture;

// Starts with tooltips on and checks one text from each kind of control, then turns the box off
// and saves. The emptied tooltips are read after Save, so it is Save that must go over the
// controls again. Three texts have to survive that pass: the tab caption, the aspect note and the
// GitHub label.
TEST_F(PrefsHelp, TooltipsFollowTheSettingAndSaveAppliesThemAgain)
{
    startWith({{"enableTooltips", "1"}});
    PlanetPrefs& window = prefs();
    EXPECT_EQ(window.btnSave->toolTip(), "Save the changes you have made to the preferences");
    EXPECT_EQ(window.window->cmbHidingTime->toolTip(), ".");
    EXPECT_EQ(window.tab("window").caption->toolTip(), "Opens the Window tab");
    // These texts belong to single controls and are compared word for word, oddities included, so
    // changing a tooltip in a panel means changing it here too.
    const std::pair<QWidget*, const char*> ownTexts[] = {
        {window.about->btnFacebook, "This will link you to the our Copperkin program users Group."},
        {window.fonts->lblFontLabel, "We suggest a small, plain font at 8pt, such as the one your desktop already uses"},
        {window.fonts->lblFontSizeLabel, "Choose a font size that fits the text boxes"},
        {window.position->txtLandscapeVoffset,
         "Field to hold the vertical offset for the widget position in landscape mode."},
    };
    for (const auto& [control, text] : ownTexts) EXPECT_EQ(control->toolTip().toStdString(), text);

    window.config->chkEnableTooltips->setValue(0);
    window.btnSave_Click();
    EXPECT_EQ(window.btnSave->toolTip(), "");
    EXPECT_EQ(window.general->chkGenStartup->toolTip(), "");
    EXPECT_EQ(window.tab("window").caption->toolTip(), "Opens the Window tab") << "kept when tooltips are off";
    EXPECT_FALSE(window.position->lblAspectNote->toolTip().isEmpty()) << "kept when tooltips are off";
    EXPECT_EQ(window.development->lblGitHub->toolTip(), "Double Click to visit github") << "a design tooltip";
}

// The three labels hold the parts of version 1.0.9 separately, so a new version number has to be
// entered here as well.
TEST_F(PrefsHelp, AboutTabShowsTheVersionAndTheText)
{
    startWith({});
    const prefs::AboutPanel& about = *prefs().about;
    EXPECT_EQ(about.lblMajorVersion->text(), "1");
    EXPECT_EQ(about.lblMinorVersion->text(), "0");
    EXPECT_EQ(about.lblRevisionNum->text(), "9");
    EXPECT_TRUE(about.txtAboutText->toPlainText().startsWith("Copperkin"));
}

TEST_F(PrefsHelp, SourceLinkAsksBeforeOpeningAndAboutTextOpensTheWindowsMenu)
{
    startWith({});
    PlanetPrefs& window = prefs();
    // The queued Yes answers the question that the double-click raises. The link may reach the
    // shell only after that answer, hence one message and one request.
    platform.messageBoxes->answers = {platform::MsgResult::Yes};
    window.development->lblGitHub_dblClick();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "This option opens a browser window and take you straight to Github. Proceed?");
    ASSERT_EQ(platform.shell->requests.size(), 1u);
    EXPECT_EQ(platform.shell->requests[0].file, links::kSourceRepository);

    // The start-up sequence loads the window hidden, and the following mouse click and popup check
    // need it on screen.
    makeProgramPreferencesAvailable();
    QTest::mouseClick(window.tab("about").icon, Qt::LeftButton);
    // Emits the text box's own context menu signal instead of simulating a right-click, so this
    // covers the handler connected to the signal and not the mouse handling before it.
    emit window.about->txtAboutText->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(window.prefsMnuPopmenu->isVisible());
    window.prefsMnuPopmenu->hide();
}

// The pointer comes onto a control, as a balloon's help needs.
void moveOver(QWidget* control)
{
    // A plain move: no button pressed and none held. The event carries the same point twice, in
    // the control's coordinates and on the screen.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so callers can look for the balloon straight
    // away without running the event loop.
    QApplication::sendEvent(control, &move);
}

TEST_F(PrefsHelp, BalloonsOverThePanelsFollowTheirOwnSettings)
{
    // The two settings are opposed on purpose: a panel that shows a balloon here must follow
    // enableTooltips, and one that stays without must follow enableBalloonTooltips.
    startWith({{"enableTooltips", "1"}, {"enableBalloonTooltips", "0"}});
    PlanetPrefs& window = prefs();
    const struct {
        QWidget* control;
        const char* title; // nullptr: its setting is off, no balloon
    } cases[] = {
        {window.config->innerFrame, "Help on Configuration"},
        {window.window->frame, "Help on Widget Engine Quirk Mode Options"},
        {window.position->frame, "Help on Tablet Positioning"},
        {window.general->innerFrame, nullptr}, // switched by the balloon setting, off here
        {window.position->innerFrame, nullptr},
    };
    for (const auto& c : cases) {
        // Removes the balloon of the previous case first. Otherwise the one left from the third
        // row could still be up when the fourth row expects none.
        DestroyToolTip();
        moveOver(c.control);
        BalloonWindow* balloon = toolTipWindow();
        if (!c.title) {
            EXPECT_EQ(balloon, nullptr) << c.control->objectName().toStdString();
            continue;
        }
        ASSERT_NE(balloon, nullptr) << c.title;
        EXPECT_EQ(balloon->look().title, c.title);
        // The balloon must also be tied to the control under the pointer; a matching title alone
        // would not show that.
        EXPECT_EQ(balloon->tool(), c.control);
    }

    // Unloading the window takes its balloon down.
    moveOver(window.window->frame);
    window.btnCancel_Click();
    EXPECT_EQ(toolTipWindow(), nullptr);
}

// The balloons name this program, and their advice names nothing it does not ship.
TEST_F(PrefsHelp, BalloonTextsSpeakOfThisProgram)
{
    // Both settings are on because the two panels below differ in which one switches them: the
    // sounds inner frame, for one, could otherwise stay silent.
    startWith({{"enableTooltips", "1"}, {"enableBalloonTooltips", "1"}});
    PlanetPrefs& window = prefs();
    const struct {
        QWidget* control;
        const char* text;
    } cases[] = {
        {window.fonts->frame,
         "This tab allows you to set a specific font for the preferences only as there are no textual elements in "
         "the main program. We suggest a small, plain font at 8pt, such as the one your desktop already uses."},
        {window.sounds->innerFrame,
         "The sound panel allows you to configure the sounds that occur within Copperkin. Some of the animations "
         "have associated sounds, you can control these here.."},
    };
    for (const auto& c : cases) {
        DestroyToolTip();
        moveOver(c.control);
        ASSERT_NE(toolTipWindow(), nullptr) << c.text;
        // The balloon text is broken into lines with carriage return and line feed. Each break
        // becomes one space, so the table can hold running text and a break may move between words
        // without failing the test.
        EXPECT_EQ(QString(toolTipWindow()->look().text).replace("\r\n", " ").toStdString(), c.text);
    }
}

} // namespace

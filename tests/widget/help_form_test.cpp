// The one-page help: opened centred with a sound, closed by a click on its picture or Escape.
#include "coin_fixture.h"

#include "about/helpform.h"
#include "menu/menuform.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

// The help is opened through its menu item and closed through real Qt events, so the tests cover
// the wiring as well as the form. Sounds go to a fake that lists the files played.
class OnePageHelp : public CoinFixture {
protected:
    // The program plays sounds by full path, so the expected names are built from the same program
    // folder.
    std::string sound(const char* file) const
    {
        return std::string(COPPERKIN_PROGRAM_DIR) + "/resources/sounds/" + file;
    }
    // Press and release go straight to the label, whatever window is active. The release carries
    // NoButton as its button state, because Qt reports the buttons still held after the event.
    void clickPicture()
    {
        QLabel& picture = *helpForm().picHelp;
        const QPointF at(100, 100);
        QMouseEvent press(QEvent::MouseButtonPress, at, picture.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, picture.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&picture, &press);
        QApplication::sendEvent(&picture, &release);
    }
};

TEST_F(OnePageHelp, OpensCentredWithTillAndClosesWithTing)
{
    startWith({{"enableSounds", "1"}});
    menuForm().mnuHelpSplash->trigger();
    HelpForm& help = helpForm();
    EXPECT_TRUE(help.isVisible());
    // The whole list is compared, so a second sound on opening would fail here too.
    EXPECT_EQ(platform.sounds->played, std::vector<std::string>{sound("till.wav")});
    // 680 x 517 client area on a 1920 x 1080 screen at 15 twips per pixel.
    EXPECT_EQ(help.size(), QSize(680, 517));
    // QRect::center rounds to a whole pixel: a rectangle from 620 to 1299, 680 wide, has its
    // centre at 959, hence the tolerance of one.
    EXPECT_NEAR(help.frameGeometry().center().x(), 960, 1);
    EXPECT_NEAR(help.frameGeometry().center().y(), 540, 1);
    EXPECT_FALSE(help.picHelp->pixmap().isNull());

    clickPicture();
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(helpFormLoaded()) << "hidden, not unloaded";
    EXPECT_EQ(platform.sounds->played, (std::vector<std::string>{sound("till.wav"), sound("ting.wav")}));

    // The reference taken before the click is used again, so this passes only when the same form
    // comes back.
    menuForm().mnuHelpSplash->trigger();
    EXPECT_TRUE(help.isVisible());
}

TEST_F(OnePageHelp, EscapeClosesItAsAClickDoes)
{
    startWith({{"enableSounds", "1"}});
    menuForm().mnuHelpSplash->trigger();
    // The key goes to the form itself, not to the picture that takes the click.
    QTest::keyClick(&helpForm(), Qt::Key_Escape);
    EXPECT_FALSE(helpForm().isVisible());
    EXPECT_EQ(platform.sounds->played, (std::vector<std::string>{sound("till.wav"), sound("ting.wav")}));
}

TEST_F(OnePageHelp, AScreenReaderReadsThePagesWords)
{
    startWith({});
    menuForm().mnuHelpSplash->trigger();
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(helpForm().picHelp);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name), "Copperkin One-Page Help");
    const QStringList lines = picture->text(QAccessible::Description).split('\n');
    // A shorter text must stop the test here, before the indexes below run past the end; on
    // failure the lines are printed joined by bars.
    ASSERT_EQ(lines.size(), 14) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "What the coin does");
    EXPECT_EQ(lines[1], "1. Sits on your desktop with no frame and no taskbar button.");
    EXPECT_EQ(lines[7], "7. Remembers its place, size and settings.");
    EXPECT_EQ(lines[8], "F5 refreshes the widget");
    EXPECT_EQ(lines[12], "Right-click anywhere on the coin for the menu and the preferences.");
    EXPECT_EQ(lines[13], "A click or Escape closes it.");
}

TEST_F(OnePageHelp, SilentWithSoundsOff)
{
    startWith({{"enableSounds", "0"}});
    menuForm().mnuHelpSplash->trigger();
    // The click must still close the form when there is no sound to play.
    clickPicture();
    EXPECT_FALSE(helpForm().isVisible());
    EXPECT_TRUE(platform.sounds->played.empty());
}

TEST_F(OnePageHelp, MinimisedWindowIsRestored)
{
    startWith({});
    menuForm().mnuHelpSplash->trigger();
    helpForm().setWindowState(Qt::WindowMinimized);
    menuForm().mnuHelpSplash->trigger();
    // Qt counts a minimised window as visible, so isVisible alone would not show that it was
    // restored.
    EXPECT_FALSE(helpForm().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(helpForm().isVisible());
}

TEST_F(OnePageHelp, OpenWindowIsBroughtToTheFront)
{
    startWith({});
    menuForm().mnuHelpSplash->trigger();
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    // Activation arrives through the event loop. Unless the other window really became active
    // first, the last check would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), &other);
    menuForm().mnuHelpSplash->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &helpForm());
}

TEST_F(OnePageHelp, CentredOnAPrimaryMonitorAwayFromTheOrigin)
{
    // The last two values put the screen's corner at -1920, 1080, so the centre is expected at
    // -960, 1620. A form placed by screen size alone would land at 960, 540.
    platform.screens->screen = {1920, 1080, 96, 96, -1920, 1080};
    startWith({});
    menuForm().mnuHelpSplash->trigger();
    // Within the frame that the window gains once shown.
    EXPECT_NEAR(helpForm().frameGeometry().center().x(), -1920 + 960, 2);
    EXPECT_NEAR(helpForm().frameGeometry().center().y(), 1080 + 540, 2);
}

} // namespace

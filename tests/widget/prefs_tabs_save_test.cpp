// The tab bar and the height fitted to each tab; Save and the keys it writes.
#include "prefs_fixture.h"

#include "coin/cwplanet.h"
#include "platform/services.h"
#include "prefs/prefsposition.h"
#include "state/globals.h"

#include <QTest>

#include <filesystem>
#include <sstream>

using namespace copperkin;
using copperkin::testing::PrefsFixture;
using copperkin::testing::TempHome;

namespace {

using PrefsTabs = PrefsFixture;
using PrefsSave = PrefsFixture;

// Bottom edge in twips, the unit of the design figures, so gaps can be added before anything is
// rounded to pixels.
int bottomTwips(const QWidget& control) { return prefs::controlTop(control) + prefs::controlHeight(control); }

TEST_F(PrefsTabs, ChoosingATabShowsItsPanelAndFitsTheWindowBelowTheButtons)
{
    startWith({});
    PlanetPrefs& window = prefs();
    const prefs::Tab& tab = window.tab("window");
    QTest::mouseClick(tab.icon, Qt::LeftButton);

    // isVisibleTo() tells whether a panel would show if the window did, so the window itself need
    // not be on screen. Comparing addresses lets exactly the clicked tab pass as chosen.
    for (const prefs::Tab& other : window.tabs) {
        EXPECT_EQ(other.panel->isVisibleTo(&window), &other == &tab) << other.value;
        EXPECT_EQ(other.bordered(), &other == &tab) << other.value;
    }
    EXPECT_EQ(fileSetting("lastSelectedTab"), "window");
    // The button row hangs 150 twips under the chosen panel, and the window ends 200 below Help; a
    // taller panel thus pushes both down.
    const int buttonTop = bottomTwips(*tab.panel) + 150;
    for (QWidget* control : std::initializer_list<QWidget*>{window.btnHelp, window.btnSave, window.btnCancel})
        EXPECT_EQ(prefs::controlTop(*control), buttonTop);
    EXPECT_EQ(window.height(), prefs::pixelsY(bottomTwips(*window.btnHelp) + 200));
    EXPECT_TRUE(window.lblAsterix->isVisibleTo(&window));
    EXPECT_FALSE(window.chkEnableResizing->isVisibleTo(&window));

    QTest::mouseClick(window.tab("about").icon, Qt::LeftButton);
    EXPECT_FALSE(window.lblAsterix->isVisibleTo(&window));
    EXPECT_TRUE(window.chkEnableResizing->isVisibleTo(&window));
}

TEST_F(PrefsTabs, DesignLayoutAndButtonsFlushWithThePanels)
{
    startWith({});
    PlanetPrefs& window = prefs();
    // A panel 8430 wide that starts level with Help at 240 ends at 8670, which leaves 8670 - 7350
    // = 1320 for Cancel.
    EXPECT_EQ(prefs::controlWidth(*window.general->frame), 8430);
    EXPECT_EQ(prefs::controlLeft(*window.btnCancel), 7350);
    EXPECT_EQ(prefs::controlLeft(*window.btnSave), 5980);
    EXPECT_EQ(prefs::controlLeft(*window.btnHelp), 240);
}

TEST_F(PrefsTabs, IconsSelectOnReleaseWithEitherButtonAndGeneralKeepsItsPressedLook)
{
    startWith({});
    PlanetPrefs& window = prefs();
    const prefs::Tab& sounds = window.tab("sounds");
    // The press gives the icon its pressed look; the panel is checked after the release. The right
    // button selects like the left one and must not bring up the popup menu.
    QTest::mousePress(sounds.icon, Qt::RightButton);
    EXPECT_TRUE(sounds.icon->pressed());
    // Released elsewhere: the icon that was pressed still gets the release.
    QTest::mouseRelease(sounds.icon, Qt::RightButton, {}, QPoint(500, 500));
    EXPECT_FALSE(sounds.icon->pressed());
    EXPECT_TRUE(sounds.panel->isVisibleTo(&window));
    EXPECT_FALSE(window.prefsMnuPopmenu->isVisible());

    const prefs::Tab& general = window.tab("general");
    QTest::mouseClick(general.icon, Qt::LeftButton);
    // General stays pressed after its own click and even after another tab is chosen, while Sounds
    // loses the look on release.
    EXPECT_TRUE(general.icon->pressed());
    QTest::mouseClick(sounds.icon, Qt::LeftButton);
    EXPECT_TRUE(general.icon->pressed());
    EXPECT_FALSE(sounds.icon->pressed());

    // Clicking a tab's caption or frame does nothing, whatever the button.
    QTest::mouseClick(window.tab("fonts").caption, Qt::LeftButton);
    QTest::mouseClick(window.tab("fonts").frame, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(sounds.panel->isVisibleTo(&window));
    EXPECT_FALSE(window.prefsMnuPopmenu->isVisible());
}

TEST_F(PrefsTabs, GeneralKeepsItsPressedLookOnlyAfterALeftClickOverIt)
{
    startWith({});
    PlanetPrefs& window = prefs();
    const prefs::Tab& general = window.tab("general");
    const QPoint inside(5, 5);
    const QPoint outside(general.icon->width() + 30, general.icon->height() + 30);
    const struct {
        Qt::MouseButton button;
        QPoint release;
        bool keepsPressedLook;
    } cases[] = {
        {Qt::LeftButton, inside, true},
        {Qt::RightButton, inside, false},
        {Qt::MiddleButton, inside, false},
        {Qt::LeftButton, outside, false}, // dragged off before the release
    };
    for (const auto& c : cases) {
        // Each case starts from the Sounds tab with General unpressed. Without the reset the look
        // kept by the first case would still be there in the second, which expects none.
        window.picButtonMouseUpEvent(window.tab("sounds"));
        general.icon->setPressed(false);
        QTest::mousePress(general.icon, c.button, {}, inside);
        QTest::mouseRelease(general.icon, c.button, {}, c.release);
        EXPECT_TRUE(general.panel->isVisibleTo(&window)) << "any release selects the tab";
        EXPECT_EQ(general.icon->pressed(), c.keepsPressedLook) << c.button << " released at " << c.release.x();
    }
}

TEST_F(PrefsTabs, ReopensOnTheLastTabAndAnUnknownValueLeavesTheDesign)
{
    startWith({{"lastSelectedTab", "position"}});
    EXPECT_TRUE(prefs().position->frame->isVisibleTo(&prefs()));
    // Panel top 1150 and height 7440 put its bottom at 8590; 150 of gap, 360 of button and 200 of
    // margin bring the window to 9300 twips, 620 pixels at 15 twips each.
    EXPECT_EQ(prefs().height(), prefs::pixelsY(1150 + 7440 + 150 + 360 + 200));
    stop();

    // Tab values match by exact case, so "Window" finds no tab. No fitting runs: the General panel
    // of the design stays, prefsFormHeight keeps 0 and the stored value is left as it was.
    startWith({{"lastSelectedTab", "Window"}});
    PlanetPrefs& window = prefs();
    EXPECT_TRUE(window.general->frame->isVisibleTo(&window));
    EXPECT_TRUE(window.tab("general").bordered());
    EXPECT_FALSE(window.window->frame->isVisibleTo(&window));
    EXPECT_EQ(window.prefsFormHeight, 0);
    EXPECT_EQ(fileSetting("lastSelectedTab"), "Window");
}

TEST_F(PrefsSave, WritesEveryKeyAndTheStartupEntryThenAppliesThem)
{
    // Installed, the command and the program's files are in different folders.
    setProgramFile("/usr/bin/copperkin");
    setProgramFolder("/usr/share/copperkin");
    startWith({{"startup", "0"}, {"windowLevel", "1"}, {"gaugeSize", "100"}});
    PlanetPrefs& window = prefs();
    window.general->chkGenStartup->setValue(1);
    window.config->sliGaugeSize->setValue(60);
    window.window->cmbWindowLevel->setListIndex(2);
    // The blanks on both sides must come back from the file: Save writes the text as typed,
    // without trimming.
    window.position->txtPortraitHoffset->setText(std::string("  77 "));
    window.btnSave_Click();

    EXPECT_FALSE(window.btnSave->isEnabled());
    EXPECT_EQ(fileSetting("gaugeSize"), "60");
    EXPECT_EQ(fileSetting("windowLevel"), "2");
    EXPECT_EQ(fileSetting("portraitHoffset"), "  77 ");
    EXPECT_EQ(fileSetting("startup"), "1");
    // The line break before the name and the equals sign after it make the whole key match, so a
    // longer key ending in the same letters does not count. The search also demands CRLF line
    // ends.
    for (const char* key : {"planetSelection", "prefsFontItalics", "prefsFontColour", "lastSelectedTab",
                            "maximiseFormX", "maximiseFormY", "defaultEditor", "openFile"})
        EXPECT_NE(settingsText().find(std::string("\r\n") + key + "="), std::string::npos) << key;
    EXPECT_EQ(platform.windowManager->levels.back().second, platform::WindowLevel::TopMost);

    // back() on an empty list is undefined, so the test stops here if nothing was written.
    ASSERT_FALSE(platform.registry->writes.empty());
    const auto& run = platform.registry->writes.back();
    EXPECT_EQ(run.subKey, platform::kRunSubKey);
    EXPECT_EQ(run.valueName, "CopperkinWidget");
    EXPECT_EQ(run.data, "\"/usr/bin/copperkin\"");

    window.general->chkGenStartup->setValue(0);
    // Called directly, so it runs although the first Save left the button disabled. With the box
    // unticked, the startup entry is written again with empty data.
    window.btnSave_Click();
    EXPECT_EQ(platform.registry->writes.back().data, "");
}

// Save into a settings file that holds none of its keys yet: the keys follow one another
// in the order the user reads them in the file.
TEST_F(PrefsSave, AFileWithoutTheKeysGetsThemInTheirOrder)
{
    startWith({});
    // Emptied after start-up, so the values are already in memory and Save has to add every key
    // itself.
    TempHome::write(home.settingsFile(), "");
    prefs().btnSave_Click();
    std::string keys;
    // Lines without an equals sign are skipped, and a carriage return left by getline stands after
    // that sign, so neither gets into the key names.
    std::istringstream lines(settingsText());
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos) keys += line.substr(0, equals) + " ";
    EXPECT_EQ(keys, "enableTooltips enableBalloonTooltips showTaskbar gaugeSize scrollWheelDirection gaugeFunctions "
                    "planetSelection aspectHidden widgetPosition widgetLandscape widgetPortrait landscapeHoffset "
                    "landscapeYoffset portraitHoffset portraitYoffset prefsFont prefsFontSize prefsFontItalics "
                    "prefsFontColour windowLevel preventDragging opacity widgetHidden hidingTime ignoreMouse startup "
                    "enableSounds lastSelectedTab debug dblClickCommand openFile defaultEditor maximiseFormX "
                    "maximiseFormY ");
}

TEST_F(PrefsSave, WithoutASettingsFileOnlyTheMemoryAndTheStartupEntryChange)
{
    startWith({});
    // Removed once the settings are loaded: Save must not create the file again, yet it still
    // updates the globals and the startup entry, without a message.
    std::filesystem::remove(home.settingsFile());
    prefs().window->cmbWindowLevel->setListIndex(0);
    prefs().btnSave_Click();
    EXPECT_FALSE(std::filesystem::exists(home.settingsFile()));
    EXPECT_EQ(globals().windowLevel, "0");
    EXPECT_FALSE(platform.registry->writes.empty());
    EXPECT_TRUE(messages().empty());
}

} // namespace

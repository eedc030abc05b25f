// Loading the preferences window: each control filled from its setting, the
// handlers' effects while it fills, a setting a control refuses, and IsVisible.
#include "prefs_fixture.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "prefs/prefsposition.h"
#include "state/globals.h"
#include "toolkit/form.h"

#include <algorithm>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsLoading = PrefsFixture;
using S = Settings;

TEST_F(PrefsLoading, EachControlShowsItsSettingRoundedOrAsWritten)
{
    startWith({});
    const struct {
        const char* key;
        std::string Settings::*setting;
        const char* stored;
        const char* shown; // the control's value as Save would write it
    } cases[] = {
        {"gaugeFunctions", &S::gaugeFunctions, "1", "1"},
        {"gaugeFunctions", &S::gaugeFunctions, "", "0"},
        {"gaugeFunctions", &S::gaugeFunctions, "abc", "0"},
        {"gaugeFunctions", &S::gaugeFunctions, "1.6", "2"}, // rounds to the greyed state
        {"enableSounds", &S::enableSounds, " 1", "1"},
        {"gaugeSize", &S::gaugeSize, "50", "50"},
        {"gaugeSize", &S::gaugeSize, "49.6", "50"},
        {"gaugeSize", &S::gaugeSize, "500", "220"}, // the slider keeps to its range
        {"opacity", &S::opacity, "5", "20"},
        {"scrollWheelDirection", &S::scrollWheelDirection, "1", "1"},
        {"windowLevel", &S::windowLevel, "0", "0"},
        {"hidingTime", &S::hidingTime, "5", "5"},
        {"dblClickCommand", &S::dblClickCommand, "  cmd /c \"a b\"  ", "  cmd /c \"a b\"  "},
        {"landscapeHoffset", &S::landscapeHoffset, " 812", " 812"},
    };
    for (const auto& c : cases) {
        setSettings({{c.key, c.stored}});
        reopen();
        EXPECT_EQ(control(c.setting).text(), c.shown) << c.key << "=" << c.stored;
    }
}

// The table says which settings the window loads and Save copies; the panels say which
// controls edit them. A setting loaded into no control, or a control whose setting is in
// neither sequence, would never be shown or never be saved.
TEST_F(PrefsLoading, EachLoadedSettingHasOneControlAndEveryControlIsLoaded)
{
    startWith({});
    const auto keyOf = [](std::string Settings::*member) {
        for (const SettingRow& row : settingRows())
            if (row.member == member) return std::string(row.key);
        return std::string("a setting without a row");
    };
    std::vector<std::string> bound;
    for (const prefs::Panel* panel : prefs().panels())
        for (const prefs::Binding& binding : panel->bindings) bound.push_back(keyOf(binding.setting));
    std::vector<std::string> loaded;
    for (const SettingRow* row : settingsInOrder(&SettingRow::load)) loaded.emplace_back(row->key);
    std::sort(bound.begin(), bound.end());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(bound, loaded);
}

TEST_F(PrefsLoading, ListsReadAsDesigned)
{
    startWith({{"windowLevel", "0"}, {"hidingTime", "5"}});
    const QComboBox& level = *prefs().window->cmbWindowLevel;
    ASSERT_EQ(level.count(), 3);
    EXPECT_EQ(level.itemText(0), "Keep below all other windows");
    EXPECT_EQ(level.itemText(2), "Keep on top of other windows");
    EXPECT_EQ(level.currentText(), "Keep below all other windows");
    EXPECT_EQ(prefs().window->cmbHidingTime->currentText(), "I hour");
    EXPECT_EQ(prefs().development->cmbDebug->itemText(1), "Debug ON");
}

TEST_F(PrefsLoading, HandlersRunWhileTheControlsAreFilled)
{
    startWith({{"preventDragging", "1"},
               {"maximiseFormX", " 640"},
               {"maximiseFormY", " 360"},
               {"landscapeHoffset", "11"},
               {"landscapeYoffset", "12"},
               {"portraitHoffset", "21"},
               {"portraitYoffset", "22"},
               {"scrollWheelDirection", "1"},
               {"widgetPosition", "1"},
               {"widgetLandscape", "1"},
               {"debug", "0"},
               {"defaultEditor", "/home/ann/copperkin.vbp"}});
    ASSERT_EQ(globals().screenOrientation, "landscape");
    PlanetPrefs& window = prefs();
    EXPECT_TRUE(window.btnSave->isEnabled()) << "every list's handler enables Save";

    // Locked: the landscape boxes show where the coin is, the portrait ones what is stored.
    EXPECT_EQ(window.position->txtLandscapeHoffset->Text(), std::to_string(form().left()));
    EXPECT_EQ(window.position->txtLandscapeVoffset->Text(), std::to_string(form().top()));
    EXPECT_EQ(window.position->txtPortraitHoffset->Text(), "21");
    EXPECT_EQ(window.position->txtLandscapeHoffset->toolTip().toStdString(),
              "Last Sampled Form X Horizontal Position : " + globals().maximiseFormX + "px");
    EXPECT_TRUE(planet().Locked());

    EXPECT_EQ(planet().ZoomDirection(), "down");
    // Proportional placement greys the locked placements, which still show what is stored.
    EXPECT_FALSE(window.position->cmbWidgetLandscape->isEnabled());
    EXPECT_EQ(window.position->cmbWidgetLandscape->ListIndex(), 1);
    // Debug off: the editor box shows the stored path, greyed.
    EXPECT_EQ(window.development->txtDefaultEditor->Text(), "/home/ann/copperkin.vbp");
    EXPECT_FALSE(window.development->txtDefaultEditor->isEnabled());
}

TEST_F(PrefsLoading, SizeMovedWithoutSaveReturnsToTheSettingWhenReopened)
{
    startWith({{"gaugeSize", "80"}});
    prefs().config->sliGaugeSize->setValue(50);
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.5);
    reopen();
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.8);
}

TEST_F(PrefsLoading, RefusedSettingsAreReportedAndEveryOtherControlIsStillSet)
{
    startWith({{"windowLevel", "5"}, {"hidingTime", "9"}, {"ignoreMouse", "1"}, {"opacity", "40"}});
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Error 380 (Invalid property value) in procedure adjustPrefsControls of Form planetPrefs "
                        "on line 13");
    EXPECT_EQ(shown[1], "Error 380 (Invalid property value) in procedure adjustPrefsControls of Form planetPrefs "
                        "on line 15");
    EXPECT_EQ(prefs().window->chkIgnoreMouse->Value(), 1);
    EXPECT_EQ(prefs().window->sliOpacity->Value(), 40);
    EXPECT_EQ(prefs().window->cmbWindowLevel->ListIndex(), -1);

    // Save keeps what the user never saw, and writes what they chose.
    prefs().window->chkIgnoreMouse->setValue(0);
    prefs().btnSave_Click();
    EXPECT_EQ(fileSetting("windowLevel"), "5");
    EXPECT_EQ(fileSetting("hidingTime"), "9");
    EXPECT_EQ(fileSetting("ignoreMouse"), "0");

    // Once the user picks an entry, Save writes it.
    prefs().window->cmbHidingTime->setListIndex(2);
    prefs().btnSave_Click();
    EXPECT_EQ(fileSetting("hidingTime"), "2");
}

// A value its control refuses is reported with the step of the load it was met in: every
// setting whose control can refuse one names its own step.
TEST_F(PrefsLoading, ARefusedSettingNamesItsStepOfTheLoad)
{
    startWith({});
    // A check box takes 0 to 2, a list one of its entries, a slider a number that fits.
    const char* box = "3";
    const char* list = "99";
    const char* slider = "1e12";
    const struct {
        const char* key;
        const char* refused;
        int line;
    } cases[] = {
        {"gaugeFunctions", box, 1},       {"startup", box, 1},          {"gaugeSize", slider, 2},
        {"scrollWheelDirection", list, 3}, {"enableTooltips", box, 4},  {"enableBalloonTooltips", box, 4},
        {"showTaskbar", box, 4},           {"enableSounds", box, 4},     {"debug", list, 5},
        {"aspectHidden", list, 9},         {"widgetPosition", list, 9},  {"widgetLandscape", list, 11},
        {"widgetPortrait", list, 11},      {"windowLevel", list, 13},    {"ignoreMouse", box, 13},
        {"preventDragging", box, 13},      {"opacity", slider, 14},      {"widgetHidden", box, 15},
        {"hidingTime", list, 15},
    };
    for (const auto& c : cases) {
        const std::string kept = fileSetting(c.key);
        setSettings({{c.key, c.refused}});
        const std::size_t before = messages().size();
        reopen();
        ASSERT_EQ(messages().size(), before + 1) << c.key;
        const std::string shown = messages().back();
        const std::string ending = "in procedure adjustPrefsControls of Form planetPrefs on line " + std::to_string(c.line);
        EXPECT_TRUE(shown.ends_with(ending)) << c.key << ": " << shown;
        setSettings({{c.key, kept}});
    }
}

TEST_F(PrefsLoading, IsVisibleOnlyWhenShownInTheNormalStateAndNeverLoads)
{
    startWith({});
    unloadPlanetPrefs();
    settle();
    EXPECT_FALSE(planetPrefsIsVisible());
    EXPECT_FALSE(planetPrefsLoaded());

    makeProgramPreferencesAvailable();
    EXPECT_TRUE(planetPrefsIsVisible());
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        prefs().setWindowState(state);
        EXPECT_FALSE(prefs().IsVisible()) << state;
    }
    // A coin dragged while the window is minimised has its place saved.
    prefs().setWindowState(Qt::WindowMinimized);
    form().moveTo(123, 45);
    widgetHost().planetForm_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(fileSetting("maximiseFormX"), " 123");

    // "Widget Preferences" brings a minimised window back.
    makeProgramPreferencesAvailable();
    EXPECT_TRUE(prefs().IsVisible());
}

} // namespace

/*
 * Checks how a settings file becomes a Settings object, and the sequences in which the catalogue's
 * rows are walked. Content goes through readSettingsFile, which fills the members, and then in
 * most reading tests through validateInputs, which supplies defaults; tests that call only the
 * first see the values before any default. Sequences are picked by a pointer to the SettingRow
 * member that holds a row's place. Tests that read settings create a FakePlatform first, and two
 * of them check that no message box was shown.
 */
#include "settings/catalogue.h"

#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <string>

using namespace copperkin;
using copperkin::testing::FakePlatform;
using copperkin::testing::TempHome;

namespace {

// Takes the content through reading and then validation, in that order because defaults go only
// where reading left a member empty. The result is returned by value, so it stays usable after the
// temporary home is deleted on return.
Settings loaded(const std::string& fileContent)
{
    TempHome home;
    TempHome::write(home.settingsFile(), fileContent);
    Settings settings;
    readSettingsFile(settings, "Software\\Copperkin", home.settingsFile());
    validateInputs(settings);
    return settings;
}

// A sequence's keys in its order, with a blank between two.
std::string keysInOrder(int SettingRow::*place)
{
    std::string keys;
    // The blank goes in front of every key but the first, so the result has none at either end and
    // compares directly with a written list. Rows without a place in the sequence are absent: the
    // copy sequence gives 28 keys where the read sequence gives 38.
    for (const SettingRow* row : settingsInOrder(place)) keys += (keys.empty() ? "" : " ") + std::string(row->key);
    return keys;
}

} // namespace

TEST(Catalogue, EmptyFileGivesEveryDefault)
{
    FakePlatform platform;
    const Settings s = loaded("");
    // The members are held by reference, so s has to outlive the table. The first 27 rows have a
    // default and are the same keys as the validateInputs sequence in the last test; a key that
    // gains a default belongs in both places. The other 15 must come out empty, among them four
    // that start-up does not read at all: unhide, openPreferences, formXPos and formYPos.
    const struct {
        const std::string& value;
        const char* expected;
    } defaults[] = {
        {s.startup, "1"},
        {s.gaugeFunctions, "1"},
        {s.planetSelection, "0"},
        {s.enableTooltips, "1"},
        {s.enableBalloonTooltips, "1"},
        {s.showTaskbar, "0"},
        {s.gaugeSize, "25"},
        {s.scrollWheelDirection, "1"},
        {s.aspectHidden, "0"},
        {s.widgetPosition, "0"},
        {s.widgetLandscape, "0"},
        {s.widgetPortrait, "0"},
        {s.prefsFont, "times new roman"},
        {s.prefsFontSize, "8"},
        {s.prefsFontItalics, "false"},
        {s.prefsFontColour, "0"},
        {s.enableSounds, "1"},
        {s.debug, "0"},
        {s.lastSelectedTab, "general"},
        {s.skinTheme, "dark"},
        {s.windowLevel, "1"},
        {s.preventDragging, "0"},
        {s.opacity, "100"},
        {s.widgetHidden, "0"},
        {s.hidingTime, "0"},
        {s.ignoreMouse, "0"},
        {s.firstTimeRun, "true"},
        // keys without a default stay empty
        {s.landscapeHoffset, ""},
        {s.landscapeYoffset, ""},
        {s.portraitHoffset, ""},
        {s.portraitYoffset, ""},
        {s.vLocationPercPrefValue, ""},
        {s.hLocationPercPrefValue, ""},
        {s.dblClickCommand, ""},
        {s.openFile, ""},
        {s.defaultEditor, ""},
        {s.maximiseFormX, ""},
        {s.maximiseFormY, ""},
        {s.unhide, ""},
        {s.openPreferences, ""},
        {s.formXPos, ""},
        {s.formYPos, ""},
    };
    for (const auto& d : defaults) EXPECT_EQ(d.value, d.expected);
    // An empty file is a normal start and must not bother the user.
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

// Validation replaces empty values only. Neither abc as a size nor 150 as an opacity is corrected
// or reported here, so code that uses a setting cannot assume a number or a range.
TEST(Catalogue, PresentValuesStayEvenWhenInvalid)
{
    FakePlatform platform;
    // gaugeSize appears twice in different case, and the first one counts, so the later 40 is
    // ignored.
    const Settings s = loaded("[Software\\Copperkin]\r\ngaugeSize=abc\r\nopacity=150\r\nwidgetHidden=1\r\n"
                              "GAUGESIZE=40\r\nscrollWheelDirection=\r\nmaximiseFormX= 250\r\nunhide=true\r\n");
    EXPECT_EQ(s.gaugeSize, "abc"); // the first of the two spellings
    EXPECT_EQ(s.opacity, "150");
    EXPECT_EQ(s.widgetHidden, "0");         // never survives a restart
    EXPECT_EQ(s.scrollWheelDirection, "1"); // empty behaves like missing
    // The blank after the equals sign is dropped.
    EXPECT_EQ(s.maximiseFormX, "250");
    EXPECT_EQ(s.unhide, ""); // not read at start-up
}

TEST(Catalogue, KeysInAnotherCaseAreFound)
{
    FakePlatform platform;
    // Both the section and the key differ in case from the names asked for. The value 40 is not
    // the default, so a failed lookup would show as 25.
    EXPECT_EQ(loaded("[SOFTWARE\\copperkin]\r\nGAUGESIZE=40\r\n").gaugeSize, "40");
}

TEST(Catalogue, MissingFileLeavesEverythingEmpty)
{
    FakePlatform platform;
    Settings settings;
    // Called without validateInputs, so the members show what reading alone leaves. Even
    // widgetHidden stays empty, whereas reading an existing file that holds it gives 0, as the
    // next test shows.
    readSettingsFile(settings, "Software\\Copperkin", "/nonexistent/settings.ini");
    EXPECT_EQ(settings.gaugeSize, "");
    EXPECT_EQ(settings.widgetHidden, "");
}

// Every key written with a value of its own lands in the member of its own name.
TEST(Catalogue, EveryKeyIsReadIntoItsOwnMember)
{
    FakePlatform platform;
    TempHome home;
    Settings s;
    // The references are bound to s before anything is read, so the comparison after reading sees
    // the new values. The table has 37 rows; widgetHidden is left out because its value does not
    // come back, and the size check below adds it again to reach 38. A new key in the catalogue
    // needs a row here.
    const struct {
        const std::string& member;
        const char* key;
    } keys[] = {
        {s.startup, "startup"},
        {s.gaugeFunctions, "gaugeFunctions"},
        {s.planetSelection, "planetSelection"},
        {s.enableTooltips, "enableTooltips"},
        {s.enableBalloonTooltips, "enableBalloonTooltips"},
        {s.showTaskbar, "showTaskbar"},
        {s.gaugeSize, "gaugeSize"},
        {s.scrollWheelDirection, "scrollWheelDirection"},
        {s.aspectHidden, "aspectHidden"},
        {s.widgetPosition, "widgetPosition"},
        {s.widgetLandscape, "widgetLandscape"},
        {s.widgetPortrait, "widgetPortrait"},
        {s.landscapeHoffset, "landscapeHoffset"},
        {s.landscapeYoffset, "landscapeYoffset"},
        {s.portraitHoffset, "portraitHoffset"},
        {s.portraitYoffset, "portraitYoffset"},
        {s.vLocationPercPrefValue, "vLocationPercPrefValue"},
        {s.hLocationPercPrefValue, "hLocationPercPrefValue"},
        {s.prefsFont, "prefsFont"},
        {s.prefsFontSize, "prefsFontSize"},
        {s.prefsFontItalics, "prefsFontItalics"},
        {s.prefsFontColour, "prefsFontColour"},
        {s.enableSounds, "enableSounds"},
        {s.debug, "debug"},
        {s.dblClickCommand, "dblClickCommand"},
        {s.openFile, "openFile"},
        {s.defaultEditor, "defaultEditor"},
        {s.maximiseFormX, "maximiseFormX"},
        {s.maximiseFormY, "maximiseFormY"},
        {s.lastSelectedTab, "lastSelectedTab"},
        {s.skinTheme, "skinTheme"},
        {s.windowLevel, "windowLevel"},
        {s.preventDragging, "preventDragging"},
        {s.opacity, "opacity"},
        {s.hidingTime, "hidingTime"},
        {s.ignoreMouse, "ignoreMouse"},
        {s.firstTimeRun, "firstTimeRun"},
    };
    std::string file = "[Software\\Copperkin]\r\n";
    // Each value names its own key, as in gaugeSize=value of gaugeSize, so two swapped members
    // both fail and the message tells where the value came from. None of these texts is a sensible
    // setting, which is no obstacle because reading does not judge them.
    for (const auto& k : keys) file += std::string(k.key) + "=value of " + k.key + "\r\n";
    // Written as 1, so the 0 expected below can only come from a reset and not from the file.
    file += "widgetHidden=1\r\n";
    TempHome::write(home.settingsFile(), file);

    // No validateInputs follows: a default would hide a key that was not read.
    readSettingsFile(s, "Software\\Copperkin", home.settingsFile());
    for (const auto& k : keys) EXPECT_EQ(k.member, std::string("value of ") + k.key);
    EXPECT_EQ(s.widgetHidden, "0"); // read, but never kept across a start
    // The catalogue holds these keys and widgetHidden, and no others.
    EXPECT_EQ(settingsInOrder(&SettingRow::read).size(), std::size(keys) + 1);
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

// The orders nothing shows a user, walked exactly as written down: start-up reading the
// keys and giving the defaults, Save copying the controls, and the window's load within a
// step. (Save's order of keys shows in the file, the load's steps in its error reports:
// the preferences' widget tests check those.)
TEST(Catalogue, TheUnseenOrdersAreKept)
{
    // The adjacent literals join into one string, so each line but a list's last must end in a
    // blank. The lists hold 38, 27, 28 and 28 keys; copy and load have the same 28 in a different
    // order. A new key has to be added to every list it takes part in, at its exact place.
    const struct {
        const char* sequence;
        int SettingRow::*place;
        const char* keys;
    } sequences[] = {
        {"read", &SettingRow::read,
         "startup gaugeFunctions planetSelection enableTooltips enableBalloonTooltips showTaskbar gaugeSize "
         "scrollWheelDirection aspectHidden widgetPosition widgetLandscape widgetPortrait landscapeHoffset "
         "landscapeYoffset portraitHoffset portraitYoffset vLocationPercPrefValue hLocationPercPrefValue prefsFont "
         "prefsFontSize prefsFontItalics prefsFontColour enableSounds debug dblClickCommand openFile defaultEditor "
         "maximiseFormX maximiseFormY lastSelectedTab skinTheme windowLevel preventDragging opacity widgetHidden "
         "hidingTime ignoreMouse firstTimeRun"},
        {"validateInputs", &SettingRow::validate,
         "gaugeFunctions planetSelection startup enableTooltips enableBalloonTooltips showTaskbar gaugeSize "
         "scrollWheelDirection prefsFont prefsFontSize prefsFontItalics prefsFontColour enableSounds aspectHidden "
         "widgetPosition widgetLandscape widgetPortrait debug preventDragging windowLevel opacity widgetHidden "
         "hidingTime ignoreMouse firstTimeRun lastSelectedTab skinTheme"},
        {"copy", &SettingRow::copy,
         "enableTooltips enableBalloonTooltips showTaskbar gaugeSize scrollWheelDirection gaugeFunctions startup "
         "enableSounds debug dblClickCommand openFile defaultEditor aspectHidden widgetPosition widgetLandscape "
         "widgetPortrait landscapeHoffset landscapeYoffset portraitHoffset portraitYoffset prefsFont prefsFontSize "
         "windowLevel preventDragging opacity widgetHidden hidingTime ignoreMouse"},
        {"load", &SettingRow::load,
         "gaugeFunctions startup gaugeSize scrollWheelDirection enableTooltips enableBalloonTooltips showTaskbar "
         "enableSounds debug dblClickCommand openFile defaultEditor prefsFont prefsFontSize aspectHidden "
         "widgetPosition widgetLandscape widgetPortrait landscapeHoffset landscapeYoffset portraitHoffset "
         "portraitYoffset windowLevel ignoreMouse preventDragging opacity widgetHidden hidingTime"},
    };
    // Comparing whole strings checks membership and order at once: a missing, extra or moved key
    // fails, and the sequence's name tells which list is affected.
    for (const auto& s : sequences) EXPECT_EQ(keysInOrder(s.place), s.keys) << s.sequence;
}

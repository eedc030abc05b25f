// The preferences window from the keyboard and as a screen reader sees its tab bar.
#include "prefs_fixture.h"

#include "state/settings_io.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

// Adds what keyboard tests need to the shared fixture: a window that is really active, a starting
// control inside a panel, and a reading of which tab is marked as chosen.
class PrefsKeyboard : public PrefsFixture {
protected:
    // The window shown and active, as the user has it, on a chosen tab.
    PlanetPrefs& shownOn(const std::string& value)
    {
        PlanetPrefs& window = prefs();
        window.show();
        window.activateWindow();
        // Lets the activation arrive before anything is checked. QApplication::focusWidget()
        // returns a widget only while a window of the program is active, and the tests below
        // depend on it.
        QApplication::processEvents();
        window.picButtonMouseUpEvent(window.tab(value));
        return window;
    }
    // The first control of a panel that the keyboard reaches.
    static QWidget* firstControl(const prefs::Tab& tab)
    {
        // Goes by the order of the object tree, not the tab order, and looks only at the focus
        // policy. A panel whose first match is hidden or disabled would give a control that cannot
        // take the focus.
        for (QWidget* control : tab.panel->findChildren<QWidget*>())
            if (control->focusPolicy() & Qt::TabFocus) return control;
        return nullptr;
    }
    static std::string chosen(const PlanetPrefs& window)
    {
        std::string value;
        // Joins the values of all bordered tabs, so a wrong count shows in the comparison: two
        // marked tabs would read "generalconfig" and none would read as an empty string.
        for (const prefs::Tab& t : window.tabs)
            if (t.bordered()) value += t.value;
        return value;
    }
};

// Each row starts on one tab, presses one key and names the tab expected afterwards. Arrows, Home
// and End are pressed on the tab bar, while the Control combinations are mostly pressed inside a
// panel, where they must work as well.
TEST_F(PrefsKeyboard, KeysChooseTabsAsAClickDoesAndTheFocusStaysOnTheChosenTab)
{
    startWith({});
    const struct {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool fromTheTabBar; // else from a control inside the panel
        const char* to;
    } cases[] = {
        {"general", Qt::Key_Right, Qt::NoModifier, true, "config"},
        {"config", Qt::Key_Down, Qt::NoModifier, true, "fonts"},
        {"fonts", Qt::Key_Left, Qt::NoModifier, true, "config"},
        {"config", Qt::Key_Up, Qt::NoModifier, true, "general"},
        {"general", Qt::Key_Left, Qt::NoModifier, true, "general"}, // the arrows stop at the ends
        {"about", Qt::Key_Right, Qt::NoModifier, true, "about"},
        {"config", Qt::Key_End, Qt::NoModifier, true, "about"},
        {"window", Qt::Key_Home, Qt::NoModifier, true, "general"},
        {"general", Qt::Key_Tab, Qt::ControlModifier, false, "config"},
        {"about", Qt::Key_Tab, Qt::ControlModifier, true, "general"}, // Ctrl+Tab goes round
        {"general", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, false, "about"},
        {"general", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false, "about"},
        {"sounds", Qt::Key_PageDown, Qt::ControlModifier, false, "position"},
        {"sounds", Qt::Key_PageUp, Qt::ControlModifier, false, "fonts"},
    };
    for (const auto& c : cases) {
        PlanetPrefs& window = shownOn(c.from);
        // Put in place after shownOn, because choosing the starting tab may itself write this
        // setting. If the value is still "none" after the key, nothing was written: Left on
        // "general" leaves it, Right on "general" replaces it with "config".
        writeSetting("lastSelectedTab", "none");
        QWidget* target =
            c.fromTheTabBar ? static_cast<QWidget*>(window.tab(c.from).frame) : firstControl(window.tab(c.from));
        // firstControl returns null for a panel without a reachable control, and the next lines
        // would use that pointer.
        ASSERT_NE(target, nullptr) << c.from;
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, c.key, c.modifiers);

        const std::string context = std::string(c.from) + " key " + std::to_string(c.key);
        const prefs::Tab& to = window.tab(c.to);
        EXPECT_EQ(chosen(window), c.to) << context;
        EXPECT_TRUE(to.panel->isVisibleTo(&window)) << context;
        // Each choice writes the tab, as a click does; staying put writes nothing.
        EXPECT_EQ(fileSetting("lastSelectedTab"), std::string(c.from) != c.to ? c.to : "none") << context;
        EXPECT_EQ(QApplication::focusWidget(), to.frame) << context;
        // Only the chosen tab's frame may be a stop for the Tab key. The whole bar then counts as
        // one stop, and the arrows move within it.
        for (const prefs::Tab& t : window.tabs)
            EXPECT_EQ(t.frame->focusPolicy(), &t == &to ? Qt::TabFocus : Qt::NoFocus) << context << " " << t.value;
    }
}

TEST_F(PrefsKeyboard, AClickOnATabLeavesTheFocusThereAndTabGoesOnIntoItsPanel)
{
    startWith({});
    PlanetPrefs& window = shownOn("general");
    const prefs::Tab& sounds = window.tab("sounds");
    // The click lands on the icon, but the focus must go to the frame around it, the widget that
    // handles the keys.
    QTest::mouseClick(sounds.icon, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), sounds.frame);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Accepts any control inside the panel, so rearranging the Sounds panel does not break the
    // test.
    EXPECT_TRUE(sounds.panel->isAncestorOf(QApplication::focusWidget()));
}

// Reads the tabs through Qt's accessibility interface, as assistive software does.
TEST_F(PrefsKeyboard, EachTabIsAPageTabNamedByItsCaptionAndSelectedWhenChosen)
{
    startWith({});
    PlanetPrefs& window = shownOn("fonts");
    for (const prefs::Tab& t : window.tabs) {
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(t.frame);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab) << t.value;
        EXPECT_EQ(tab->text(QAccessible::Name), t.caption->text()) << t.value;
        EXPECT_EQ(tab->state().selected, t.value == "fonts") << t.value;
        // The icon and caption inside the frame must not be announced as separate items, so the
        // tab reports no children.
        EXPECT_EQ(tab->childCount(), 0) << t.value;
    }
    // A screen reader's press chooses the tab.
    QAccessibleInterface* window_ = QAccessible::queryAccessibleInterface(window.tab("window").frame);
    // Runs the press action without mouse or keyboard, so the accessible action needs its own way
    // to choose the tab. The state is then read again from the same interface and must have
    // changed with it.
    window_->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chosen(window), "window");
    EXPECT_TRUE(window_->state().selected);
}

TEST_F(PrefsKeyboard, EscapeClosesAndTheMenuKeysOpenTheWindowsMenu)
{
    startWith({});
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}}) {
        PlanetPrefs& window = shownOn("config");
        QWidget* slider = window.config->sliGaugeSize;
        slider->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(slider, key, modifiers);
        EXPECT_TRUE(window.prefsMnuPopmenu->isVisible()) << key;
        // Closes the popup so that the second key cannot pass on a menu the first one opened.
        window.prefsMnuPopmenu->hide();
    }
    PlanetPrefs& window = shownOn("config");
    // Escape comes last because it unloads the window; the reference above must not be used after
    // this line.
    QTest::keyClick(window.config->sliGaugeSize, Qt::Key_Escape);
    EXPECT_FALSE(planetPrefsLoaded());
}

} // namespace

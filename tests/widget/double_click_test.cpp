/*
 * Checks what a double-click on the coin launches, and how placeholders in a command are filled in
 * from the environment. The placeholder test calls the expansion directly, once per table row,
 * with the variables set for that row alone. The other tests start the program with chosen
 * settings, send synthetic mouse and key events, then read the requests the fake shell recorded.
 * The settings must be in place before the events are sent, and key presses count only towards a
 * double-click that follows them.
 */
#include "coin_fixture.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "menu/menuform.h"
#include "state/globals.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <cstdlib>
#include <optional>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

// Sets or removes an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        // The old value is copied into a string before anything is set, because the pointer getenv
        // returns may be invalid after setenv or unsetenv. A variable that did not exist leaves
        // old_ empty, and the destructor then removes it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a value set since.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct PlaceholderCase {
    const char* command;
    // No value means the variable is removed, while "" sets it to an empty string. For the
    // profile, both are expected to fall back to HOME.
    std::optional<std::string> userProfile;
    std::optional<std::string> systemRoot;
    const char* expected;
};

// Windows matches variable names in any letter case, so the placeholders do too;
// without USERPROFILE (Linux) the home folder stands in.
TEST(CommandPlaceholders, ExpandInAnyLetterCase)
{
    // The last rows fix the order of replacement. With the profile "%systemroot%" and the root
    // "/r", "%userprofile%%systemroot%" first becomes "%systemroot%%systemroot%" and then "/r/r".
    // A profile of "%userprofile%" is inserted once and not expanded again. An unset SYSTEMROOT
    // has no fallback, so its placeholder stays as typed.
    const PlaceholderCase cases[] = {
        {"%userprofile%/notes.txt", "C:\\Users\\me", std::nullopt, "C:\\Users\\me/notes.txt"},
        {"%USERPROFILE%/a %UserProfile%/b", "/u", std::nullopt, "/u/a /u/b"},
        {"%userprofile%/notes.txt", std::nullopt, std::nullopt, "/home/me/notes.txt"},
        {"%userprofile%/notes.txt", "", std::nullopt, "/home/me/notes.txt"},
        {"%SystemRoot%/system32/ncpa.cpl", std::nullopt, "C:\\Windows", "C:\\Windows/system32/ncpa.cpl"},
        {"%systemroot%/x %SYSTEMROOT%/y", std::nullopt, "/r", "/r/x /r/y"},
        {"%SystemRoot%/system32/ncpa.cpl", std::nullopt, std::nullopt, "%SystemRoot%/system32/ncpa.cpl"},
        {"%HOME%/%TEMP%/x", "/u", "/r", "%HOME%/%TEMP%/x"},
        {"  leading blanks stay", std::nullopt, std::nullopt, "  leading blanks stay"},
        {"%userprofile%", "%userprofile%", std::nullopt, "%userprofile%"},
        {"%userprofile%%systemroot%", "%systemroot%", "/r", "/r/r"},
        {"%userprofile", "/u", std::nullopt, "%userprofile"},
    };
    const ScopedVariable home("HOME", "/home/me");
    for (const PlaceholderCase& c : cases) {
        // Both objects end with each pass, so no row sees the variables of the row before.
        const ScopedVariable profile("USERPROFILE", c.userProfile);
        const ScopedVariable systemRoot("SYSTEMROOT", c.systemRoot);
        EXPECT_EQ(expandCommandPlaceholders(c.command), c.expected) << c.command;
    }
}

class DoubleClick : public CoinFixture {
protected:
    // Goes straight to the form, bypassing the coin.
    void doubleClick()
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(150, 156), form().mapToGlobal(QPointF(150, 156)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &event);
    }
    // The second press of a quick pair, as Qt hands it to the coin under the pointer (and
    // from there, when the coin lets it go, to the form).
    void secondPressOnTheCoin(Qt::MouseButton button)
    {
        QWidget& coin = planet().Widget();
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(150, 156), coin.mapToGlobal(QPointF(150, 156)), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(&coin, &event);
    }
    void pressKey(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&form(), &event);
    }
    const std::vector<platform::ShellRequest>& shellCalls() { return platform.shell->requests; }
};

TEST_F(DoubleClick, RunsTheCommandAndAfterShiftOpensTheFile)
{
    // With USERPROFILE unset, the placeholder must resolve to the home folder, which the expected
    // path below relies on.
    const ScopedVariable profile("USERPROFILE", std::nullopt);
    startWith({{"dblClickCommand", "xdg-open %UserProfile%/x"},
               {"openFile", "%userprofile%/notes.txt"},
               {"ignoreMouse", "1"},
               {"preventDragging", "1"}});
    doubleClick();
    // An ASSERT, since indexing the list below would be out of bounds if nothing had been
    // launched.
    ASSERT_EQ(shellCalls().size(), 1u);
    EXPECT_EQ(shellCalls()[0].verb, "runas");
    EXPECT_EQ(shellCalls()[0].file, "xdg-open " + home.path() + "/x");
    EXPECT_EQ(shellCalls()[0].parameters, "");
    EXPECT_EQ(shellCalls()[0].workingFolder, programFolder());
    EXPECT_EQ(shellCalls()[0].owner, form().hWnd());
    EXPECT_EQ(shellCalls()[0].showCommand, 1);

    pressKey(Qt::Key_Shift, Qt::ShiftModifier);
    doubleClick();
    ASSERT_EQ(shellCalls().size(), 2u);
    EXPECT_EQ(shellCalls()[1].verb, "Open");
    EXPECT_EQ(shellCalls()[1].file, "%userprofile%/notes.txt") << "the file is opened unexpanded";

    doubleClick();
    ASSERT_EQ(shellCalls().size(), 3u);
    EXPECT_EQ(shellCalls()[2].verb, "runas") << "the Shift was used up";
}

// Only the left button double-clicks. Two right-clicks in the double-click time (the menu
// put away in between) open the menu twice and launch nothing.
TEST_F(DoubleClick, OnlyTheLeftButtonDoubleClicksAQuickSecondRightClickOpensTheMenu)
{
    startWith({{"dblClickCommand", "xdg-open x"}, {"preventDragging", "1"}});
    QMenu& menu = *menuForm().mnuMainMenu;
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        secondPressOnTheCoin(button);
        EXPECT_EQ(menu.isVisible(), button == Qt::RightButton) << button;
        // Hidden again so that the middle button's check starts without a menu.
        menu.hide();
    }
    EXPECT_TRUE(shellCalls().empty());
    secondPressOnTheCoin(Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(shellCalls().size(), 1u) << "the left button's second press is the double-click";
}

TEST_F(DoubleClick, AnyKeyWithAModifierArmsTheOpenAndAPlainKeyDisarmsIt)
{
    startWith({{"dblClickCommand", "true"}, {"openFile", "/tmp"}});
    // Ctrl+A arms the open and plain B disarms it, so the first double-click runs the command.
    // Alt+A arms it again for the second.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_B, Qt::NoModifier);
    doubleClick();
    pressKey(Qt::Key_A, Qt::AltModifier);
    doubleClick();
    ASSERT_EQ(shellCalls().size(), 2u);
    EXPECT_EQ(shellCalls()[0].verb, "runas");
    EXPECT_EQ(shellCalls()[1].verb, "Open");
}

TEST_F(DoubleClick, BlankCommandDoesNothingEvenAfterShift)
{
    for (const char* command : {"", "   "}) {
        startWith({{"dblClickCommand", command}, {"openFile", "/tmp"}});
        doubleClick();
        pressKey(Qt::Key_Shift, Qt::ShiftModifier);
        doubleClick();
        EXPECT_TRUE(shellCalls().empty()) << "'" << command << "'";
        EXPECT_TRUE(platform.messageBoxes->shown.empty());
        // Ends this run so that the next pass can start the program with the other blank command.
        stop();
    }
}

TEST_F(DoubleClick, FailedLaunchIsSilent)
{
    // Set before the double-click, as the fake shell answers the launch with it. The request is
    // still recorded, so the count is one although the launch failed.
    platform.shell->result = 2;
    startWith({{"dblClickCommand", "no-such-program"}});
    doubleClick();
    EXPECT_EQ(shellCalls().size(), 1u);
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

} // namespace

// The right-click menu: its rows, and what each command does to the settings,
// the check marks, the file, the sounds and the shell.
#include "coin_fixture.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "menu/menuform.h"
#include "state/globals.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <filesystem>
#include <map>

using namespace copperkin;
using copperkin::testing::CoinFixture;
using copperkin::testing::TempHome;

namespace {

// Title of the two warnings about a missing folder or editor file; the other messages checked here
// are titled "Copperkin".
constexpr const char* kConfirmation = "planet Widget Confirmation Message";

// Each test starts the widget with chosen settings, runs a command and reads the effect from the
// settings, the coin or the recorders in platform, which note sounds, message boxes and shell
// requests instead of carrying them out.
class MenuCommands : public CoinFixture {
protected:
    // The menu as a right-click shows it, closed again: its items follow the settings.
    MenuForm& menu()
    {
        // Opening the menu is what brings captions, check marks and visibility up to date, so
        // tests call menu() again after a command rather than keep an old reference. The popup
        // call returns while the menu is still open, which is why it can be hidden on the next
        // line.
        MenuForm& opened = menuForm();
        opened.popupMainMenu(QCursor::pos());
        opened.mnuMainMenu->hide();
        return opened;
    }
    std::string sound(const char* file) const
    {
        // Sounds are recorded with their whole path, so expectations have to be built from the
        // program directory given at compile time.
        return std::string(COPPERKIN_PROGRAM_DIR) + "/resources/sounds/" + file;
    }
    // These three return the live recorders, not copies. Entries pile up over a test, so a test
    // that counts per round must clear the recorder first.
    const std::vector<std::string>& played() const { return platform.sounds->played; }
    const std::vector<copperkin::testing::ShownMessage>& shown() const { return platform.messageBoxes->shown; }
    const std::vector<platform::ShellRequest>& opened() const { return platform.shell->requests; }
};

// Every row in order, "-" for a separator and "> " before a sub-menu's rows.
std::vector<std::string> rows(const QMenu& menu, const std::string& indent = "")
{
    // The walk is depth first: a sub-menu's rows come directly after the row that opens it. A
    // blank row gives an empty string, which keeps it distinct from a separator's "-".
    std::vector<std::string> captions;
    for (const QAction* action : menu.actions()) {
        captions.push_back(indent + (action->isSeparator() ? "-" : action->text().toStdString()));
        if (const QMenu* sub = action->menu()) {
            // The indent is passed on and extended, so a row two levels down would start with "> >
            // ".
            const auto inner = rows(*sub, indent + "> ");
            captions.insert(captions.end(), inner.begin(), inner.end());
        }
    }
    return captions;
}

TEST_F(MenuCommands, RowsAndCaptionsInOrder)
{
    startWith({});
    // rows() reads every action whether visible or not, so the editor row is listed even when the
    // menu would not show it. With no editor set its caption ends in dots instead of a path.
    EXPECT_EQ(rows(*menu().mnuMainMenu), (std::vector<std::string>{"About Copperkin Cairo widget",
                                                                   "-",
                                                                   "Widget Preferences",
                                                                   "-",
                                                                   "Donate a coffee with KoFi",
                                                                   "",
                                                                   "Copperkin One-Page Help",
                                                                   "Online Help and other options",
                                                                   "> See the other widgets",
                                                                   "> Download Latest Version from Github",
                                                                   "> Contact Support",
                                                                   "> Chat about the widget on Facebook",
                                                                   "> Open Help CHM",
                                                                   "",
                                                                   "Reveal Widget in the File Manager",
                                                                   "",
                                                                   "Reload Widget (F5)",
                                                                   "Edit Widget using...",
                                                                   "Switch off my functions",
                                                                   "Turn all functions ON",
                                                                   "-",
                                                                   "Lock Widget",
                                                                   "Hide Widget for 1 min.",
                                                                   "Close Widget"}));
    // The F5 in the reload row is caption text only: no top-level row carries a shortcut of its
    // own.
    for (const QAction* action : menu().mnuMainMenu->actions()) EXPECT_TRUE(action->shortcut().isEmpty());
}

TEST_F(MenuCommands, BlankRowsDoNothing)
{
    startWith({});
    // Taken before the menu is first opened, so the comparison also shows that opening the menu
    // writes nothing to the settings.
    const std::string before = settingsText();
    for (QAction* blank : {menu().blank7, menu().blank2, menu().blank4}) blank->trigger();
    EXPECT_EQ(settingsText(), before);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(opened().empty());
}

TEST_F(MenuCommands, SwitchOffTwiceKeepsTheMarkAndIsSilent)
{
    startWith({{"gaugeFunctions", "1"}});
    // Qt flips a checkable action on each trigger unless an exclusive group holds it. The second
    // round shows that the mark follows the setting, which stays "0", and not the number of
    // clicks.
    for (int i = 0; i < 2; ++i) {
        menu().mnuSwitchOff->trigger();
        EXPECT_TRUE(menu().mnuSwitchOff->isChecked());
        EXPECT_FALSE(menu().mnuTurnFunctionsOn->isChecked());
        // The value in memory and the one in the file are checked separately, since a command
        // could change one and forget the other.
        EXPECT_EQ(globals().gaugeFunctions, "0");
        EXPECT_EQ(fileSetting("gaugeFunctions"), "0");
    }
    EXPECT_TRUE(played().empty());
}

TEST_F(MenuCommands, TurnOnPlaysTingEveryTimeAndMovesTheMark)
{
    startWith({{"gaugeFunctions", "0"}});
    // Confirms the starting mark, so that the loop really sees it move from one row to the other.
    ASSERT_TRUE(menu().mnuSwitchOff->isChecked());
    for (int i = 0; i < 2; ++i) {
        menu().mnuTurnFunctionsOn->trigger();
        EXPECT_FALSE(menu().mnuSwitchOff->isChecked());
        EXPECT_TRUE(menu().mnuTurnFunctionsOn->isChecked());
        EXPECT_EQ(fileSetting("gaugeFunctions"), "1");
    }
    // Two entries for two clicks: the sound plays even on the second, when the functions are
    // already on.
    EXPECT_EQ(played(), (std::vector<std::string>{sound("ting.wav"), sound("ting.wav")}));
}

TEST_F(MenuCommands, LockFromAnUnexpectedValueStaysLockedThenUnlocks)
{
    // "true" is neither "0" nor "1". It counts as locked, but the first click still turns it into
    // "1", so the coin stays locked, and only the second click goes from "1" to "0".
    startWith({{"preventDragging", "true"}});
    ASSERT_TRUE(menu().mnuLockWidget->isChecked());
    ASSERT_TRUE(planet().Locked());

    menu().mnuLockWidget->trigger();
    EXPECT_TRUE(menu().mnuLockWidget->isChecked());
    EXPECT_TRUE(planet().Locked());
    EXPECT_EQ(fileSetting("preventDragging"), "1");

    menu().mnuLockWidget->trigger();
    EXPECT_FALSE(menu().mnuLockWidget->isChecked());
    EXPECT_FALSE(planet().Locked());
    EXPECT_EQ(fileSetting("preventDragging"), "0");

    // Locking and unlocking share one sound, so the two clicks leave two equal entries.
    EXPECT_EQ(played(), (std::vector<std::string>{sound("lock.wav"), sound("lock.wav")}));
}

TEST_F(MenuCommands, HideMakesTheCoinInvisibleAndStartsTheRevealCount)
{
    startWith({});
    menu().mnuHideWidget->trigger();
    EXPECT_TRUE(planet().Hidden());
    // The timer must be running, not merely created, for the hidden coin's reveal count to
    // advance.
    EXPECT_TRUE(frmTimer().revealWidgetTimer->enabled());
    EXPECT_EQ(frmTimer().revealWidgetTimer->interval(), 5000);
    EXPECT_EQ(fileSetting("widgetHidden"), "1");
    EXPECT_TRUE(played().empty());
}

TEST_F(MenuCommands, HideCaptionShowsTheMinutesOnlyForAValidHidingTime)
{
    // hidingTime is a position in a list of times, not a number of minutes: "0" gives 1 minute and
    // "5" gives 60. "6" is past the last valid position, so the caption drops the minutes.
    for (const auto& [hidingTime, caption] : std::vector<std::pair<std::string, std::string>>{
             {"0", "Hide Widget for 1 min."}, {"5", "Hide Widget for 60 min."}, {"6", "Hide Widget"}}) {
        startWith({{"hidingTime", hidingTime}});
        EXPECT_EQ(menu().mnuHideWidget->text().toStdString(), caption) << hidingTime;
        // Every round starts the widget afresh with its own settings, so the running one has to be
        // ended first.
        stop();
    }
}

// One link command with the exact question it asks. The command is a pointer to a member function,
// called directly on the form instead of through its menu row, and name only labels failures.
struct LinkCase {
    const char* name;
    void (MenuForm::*command)();
    const char* question;
    const char* addressStart;
};

TEST_F(MenuCommands, LinksAskFirstAndOpenOnlyOnYes)
{
    const std::vector<LinkCase> cases{
        {"donate", &MenuForm::mnuCoffee_Click,
         " Help support the creation of more widgets like this, DO send us a coffee! This button opens a browser "
         "window and connects to the Kofi donate page for this widget). Will you be kind and proceed?",
         "https://"},
        {"gallery", &MenuForm::mnuWidgets_Click,
         " This button opens a browser window and connects to the Vuzevedar widgets page on my site. Do you wish to "
         "proceed?",
         "https://"},
        {"latest", &MenuForm::mnuLatest_Click,
         "Download latest version of the program from github - this button opens a browser window and connects to "
         "the widget download page where you can check and download the latest SETUP.EXE file). Proceed?",
         "https://"},
        {"support", &MenuForm::mnuSupport_Click,
         "Visiting the support page - this button opens a browser window and connects to our Github issues page "
         "where you can send us a support query. Proceed?",
         "https://"},
        {"chat", &MenuForm::mnuFacebook_Click,
         "Visiting the Facebook chat page - this button opens a browser window and connects to our Facebook chat "
         "page. Proceed?",
         "https://"},
    };
    // Each case runs its command twice in one running widget, first answering No and then Yes. The
    // addresses are gathered along the way and compared after the loop.
    startWith({});
    std::vector<std::string> addresses;
    for (const LinkCase& link : cases) {
        // Both recorders still hold the previous link's entries, and the counts below are per
        // link.
        platform.messageBoxes->shown.clear();
        platform.shell->requests.clear();

        // One answer is enough, because the command is expected to ask exactly one question.
        platform.messageBoxes->answers = {platform::MsgResult::No};
        (menu().*link.command)();
        ASSERT_EQ(shown().size(), 1u) << link.name;
        EXPECT_EQ(shown()[0].prompt, link.question) << link.name;
        EXPECT_EQ(shown()[0].style, 52) << link.name;
        EXPECT_EQ(shown()[0].title, "Copperkin") << link.name;
        // Refusing must leave no request behind. It also makes the single request counted after
        // the Yes belong to that second run.
        EXPECT_TRUE(opened().empty()) << link.name;

        platform.messageBoxes->answers = {platform::MsgResult::Yes};
        (menu().*link.command)();
        ASSERT_EQ(opened().size(), 1u) << link.name;
        const platform::ShellRequest& request = opened()[0];
        EXPECT_EQ(request.owner, menu().hWnd()) << link.name;
        EXPECT_EQ(request.verb, "Open") << link.name;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the address begins with the prefix, and anything else means it does not.
        EXPECT_EQ(request.file.rfind(link.addressStart, 0), 0u) << link.name << ": " << request.file;
        EXPECT_EQ(request.parameters, "") << link.name;
        EXPECT_EQ(request.workingFolder, programFolder()) << link.name;
        EXPECT_EQ(request.showCommand, 1) << link.name;
        addresses.push_back(request.file);
        // The box recorder was not cleared between the two runs: one question from the No and one
        // from the Yes make 2, so a message after opening the page would make it 3.
        EXPECT_EQ(shown().size(), 2u) << link.name << ": nothing follows the question";
    }
    // std::unique drops only neighbouring duplicates, so the list is sorted first. It returns the
    // end when nothing was dropped, which fails if two commands share an address.
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(std::unique(addresses.begin(), addresses.end()), addresses.end()) << "one address each";
    EXPECT_TRUE(played().empty());
}

TEST_F(MenuCommands, HelpPagesOpenWhenPresent)
{
    startWith({});
    menu().mnuHelpHTM->trigger();
    // A hard assertion, because the lines below read the first element and would run past an empty
    // list.
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0].verb, "Open");
    // Here the browser shows the help's pages; Windows opens the compiled help file.
    EXPECT_EQ(opened()[0].file, programFolder() + "/help/index.html");
    EXPECT_EQ(opened()[0].workingFolder, programFolder());
    EXPECT_TRUE(shown().empty());
}

TEST_F(MenuCommands, MissingHelpFileIsReported)
{
    startWith({});
    // The new program folder exists but is empty, so what is missing is the help file and not the
    // folder itself.
    std::filesystem::create_directories(home.path() + "/program");
    // The folder is switched after the start, so the command must look it up when it runs.
    setProgramFolder(home.path() + "/program");
    menu().mnuHelpHTM->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, "The help file - planet.html.html- is missing from the help folder.");
    EXPECT_EQ(shown()[0].style, 0);
    EXPECT_EQ(shown()[0].title, "Copperkin");
    EXPECT_TRUE(opened().empty());
}

TEST_F(MenuCommands, ProgramFolderOpensAndAFailedOpenIsReported)
{
    startWith({});
    // 33 and 32 sit on either side of the limit: a shell result above 32 is success, and 32 is the
    // highest that counts as failure. 2 stands well inside the failing range.
    for (const int result : {33, 32, 2}) {
        platform.shell->requests.clear();
        platform.messageBoxes->shown.clear();
        platform.shell->result = result;
        menu().mnuAppFolder->trigger();
        // The request is made in every round, so the failure message comes from the shell's result
        // and not from a check beforehand.
        ASSERT_EQ(opened().size(), 1u) << result;
        EXPECT_EQ(opened()[0].owner, menu().hWnd());
        EXPECT_EQ(opened()[0].verb, "open");
        EXPECT_EQ(opened()[0].file, programFolder());
        EXPECT_EQ(opened()[0].workingFolder, "");
        if (result > 32) {
            EXPECT_TRUE(shown().empty()) << result;
            continue;
        }
        ASSERT_EQ(shown().size(), 1u) << result;
        EXPECT_EQ(shown()[0].prompt, "Attempt to open folder failed.");
        EXPECT_EQ(shown()[0].style, 0);
        EXPECT_EQ(shown()[0].title, "Copperkin");
    }
}

TEST_F(MenuCommands, MissingProgramFolderIsAWarning)
{
    startWith({});
    // This path is never created. The command notices that itself, so it shows its own warning and
    // sends the shell no request, unlike a failed open.
    const std::string gone = home.path() + "/no such folder";
    setProgramFolder(gone);
    menu().mnuAppFolder->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, "Having a bit of a problem opening a folder for this widget - " + gone +
                                     " It doesn't seem to have a valid working directory set.");
    EXPECT_EQ(shown()[0].style, 48);
    EXPECT_EQ(shown()[0].title, kConfirmation);
    EXPECT_TRUE(opened().empty());
}

TEST_F(MenuCommands, EditItemShowsOnlyInDebugModeWithAnEditor)
{
    const std::string editor = home.path() + "/copperkin.pro";
    // The file is written so that the cases differ only in their settings and not in whether the
    // editor file exists.
    TempHome::write(editor, "project");
    // The row needs both debug "1" and an editor: the second case takes away the editor, the third
    // the debug mode.
    for (const auto& [debug, defaultEditor, visible] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"1", editor, true}, {"1", "", false}, {"0", editor, false}}) {
        startWith({{"debug", debug}, {"defaultEditor", defaultEditor}});
        // An action's visibility is a property of its own and does not depend on the menu being
        // open, so it can be read although menu() has closed it.
        EXPECT_EQ(menu().mnuEditWidget->isVisible(), visible) << debug << " " << defaultEditor;
        if (visible) {
            EXPECT_EQ(menu().mnuEditWidget->text().toStdString(), "Edit Widget using " + editor);
        }
        stop();
    }
}

TEST_F(MenuCommands, EditOpensTheEditorFileAndReportsAFailedOpen)
{
    const std::string editor = home.path() + "/copperkin.pro";
    TempHome::write(editor, "project");
    startWith({{"debug", "1"}, {"defaultEditor", editor}});
    // 31 is below the success limit of 33, so the request is recorded and then reported as failed.
    platform.shell->result = 31;
    menu().mnuEditWidget->trigger();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0].verb, "open");
    EXPECT_EQ(opened()[0].file, editor);
    EXPECT_EQ(opened()[0].workingFolder, "");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, "Attempt to open the IDE for this widget failed.");
    EXPECT_EQ(shown()[0].style, 0);
    EXPECT_EQ(shown()[0].title, "Copperkin");
}

TEST_F(MenuCommands, MissingEditorFileIsAWarning)
{
    // No file is written here, so the setting names an editor file that does not exist. The
    // command must warn before asking the shell, which leaves the request list empty.
    const std::string editor = home.path() + "/gone.pro";
    startWith({{"debug", "1"}, {"defaultEditor", editor}});
    menu().mnuEditWidget->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, "Having a bit of a problem opening an IDE for this widgt - " + editor +
                                     " It doesn't seem to have a valid working directory set.");
    EXPECT_EQ(shown()[0].style, 48);
    EXPECT_EQ(shown()[0].title, kConfirmation);
    EXPECT_TRUE(opened().empty());
}

// Down goes round every row: none of the blank ones takes the keyboard.
void expectDownSkipsTheBlankRows(QMenu& shown)
{
    // The number of actions, separators included, is at least the number of rows Down can stop on.
    // Twice that goes round the whole menu and past the wrap at the end: the 19 top-level rows
    // give 38 presses.
    for (int i = 0; i < 2 * shown.actions().size(); ++i) {
        QTest::keyClick(&shown, Qt::Key_Down);
        for (const QAction* blank : {menuForm().blank7, menuForm().blank2, menuForm().blank4})
            EXPECT_NE(shown.activeAction(), blank) << "after " << i + 1 << " presses";
    }
}

} // namespace

TEST_F(MenuCommands, MenuKeysOpenTheMenuAtTheCoinWhoseKeysSkipTheBlankRows)
{
    // The lock is set so that its row has a check mark for the screen reader part at the end.
    startWith({{"preventDragging", "1"}});
    QWidget& coin = *widgetHost().planetForm();
    QMenu& shown = *menuForm().mnuMainMenu;
    // The Menu key and Shift+F10 must act alike, so both run through the same checks.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(&coin, key, modifiers);
        ASSERT_TRUE(shown.isVisible()) << key;
        EXPECT_EQ(shown.pos(), coinWidget().middleOnScreen()) << key;
        // Closed after each key, so that the next one has to open the menu itself.
        shown.hide();
    }
    // F10 without Shift must leave the menu closed, which shows that the modifier is looked at.
    QTest::keyClick(&coin, Qt::Key_F10);
    EXPECT_FALSE(shown.isVisible());

    QTest::keyClick(&coin, Qt::Key_Menu);
    expectDownSkipsTheBlankRows(shown);
    shown.hide();

    // The rows with a check mark say so to a screen reader.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&shown);
    // Rows are looked up by spoken name. Rows with the same name overwrite each other, and a name
    // not found gives a state with every flag off, so checkable is tested before a flag expected
    // to be off.
    std::map<QString, QAccessible::State> states;
    for (int i = 0; i < menu->childCount(); ++i)
        states[menu->child(i)->text(QAccessible::Name)] = menu->child(i)->state();
    EXPECT_TRUE(states["Lock Widget"].checkable);
    EXPECT_TRUE(states["Lock Widget"].checked);
    EXPECT_TRUE(states["Switch off my functions"].checkable);
    EXPECT_FALSE(states["Switch off my functions"].checked);
}

// Qt's Windows style lets the keys stop on a disabled row, where Fusion passes over it.
TEST_F(MenuCommands, TheKeysSkipTheBlankRowsUnderQtsWindowsStyleToo)
{
    // The name is kept and not the pointer, because QApplication deletes the old style when a new
    // one is set.
    const QString applicationStyle = QApplication::style()->name();
    // Set before the widget starts, so that the menu is built under this style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    startWith({});
    QMenu& shown = *menuForm().mnuMainMenu;
    // The menu may wrap the application's style in a proxy, whose own name would not tell which
    // style draws, so the base style is asked where there is one.
    const auto* proxy = qobject_cast<const QProxyStyle*>(shown.style());
    EXPECT_EQ((proxy ? proxy->baseStyle() : shown.style())->name(), "windows") << "drawn as the application draws";
    menuForm().popupMainMenu(QPoint(100, 100));
    expectDownSkipsTheBlankRows(shown);
    shown.hide();
    // The widget is ended before the style is put back, since later tests in the same process
    // share it. Only EXPECT checks are used above, so a failed one still reaches these lines.
    stop();
    QApplication::setStyle(applicationStyle);
}

/*
 * Builds the coin's right-click menu once, in the form's constructor, and brings its marks and
 * captions up to date each time it is opened. The rows are tied to the click handlers through
 * addItem, and popupMainMenu runs followSettings before it shows the menu, so a setting changed
 * elsewhere is seen at the next opening. The form is a single shared instance, reached through
 * menuForm, and it owns the menu, which in turn owns its rows and its style.
 */
#include "menu/menuform.h"

#include "settings/flags.h"
#include "state/globals.h"
#include "util/platformtexts.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace copperkin {
namespace {

// The application's style, except that the keys never stop on a disabled row: Fusion
// passes over one already, Qt's Windows style would stop on it.
class DisabledRowsSkipped : public QProxyStyle {
public:
    // A proxy style takes ownership of the style it wraps, so it gets a fresh one created by name.
    // Wrapping QApplication::style() itself would hand it the application's own style to delete.
    DisabledRowsSkipped() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MenuForm& menuForm() { return toolkit::formInstance<MenuForm>().get(); }
bool menuFormLoaded() { return toolkit::formInstance<MenuForm>().loaded(); }
void unloadMenuForm() { toolkit::formInstance<MenuForm>().unload(); }
// The access alone makes the form; the reference it returns is not needed.
void loadMenuForm() { menuForm(); }

MenuForm::MenuForm()
{
    // Never seen: it only owns the menu.
    resize(1, 1);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // The form is the menu's parent, so unloading the form deletes the menu too, and the row
    // pointers kept in the form must not be used after that.
    mnuMainMenu = new QMenu(QStringLiteral("mainmenu"), this);
    QMenu* m = mnuMainMenu;
    mnuAbout = addItem(m, "About Copperkin Cairo widget", &MenuForm::mnuAbout_Click);
    m->addSeparator();
    mnuProgramPreferences = addItem(m, "Widget Preferences", &MenuForm::mnuProgramPreferences_Click);
    m->addSeparator();
    mnuCoffee = addItem(m, "Donate a coffee with KoFi", &MenuForm::mnuCoffee_Click);
    blank7 = addItem(m, "");
    mnuHelpSplash = addItem(m, "Copperkin One-Page Help", &MenuForm::mnuHelpSplash_Click);
    mnuOnline = m->addMenu(QStringLiteral("Online Help and other options"));
    mnuWidgets = addItem(mnuOnline, "See the other widgets", &MenuForm::mnuWidgets_Click);
    mnuLatest = addItem(mnuOnline, "Download Latest Version from Github", &MenuForm::mnuLatest_Click);
    mnuSupport = addItem(mnuOnline, "Contact Support", &MenuForm::mnuSupport_Click);
    mnuFacebook = addItem(mnuOnline, "Chat about the widget on Facebook", &MenuForm::mnuFacebook_Click);
    mnuHelpHTM = addItem(mnuOnline, "Open Help CHM", &MenuForm::mnuHelpHTM_Click);
    blank2 = addItem(m, "");
    mnuAppFolder = addItem(m, texts::kRevealFolder, &MenuForm::mnuAppFolder_Click);
    blank4 = addItem(m, "");
    menuRestart = addItem(m, "Reload Widget (F5)", &MenuForm::menuRestart_Click);
    mnuEditWidget = addItem(m, "Edit Widget using...", &MenuForm::mnuEditWidget_Click);
    mnuSwitchOff = addItem(m, "Switch off my functions", &MenuForm::mnuSwitchOff_Click);
    mnuTurnFunctionsOn = addItem(m, "Turn all functions ON", &MenuForm::mnuTurnFunctionsOn_Click);
    m->addSeparator();
    mnuLockWidget = addItem(m, "Lock Widget", &MenuForm::mnuLockWidget_Click);
    mnuHideWidget = addItem(m, "Hide Widget", &MenuForm::mnuHideWidget_Click);
    mnuQuit = addItem(m, "Close Widget", &MenuForm::mnuQuit_Click);

    for (QAction* checkable : {mnuSwitchOff, mnuTurnFunctionsOn, mnuLockWidget}) checkable->setCheckable(true);
    // The blank rows space the menu out: drawn as rows, but passed over by the keyboard.
    for (QAction* blank : {blank7, blank2, blank4}) blank->setEnabled(false);
    // setStyle does not take ownership, so the style is made a child of the menu and is deleted
    // with it.
    auto* style = new DisabledRowsSkipped;
    style->setParent(mnuMainMenu);
    mnuMainMenu->setStyle(style);
}

QAction* MenuForm::addItem(QMenu* menu, const char* caption, void (MenuForm::*handler)())
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    // Blank rows pass no handler and stay unconnected. With the form as the receiver, Qt drops the
    // connection when the form is destroyed.
    if (handler) connect(action, &QAction::triggered, this, handler);
    return action;
}

void MenuForm::popupMainMenu(QPoint at)
{
    followSettings();
    // popup returns at once instead of waiting for a choice; the chosen command arrives later
    // through its row's triggered signal.
    mnuMainMenu->popup(at);
}

void MenuForm::followSettings()
{
    const GlobalState& g = globals();
    const bool functionsOn = isFlagSet(g.gaugeFunctions);
    mnuSwitchOff->setChecked(!functionsOn);
    mnuTurnFunctionsOn->setChecked(functionsOn);

    if (!isFlagSet(g.debug) || g.defaultEditor.empty()) {
        mnuEditWidget->setVisible(false);
    } else {
        // An & in the path is shown as it is, not taken for an access key.
        QString caption = QString::fromStdString("Edit Widget using " + g.defaultEditor);
        // Qt draws a doubled ampersand as a single one: a path holding R&D is set as R&&D and
        // reads R&D in the menu.
        mnuEditWidget->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        mnuEditWidget->setVisible(true);
    }

    mnuLockWidget->setChecked(lockedWhenApplied(g.preventDragging));
    // A value of 10 gives "Hide Widget for 10 min."; zero or less leaves the caption as it stands.
    if (g.minutesToHide > 0) mnuHideWidget->setText(QStringLiteral("Hide Widget for %1 min.").arg(g.minutesToHide));
}

} // namespace copperkin

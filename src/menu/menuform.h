#pragma once
// The never-seen form that owns the coin's right-click menu and lends its window
// as the owner of the commands' shell calls and message boxes.
#include "toolkit/platformform.h"

#include <QAction>
#include <QMenu>

#include <functional>

namespace copperkin {

// What the menu asks of the start-up above it, which hands these down.
struct MenuEvents {
    std::function<void()> reloadAskedFor;
    std::function<void()> closeAskedFor;
};
void setMenuEvents(MenuEvents events);

class MenuForm : public toolkit::PlatformForm {
    Q_OBJECT
public:
    MenuForm();

    // Pops the menu up at the mouse pointer, its items as the settings are now.
    // Opens the menu at a point on the screen (the pointer, or the coin's middle from the keyboard).
    void popupMainMenu(QPoint at);
    // The check marks and captions that show settings, as the settings are now.
    void followSettings();

    QMenu* mnuMainMenu;
    QAction* mnuAbout;
    QAction* mnuProgramPreferences;
    QAction* mnuCoffee;
    QAction* blank7;
    QAction* mnuHelpSplash;
    QMenu* mnuOnline;
    QAction* mnuWidgets;
    QAction* mnuLatest;
    QAction* mnuSupport;
    QAction* mnuFacebook;
    QAction* mnuHelpHTM;
    QAction* blank2;
    QAction* mnuAppFolder;
    QAction* blank4;
    QAction* menuRestart;
    QAction* mnuEditWidget;
    QAction* mnuSwitchOff;
    QAction* mnuTurnFunctionsOn;
    QAction* mnuLockWidget;
    QAction* mnuHideWidget;
    QAction* mnuQuit;

    void mnuAbout_Click();
    void mnuProgramPreferences_Click();
    void mnuCoffee_Click();
    void mnuHelpSplash_Click();
    void mnuWidgets_Click();
    void mnuLatest_Click();
    void mnuSupport_Click();
    void mnuFacebook_Click();
    void mnuHelpHTM_Click();
    void mnuAppFolder_Click();
    void menuRestart_Click();
    void mnuEditWidget_Click();
    void mnuSwitchOff_Click();
    void mnuTurnFunctionsOn_Click();
    void mnuLockWidget_Click();
    void mnuHideWidget_Click();
    void mnuQuit_Click();

private:
    QAction* addItem(QMenu* menu, const char* caption, void (MenuForm::*handler)() = nullptr);
};

MenuForm& menuForm();
bool menuFormLoaded();
void unloadMenuForm();
// The start-up step that makes the menu's form (never shown): the settings are
// applied to its items next, and a right-click on the coin pops its menu up.
void loadMenuForm();

} // namespace copperkin

#pragma once
// The preferences window: eight tabs of controls that edit every setting, with
// Help, Save and Close below. It is the host of the panels: it loads them from
// the in-memory settings, switches between them, saves them and closes.
#include "prefs/panels/panels.h"
#include "prefs/tabs.h"
#include "toolkit/platformform.h"
#include "toolkit/timer.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace copperkin {

class PlanetPrefs : public toolkit::PlatformForm, public prefs::PanelHost {
    Q_OBJECT
public:
    PlanetPrefs();
    ~PlanetPrefs() override;

    // Loaded, neither minimised nor maximised, and shown. Asking never loads the window.
    bool IsVisible() const;

    // Form-level state, reset by every load.
    bool prefsLoaded = false;
    bool prefsResizeMode = false;
    int prefsFormHeight = 0; // twips; the height the last tab selection fitted
    int tabIconSize = 600;

    void Form_Load();
    void populatePrefsComboBoxes();
    void adjustPrefsControls();
    void setframeHeights();
    void positionPrefsFramesButtons();
    void showLastTab();
    // Selects a tab; the focus goes to it for the reason given (a keyboard reason shows its ring).
    void picButtonMouseUpEvent(const prefs::Tab& tab, Qt::FocusReason focusReason = Qt::OtherFocusReason);
    // Chooses the tab a key asks for, counted from tab `from` (see TabFrame::Step); Ctrl+Tab
    // and Ctrl+PgDn go round from the last tab to the first.
    void stepTab(std::size_t from, int step, bool goRound);
    void clearBorderStyle();
    void loadPrefsAboutText();
    void btnSave_Click();
    void btnCancel_Click();
    void btnHelp_Click();
    // The window's tooltips and its panels', shown or taken away as the setting says.
    void setPrefsTooltips();

    // Corner resizing: the window keeps its design ratio and every control scales with it.
    struct ControlRecord {
        QWidget* control;
        double left, top, width, height; // twips
        double fontSize;                 // points; 0 for a control without text
    };
    std::vector<ControlRecord> prefsControlPositions;
    double prefsDesignScaleWidth = 0; // the client area (twips) when the records were taken
    double prefsDesignScaleHeight = 0;
    void Form_Resize();
    // Gives the window the preferences font of the settings before its controls are made.
    void takeTheSettingsFont();
    void SaveSizes();
    void ResizeControls();
    void loadHigherResImages();
    void chkEnableResizing_Click();
    void positionTimer_Timer();
    // The tab icons' size for a window width in twips: 600, 730, 834, 940 or 1010.
    static int tabIconSizeForWidth(int widthTwips);

    // Colour schemes: dark (212, 208, 199) and light (240, 240, 240), by hand or following the system.
    void adjustPrefsTheme();
    void setThemeShade(int red, int green, int blue);
    void setThemeColour();
    void setModernThemeColours();
    void setIconImagesDark();
    void setIconImagesLight();
    void mnuLight_Click();
    void mnuDark_Click();
    void mnuAuto_Click();
    void themeTimer_Timer();
    // A scheme chosen from the menu: the automatic mode goes off and the captions say which.
    void chooseSchemeByHand(bool dark);

    prefs::GeneralPanel* general;
    prefs::ConfigPanel* config;
    prefs::FontsPanel* fonts;
    prefs::SoundsPanel* sounds;
    prefs::PositionPanel* position;
    prefs::DevelopmentPanel* development;
    prefs::WindowPanel* window;
    prefs::AboutPanel* about;
    // The panels in the order of their tabs.
    std::array<prefs::Panel*, 8> panels() const;
    // Left to right: General, Config., Fonts, Sounds, Position, Development, Window, About.
    std::array<prefs::Tab, 8> tabs;
    const prefs::Tab& tab(const std::string& value) const;

    QPushButton* btnHelp;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QLabel* lblAsterix;
    prefs::CheckBox* chkEnableResizing;

    std::unique_ptr<toolkit::Timer> positionTimer; // 10 s: keeps the window's place
    std::unique_ptr<toolkit::Timer> themeTimer;    // 10 s: follows the system's appearance

    QMenu* prefsMnuPopmenu;
    QAction* mnuAbout;
    QAction* mnuCoffee;
    QAction* mnuSupport;
    QMenu* mnuButton; // "Theme Colours"
    QAction* mnuLight;
    QAction* mnuDark;
    QAction* mnuAuto;
    QAction* mnuClosePreferences;

    // The binding of the control that edits a setting, in whichever panel it is; nullptr when none does.
    prefs::Binding* binding(std::string Settings::*setting) const;

    // Shows a setting changed outside the window in its control, quietly.
    void followSetting(std::string Settings::*setting);

    void enableSave() override;
    // Enlarges the layout for a larger font, or takes it back to its design size.
    void fitLayoutToFont() override;
    // Moves the window's frame inside the screen's free area, unless the window lies on
    // another monitor; the user may still drag it past the edges.
    void keepOnScreen();
    void popupPrefsMenu() override;
    platform::WindowHandle owner() override { return hWnd(); }

protected:
    void onUnload() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The page under the window's client area that carries every control.
    void buildPage();
    // The page at this size (pixels); the window as large, or the screen's room, and scrolling.
    void setPageSize(QSize size);
    void showScrollBars(bool down, bool across);
    // Places the buttons under a tab's panel and fits the window's height to them.
    void fitHeightToPanel(const prefs::Tab& tab);
    void buildTabs();
    // Ctrl+Tab, Ctrl+PgDn and their reverses change the panel from anywhere in the window.
    void buildKeys();
    // The window's menu from the keyboard, at the control with the focus.
    void popupPrefsMenuAtFocus();
    void buildButtons();
    void buildMenu();
    void buildThemeMenu();
    void watchControlChanges();
    void loadTabIcons(const std::string& scheme);
    void copyControlsToSettings();
    void writeSettingsFile();
    bool loading_ = false;
    QScrollArea* scroller_ = nullptr;
    QWidget* page_ = nullptr;
    QSize fittedFrame_; // what the frame added when the window was last kept on the screen
};

// The window, loaded (and Form_Load run) on first use.
PlanetPrefs& planetPrefs();
bool planetPrefsLoaded();
void unloadPlanetPrefs();

// True when the window is loaded, shown and neither minimised nor maximised; never loads it.
bool planetPrefsIsVisible();

// Loads the window without showing it.
void loadPlanetPrefsHidden();

} // namespace copperkin

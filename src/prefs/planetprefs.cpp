/*
 * Runs the preferences window from creation to unloading. planetPrefs() creates the window on
 * first use and calls Form_Load(), which resets its state, fills and places the controls and
 * starts the position timer; onUnload() stops the timers and writes the position. The constructor
 * builds page, tabs, panels, buttons and menu, with tabs and panels matched by index. prefsLoaded
 * tells whether the window can be used, and showSettingInPrefs() passes a setting's running value
 * on to its control.
 */
#include "prefs/planetprefs.h"

#include "about/cwabout.h"
#include "prefs/followsettings.h"
#include "prefs/prefsfont.h"
#include "prefs/prefsposition.h"
#include "shell/links.h"
#include "state/globals.h"
#include "tooltips/balloon.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>

namespace copperkin {

namespace {
constexpr int kFormTimerInterval = 10000;
} // namespace

// The order matters: the font gives the layout scale, and both must be set before anything is
// placed in twips; the page must exist before the tabs and panels that sit on it; and the bindings
// are watched after the panels have filled them.
PlanetPrefs::PlanetPrefs()
    : positionTimer(std::make_unique<toolkit::Timer>(kFormTimerInterval, false, this)),
      themeTimer(std::make_unique<toolkit::Timer>(kFormTimerInterval, false, this))
{
    takeTheSettingsFont();
    prefs::setLayoutScale(prefs::layoutScaleFor(font()));
    buildPage();
    buildTabs(); // first, so that Tab reaches the bar before the panel's controls
    general = new prefs::GeneralPanel(page_, *this);
    config = new prefs::ConfigPanel(page_, *this);
    fonts = new prefs::FontsPanel(page_, *this);
    sounds = new prefs::SoundsPanel(page_, *this);
    position = new prefs::PositionPanel(page_, *this);
    development = new prefs::DevelopmentPanel(page_, *this);
    window = new prefs::WindowPanel(page_, *this);
    about = new prefs::AboutPanel(page_, *this);
    setWindowTitle(QStringLiteral("Copperkin Preferences"));
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent() would
    // not run when the pointer merely passes over.
    setMouseTracking(true);
    setAttribute(Qt::WA_AlwaysShowToolTips); // its tooltips show while another window is active too
    // Tab i gets the frame of panel i, so the rows in buildTabs() and panels() must keep the same
    // order.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i].panel = panels()[i]->frame;
    buildButtons();
    buildMenu();
    buildKeys();
    watchControlChanges();
    positionTimer->onTimer = [this] { positionTimer_Timer(); };
    themeTimer->onTimer = [this] { themeTimer_Timer(); };
}

PlanetPrefs::~PlanetPrefs() = default;

void PlanetPrefs::buildTabs()
{
    struct Row {
        const char* value;
        // Not the same as value for two tabs: Fonts has font and Window has windows.
        const char* iconPrefix;
        const char* caption;
        int left;
        int width;
    };
    // In the order of panels().
    const Row rows[] = {
        {"general", "general", "General", 240, 930},     {"config", "config", "Config.", 1215, 930},
        {"fonts", "font", "Fonts", 2280, 930},           {"sounds", "sounds", "Sounds", 3315, 930},
        {"position", "position", "Position", 4410, 930}, {"development", "development", "Development", 5490, 1065},
        {"window", "windows", "Window", 6615, 975},      {"about", "about", "About", 7695, 975},
    };
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Row& row = rows[i];
        tabs[i] =
            prefs::makeTab(page_, row.value, row.iconPrefix, QString::fromLatin1(row.caption), row.left, row.width);
        // A reference to the element in tabs, not to a copy: the handlers keep it after the loop,
        // so the elements must stay where they are as long as the icons live.
        const prefs::Tab& t = tabs[i];
        connect(t.icon, &prefs::TabIcon::MouseDown, this, [&t] { t.icon->setPressed(true); });
        connect(t.icon, &prefs::TabIcon::MouseUp, this, [this, &t] { picButtonMouseUpEvent(t, Qt::MouseFocusReason); });
        connect(t.frame, &prefs::TabFrame::Step, this, [this, i](int step) { stepTab(i, step, false); });
    }
    // The General icon alone keeps its pressed picture after a click.
    connect(tabs[0].icon, &prefs::TabIcon::Click, this, [this] {
        guarded({"imgGeneral_Click", "Form planetPrefs"}, [this] { tabs[0].icon->setPressed(true); });
    });
}

// Looks a tab up by its exact value, such as fonts; an unknown name throws instead of returning a
// default, so callers pass the values listed in buildTabs().
const prefs::Tab& PlanetPrefs::tab(const std::string& value) const
{
    for (const prefs::Tab& t : tabs)
        if (t.value == value) return t;
    throw VbError::subscriptOutOfRange();
}

void PlanetPrefs::buildButtons()
{
    constexpr int kButtonWidth = 1320;
    constexpr int kButtonHeight = 360;
    btnHelp = prefs::addButton(page_, QStringLiteral("Help"), 240, 5000, kButtonWidth, kButtonHeight);
    btnSave = prefs::addButton(page_, QStringLiteral("&Save"), 5980, 5000, kButtonWidth, kButtonHeight);
    btnCancel = prefs::addButton(page_, QStringLiteral("&Close"), 7350, 5000, kButtonWidth, kButtonHeight);
    // Two lines high: the note wraps between Help and Save, and the window ends 200 below the buttons.
    lblAsterix = prefs::addLabel(page_, QStringLiteral("All controls marked with a * take effect immediately."), 1700,
                                 5040, 4200, 500);
    chkEnableResizing = new prefs::CheckBox(QStringLiteral("Enable Corner Resize"), page_);
    prefs::placeTwips(*chkEnableResizing, 1700, 5000, 3000, kButtonHeight);
    // Starts hidden because it lies over the note, which also begins at 1700.
    chkEnableResizing->hide();
    prefs::addBalloon(chkEnableResizing, &Settings::enableTooltips, QStringLiteral("Help on Resizing"),
                      QStringLiteral("This allows you to resize the whole prefs window by dragging the bottom right "
                                     "corner of the window. It provides an alternative method of supporting high DPI "
                                     "screens."));
    connect(chkEnableResizing, &prefs::CheckBox::Click, this, &PlanetPrefs::chkEnableResizing_Click);
    btnSave->setEnabled(false);
    connect(btnSave, &QPushButton::clicked, this, &PlanetPrefs::btnSave_Click);
    connect(btnCancel, &QPushButton::clicked, this, &PlanetPrefs::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &PlanetPrefs::btnHelp_Click);
}

void PlanetPrefs::buildMenu()
{
    prefsMnuPopmenu = new QMenu(QStringLiteral("The main menu"), this);
    mnuAbout = prefsMnuPopmenu->addAction(QStringLiteral("About Copperkin"), this, [] { aboutClickEvent(); });
    prefsMnuPopmenu->addSeparator();
    mnuCoffee = prefsMnuPopmenu->addAction(QStringLiteral("Donate a coffee with KoFi"), this,
                                           [this] { mnuCoffee_ClickEvent(hWnd()); });
    mnuSupport =
        prefsMnuPopmenu->addAction(QStringLiteral("Contact Support"), this, [this] { mnuSupport_ClickEvent(hWnd()); });
    prefsMnuPopmenu->addSeparator();
    buildThemeMenu();
    mnuClosePreferences =
        prefsMnuPopmenu->addAction(QStringLiteral("Close Preferences"), this, &PlanetPrefs::btnCancel_Click);
}

std::array<prefs::Panel*, 8> PlanetPrefs::panels() const
{
    return {general, config, fonts, sounds, position, development, window, about};
}

// Returns the first match, or null when no panel edits the setting. The pointer leads into the
// panel's own table.
prefs::Binding* PlanetPrefs::binding(std::string Settings::*setting) const
{
    for (prefs::Panel* panel : panels())
        if (prefs::Binding* found = prefs::findBinding(panel->bindings, setting)) return found;
    return nullptr;
}

void PlanetPrefs::watchControlChanges()
{
    // A control the user changes after loading shows a value they chose: Save writes it.
    for (prefs::Panel* panel : panels())
        for (prefs::Binding& binding : panel->bindings)
            binding.onChange(this, [this, &binding] {
                // Changes made while loading_ is set come from the program, so they leave heldBack
                // alone. The lambda refers to the entry itself, which is why the bindings tables
                // must not be resized after this.
                if (!loading_) binding.heldBack = false;
            });
}

// Stricter than Qt's isVisible(): a minimized or maximized window answers false, and so does one
// whose check fails with an error, since visible starts out false.
bool PlanetPrefs::IsVisible() const
{
    bool visible = false;
    guarded({"IsVisible", "Form planetPrefs"}, [&] {
        visible = prefsLoaded && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && isVisible();
    });
    return visible;
}

void PlanetPrefs::Form_Load()
{
    // One guard spans all the steps, so the first error ends loading there and the later steps,
    // the position timer among them, are left out, while prefsLoaded, once set, stays true.
    guarded({"Form_Load", "Form planetPrefs"}, [this] {
        prefsResizeMode = false;
        prefsFormHeight = 0;
        prefsControlPositions.clear();
        tabIconSize = 600;
        GlobalState& g = globals();
        g.formXPos.clear();
        g.formYPos.clear();
        prefsLoaded = true;
        btnSave->setEnabled(false);
        setframeHeights();
        setPrefsTooltips();
        populatePrefsComboBoxes();
        adjustPrefsControls();
        adjustPrefsTheme();
        positionPrefsFramesButtons();
        showLastTab();
        // Placed once its size is known, so that centring uses the real size.
        readPrefsPosition();
        loadPrefsAboutText();
        positionTimer->setEnabled(true);
    });
}

void PlanetPrefs::enableSave() { btnSave->setEnabled(true); }

void PlanetPrefs::popupPrefsMenu() { prefsMnuPopmenu->popup(QCursor::pos()); }

void PlanetPrefs::mousePressEvent(QMouseEvent* event)
{
    // The page's own background, under the controls, is the window's.
    const QPoint onPage = page_->mapFrom(this, event->position().toPoint());
    if (event->button() == Qt::RightButton && !page_->childAt(onPage)) popupPrefsMenu();
    event->accept();
}

void PlanetPrefs::mouseMoveEvent(QMouseEvent* event)
{
    // Over the form's own background the About text's scroll bar is covered again.
    about->fraScrollbarCover->show();
    PlatformForm::mouseMoveEvent(event);
}

// Ignoring the event keeps Qt from closing the window itself, so the title bar and the Close
// button take the same way out.
void PlanetPrefs::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar unloads the window, as Close does.
    event->ignore();
    btnCancel_Click();
}

void PlanetPrefs::onUnload()
{
    guarded({"Form_Unload", "Form planetPrefs"}, [this] {
        // Cleared first, so IsVisible() and showSettingInPrefs() already treat the window as gone
        // while the rest is taken down.
        prefsLoaded = false;
        positionTimer->setEnabled(false);
        themeTimer->setEnabled(false);
        writePrefsPosition();
        DestroyToolTip();
    });
}

PlanetPrefs& planetPrefs()
{
    // Asked before get(), which creates the window if there is none; asked afterwards it would
    // report a loaded window and Form_Load() would be skipped.
    const bool loading = !toolkit::formInstance<PlanetPrefs>().loaded();
    PlanetPrefs& prefs = toolkit::formInstance<PlanetPrefs>().get();
    if (loading) prefs.Form_Load();
    return prefs;
}

bool planetPrefsLoaded() { return toolkit::formInstance<PlanetPrefs>().loaded(); }

void unloadPlanetPrefs() { toolkit::formInstance<PlanetPrefs>().unload(); }

bool planetPrefsIsVisible()
{
    const PlanetPrefs* prefs = toolkit::formInstance<PlanetPrefs>().ifLoaded();
    return prefs && prefs->IsVisible();
}

void loadPlanetPrefsHidden() { planetPrefs(); }

// Brings one control up to date with the running setting. Signals are blocked while the value goes
// in, so the control's handlers do not run and Save is not enabled; for the same reason the
// watcher from watchControlChanges() stays silent and heldBack is cleared by hand.
void PlanetPrefs::followSetting(std::string Settings::*setting)
{
    guarded({"followSetting", "Form planetPrefs"}, [&] {
        prefs::Binding* followed = binding(setting);
        if (!followed) return;
        const QSignalBlocker quiet(followed->widget());
        followed->load(globals().*setting);
        followed->heldBack = false;
    });
}

void showSettingInPrefs(std::string Settings::*setting)
{
    PlanetPrefs* prefs = toolkit::formInstance<PlanetPrefs>().ifLoaded();
    // The instance alone is not enough: onUnload() clears prefsLoaded while the window still
    // exists.
    if (prefs && prefs->prefsLoaded) prefs->followSetting(setting);
}

} // namespace copperkin

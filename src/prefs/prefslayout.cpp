// The preferences window's fixed layout, its tab bar and the height fitted to a tab.
#include "prefs/planetprefs.h"

#include "core/paths.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <cmath>

namespace copperkin {

namespace {

// Positions in this file are in twips, 1440 to the inch; they become pixels only when the page is
// sized.
constexpr int kLeftMargin = 240;
constexpr int kPanelTop = 1150;
// The client area's design width: the panels with a margin of 240 on either side.
constexpr int kClientWidth = 8910;

int rightEdge(const QWidget& control) { return prefs::controlLeft(control) + prefs::controlWidth(control); }

// Moves a control and passes its present size back unchanged.
void placeAt(QWidget& control, int left, int top)
{
    prefs::placeTwips(control, left, top, prefs::controlWidth(control), prefs::controlHeight(control));
}

} // namespace

// Sets the panel heights in one of two ways. Normally each panel gets its own height from the
// table; in resize mode the other seven copy the About panel, which must therefore have its full
// size already.
void PlanetPrefs::setframeHeights()
{
    guarded({"setframeHeights", "Form planetPrefs"}, [this] {
        if (prefsResizeMode) {
            // One uniform layout to scale from: every panel as large as the About panel.
            for (prefs::Panel* panel :
                 std::initializer_list<prefs::Panel*>{general, fonts, config, sounds, position, development, window}) {
                panel->setHeightTwips(prefs::controlHeight(*about->frame));
                prefs::placeTwips(*panel->frame, prefs::controlLeft(*panel->frame), prefs::controlTop(*panel->frame),
                                  prefs::controlWidth(*about->frame), prefs::controlHeight(*about->frame));
            }
            // The records must be taken after the panels are made equal, since later scaling
            // starts from these sizes.
            SaveSizes();
            return;
        }
        const std::pair<prefs::Panel*, int> heights[] = {
            {general, 3422}, {config, 4852}, {sounds, 1965},      {position, 7440},
            {fonts, 3615},   {window, 6300}, {development, 6663}, {about, 8580},
        };
        for (const auto& [panel, height] : heights) panel->setHeightTwips(height);
    });
}

// Lays out the tab bar, the panels and the buttons from left to right, starting from where the
// tabs already stand. It keeps the panels' heights, so those are to be set separately, and leaves
// the General tab selected.
void PlanetPrefs::positionPrefsFramesButtons()
{
    guarded({"positionPrefsFramesButtons", "Form planetPrefs"}, [this] {
        // The right edge of the last tab decides the width of every panel. The loop below changes
        // only the tabs' tops, so this value stays valid.
        const int right = static_cast<int>(std::lround(rightEdge(*tabs[7].frame)));
        const int panelWidth = right - kLeftMargin;
        for (const prefs::Tab& t : tabs) placeAt(*t.frame, prefs::controlLeft(*t.frame), -15);
        for (const prefs::Tab& t : tabs) {
            prefs::placeTwips(*t.panel, kLeftMargin, kPanelTop, panelWidth, prefs::controlHeight(*t.panel));
            // Exactly one tab may carry the border: the shortcuts that step through the tabs find
            // the current one by it.
            t.panel->setVisible(t.value == "general");
            t.setBorder(t.value == "general");
        }
        // Lines up with the right edge of the window panel, so it has to follow the loop that
        // gives the panels their width.
        placeAt(*btnCancel, rightEdge(*window->frame) - prefs::controlWidth(*btnCancel), prefs::controlTop(*btnCancel));
        // Measured from the Close button's new place, 50 twips to its left, so that button must be
        // moved first.
        placeAt(*btnSave, prefs::controlLeft(*btnCancel) - prefs::controlWidth(*btnSave) - 50,
                prefs::controlTop(*btnSave));
        placeAt(*btnHelp, kLeftMargin, prefs::controlTop(*btnHelp));
        // The client area is as wide as the panels and their margins; its height follows the tab.
        setPageSize(QSize(prefs::pixelsX(kClientWidth), prefs::pixelsY(prefs::controlTop(*btnHelp) + 560)));
    });
}

// Leaves no panel visible and no tab marked, so a caller has to select one afterwards, as
// picButtonMouseUpEvent does.
void PlanetPrefs::clearBorderStyle()
{
    guarded({"clearBorderStyle", "Form planetPrefs"}, [this] {
        for (const prefs::Tab& t : tabs) {
            t.panel->hide();
            t.setBorder(false);
        }
    });
}

// Every way of changing the tab ends here: the keys through stepTab, and showLastTab when the last
// choice is restored. It clears the old selection, records and shows the new one, then fits the
// window to it.
void PlanetPrefs::picButtonMouseUpEvent(const prefs::Tab& selected, Qt::FocusReason focusReason)
{
    guarded({"picButtonMouseUpEvent", "Form planetPrefs"}, [&] {
        selected.icon->setPressed(false);
        // The buttons are hidden while the panels change and are shown again only once
        // fitHeightToPanel has moved them, so they are not seen at the old panel's height.
        for (QWidget* button : {btnSave, btnCancel, btnHelp}) button->hide();
        clearBorderStyle();
        // Kept both in memory and in the settings file at once, so the tab is remembered without
        // pressing Save.
        globals().lastSelectedTab = selected.value;
        writeSetting("lastSelectedTab", selected.value);
        selected.panel->show();
        selected.setBorder(true);
        fitHeightToPanel(selected);
        for (QWidget* button : {btnSave, btnCancel, btnHelp}) button->show();
        // The note about asterisks and the resizing box take turns: the box appears on the About
        // tab only, the note on all the others.
        const bool onAbout = selected.value == "about";
        lblAsterix->setVisible(!onAbout);
        chkEnableResizing->setVisible(onAbout);
        // The focus is never left nowhere, as it would be when its panel went.
        selected.frame->setFocus(focusReason);
    });
}

// Works down from the panel's bottom edge. With the General panel at its design place and height,
// the buttons go to 1150 + 3422 + 150 = 4722 and the note to 4762. The panel must have its final
// height before this runs.
void PlanetPrefs::fitHeightToPanel(const prefs::Tab& tab)
{
    const int buttonTop = prefs::controlTop(*tab.panel) + prefs::controlHeight(*tab.panel) + 150;
    for (QWidget* control : std::initializer_list<QWidget*>{btnSave, btnCancel, btnHelp})
        placeAt(*control, prefs::controlLeft(*control), buttonTop);
    placeAt(*lblAsterix, prefs::controlLeft(*lblAsterix), buttonTop + 40);
    placeAt(*chkEnableResizing, prefs::controlLeft(*chkEnableResizing), buttonTop);
    // In resize mode the user's dragging sets the window's size, so only the controls move and
    // prefsFormHeight keeps its value.
    if (prefsResizeMode) return;
    // The client area ends 200 below the buttons; the frame adds its border and caption.
    const int clientHeight = buttonTop + prefs::controlHeight(*btnHelp) + 200;
    const int frameExtra = prefs::twipsY(frameGeometry().height() - height());
    prefsFormHeight = clientHeight + frameExtra;
    setPageSize(QSize(prefs::pixelsX(kClientWidth), prefs::pixelsY(clientHeight)));
}

// Goes through the known names, so an unknown or empty one selects nothing and the present tab
// stays. The reference points at the very string that the selection assigns, but it is given an
// equal value, so no second name can match.
void PlanetPrefs::showLastTab()
{
    guarded({"showLastTab", "Form planetPrefs"}, [this] {
        const std::string& last = globals().lastSelectedTab;
        for (const char* value : {"general", "config", "position", "development", "fonts", "sounds", "window", "about"})
            if (last == value) picButtonMouseUpEvent(tab(value));
    });
}

// Builds each file name from the tab's prefix, the scheme and tabIconSize, which must be set
// before the call. At size 730 the normal picture ends in "-730.jpg", while the pressed one ends
// in "-600-clicked.jpg" at every size.
void PlanetPrefs::loadTabIcons(const std::string& scheme)
{
    const std::string folder = resolvePath(programFolder(), "\\resources\\images");
    const std::string size = std::to_string(tabIconSize);
    for (const prefs::Tab& t : tabs) {
        const std::string stem = folder + "/" + t.iconPrefix + "-icon-" + scheme + "-";
        t.icon->loadPictures(stem + size + ".jpg", stem + "600-clicked.jpg");
    }
}

} // namespace copperkin

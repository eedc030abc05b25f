/*
 * Builds the page for the coin's size, the wheel direction, the two tooltip switches and the
 * taskbar switch. The constructor creates the controls, connects their signals, then fills the
 * bindings, lists and tooltips tables that tie them to settings, entries and help texts. Size and
 * direction go to the coin as soon as their handlers run, while the balloon and taskbar handlers
 * store the box's state in globals. Because the controls notify for changes made in code too,
 * these handlers also run while the window is being loaded.
 */
#include "prefs/panels/panels.h"

#include "coin/coin.h"
#include "prefs/checktext.h"
#include "state/globals.h"

namespace copperkin::prefs {

ConfigPanel::ConfigPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("Configuration"))
{
    addRowLabel(QStringLiteral("Gauge Size :"), 300);
    // The range 5 to 220 is repeated in the marks below, in their first and last values and in the
    // 5 and 215 of the formula; change them together.
    sliGaugeSize = inColumn(new Slider(5, 220, innerFrame), 270, kFieldWidth, 420);
    // Each mark stands under its value on the track (the handle's half-width in from either end).
    constexpr int kHandleInset = 150;
    const std::pair<int, const char*> marks[] = {{5, "5"},     {50, "50"},   {90, "90"},
                                                 {130, "130"}, {180, "180"}, {220, "220 (%)"}};
    for (const auto& [value, text] : marks) {
        // 215 is the span 220 - 5, and the usable track is the field less an inset at both ends.
        // Value 5 lands at kFieldLeft + 150 and value 220 at kFieldLeft + kFieldWidth - 150. The
        // multiplication has to come first: in whole numbers (90 - 5) / 215 would already be 0.
        const int centre = kFieldLeft + kHandleInset + (value - 5) * (kFieldWidth - 2 * kHandleInset) / 215;
        // A mark's box is 800 wide, so starting 400 before the centre centres it. Placed that way,
        // the last one would run 250 twips past the field's right edge; it is right-aligned to
        // that edge instead.
        const int left = value == 220 ? kFieldLeft + kFieldWidth - 800 : centre - 400;
        addLabel(innerFrame, QString::fromLatin1(text), left, 720, 800, 240,
                 (value == 220 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop);
    }
    addNote(QStringLiteral("Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. "
                           "Immediate. *"),
            1020, 2)
        ->setToolTip(QStringLiteral("Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel."));

    addRowLabel(QStringLiteral("Mouse Wheel Resize :"), 1650);
    cmbScrollWheelDirection = inColumn(new ComboBox(innerFrame), 1650, 2200);
    addNote(QStringLiteral("The scroll-wheel resizing direction can be determined here. The direction chosen "
                           "causes the image to grow. *"),
            2050, 2)
        ->setToolTip(
            QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the globe gauge."));

    chkEnableTooltips = inColumn(new CheckBox(QStringLiteral("Enable Tooltips on all Controls"), innerFrame), 2750);
    chkEnableBalloonTooltips =
        inColumn(new CheckBox(QStringLiteral("Enable Balloon Tooltips on all Controls *"), innerFrame), 3150);
    chkShowTaskbar = inColumn(new CheckBox(QStringLiteral("Show Widget in Taskbar"), innerFrame), 3550);

    // Change follows the value, so the coin is resized during a drag; Click comes when the user
    // lets go of the handle or clicks the track.
    connect(sliGaugeSize, &Slider::Change, this, &ConfigPanel::sliGaugeSize_Change);
    savesOnly(sliGaugeSize, &Slider::Click);
    connect(cmbScrollWheelDirection, &ComboBox::Click, this, &ConfigPanel::cmbScrollWheelDirection_Click);
    // This box has no handler of its own, unlike the two below, which copy their state into
    // globals.
    savesOnly(chkEnableTooltips, &CheckBox::Click);
    connect(chkEnableBalloonTooltips, &CheckBox::Click, this, &ConfigPanel::chkEnableBalloonTooltips_Click);
    connect(chkShowTaskbar, &CheckBox::Click, this, &ConfigPanel::chkShowTaskbar_Click);
    offersMenu(frame);
    offersMenu(innerFrame);

    bindings = {
        {sliGaugeSize, &Settings::gaugeSize},
        {cmbScrollWheelDirection, &Settings::scrollWheelDirection},
        // The help over the controls, and the taskbar button.
        {chkEnableTooltips, &Settings::enableTooltips},
        {chkEnableBalloonTooltips, &Settings::enableBalloonTooltips},
        {chkShowTaskbar, &Settings::showTaskbar},
    };
    // These words are values as well as captions: the Click handler passes the selected text
    // itself to showCoinZoomDirection, so rewording an entry changes what that function receives.
    lists = {{cmbScrollWheelDirection, {"up", "down"}}};
    tooltips = {
        {sliGaugeSize, QStringLiteral("Adjust to a percentage of the original size. Any adjustment in size takes place "
                                      "instantly (you can also use Ctrl+Mousewheel hovering over the planet itself).")},
        {cmbScrollWheelDirection,
         QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the planet gauge.")},
        {chkEnableTooltips, QStringLiteral("Check the box to enable tooltips for all controls on the main program")},
        {chkEnableBalloonTooltips,
         QStringLiteral("Check the box to enable larger balloon tooltips for all controls on the main program")},
        {chkShowTaskbar, QStringLiteral("Check the box to show the widget in the taskbar")},
    };
    explainsItself(&Settings::enableTooltips, QStringLiteral("Help on Configuration"),
                   QStringLiteral("The configuration panel is the location for optional configuration items. These "
                                  "items change how planet operates, configure them to suit your needs and your mode "
                                  "of operation."));
}

// Turns the percentage into a factor: 50 gives 0.5, and the slider's range gives 0.05 to 2.2.
// Dividing by 100 instead of 100.0 would cut 90 down to 0.
void ConfigPanel::sliGaugeSize_Change()
{
    changeHandler("sliGaugeSize_Change", [this] { showCoinZoom(sliGaugeSize->Value() / 100.0); });
}

// Passes the entry's text, not its index; with nothing selected that text is empty.
void ConfigPanel::cmbScrollWheelDirection_Click()
{
    changeHandler("cmbScrollWheelDirection_Click",
                  [this] { showCoinZoomDirection(cmbScrollWheelDirection->currentText().toStdString()); });
}

// Stores the state in the form checkText gives it, the same conversion the balloon box uses.
void ConfigPanel::chkShowTaskbar_Click()
{
    changeHandler("chkShowTaskbar_Click", [this] { globals().showTaskbar = checkText(*chkShowTaskbar); });
}

void ConfigPanel::chkEnableBalloonTooltips_Click()
{
    changeHandler("chkEnableBalloonTooltips_Click",
                  [this] { globals().enableBalloonTooltips = checkText(*chkEnableBalloonTooltips); });
}

} // namespace copperkin::prefs

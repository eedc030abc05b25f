/*
 * Builds the Window panel and applies three of its controls without waiting for Save. Opacity,
 * mouse handling and hiding go to the running program through their handlers, with Save enabled
 * first by changeHandler(); the window level and the hiding time just enable Save. The tables
 * filled in the constructor tie the controls to their settings, entries and tooltips.
 */
#include "prefs/panels/panels.h"

#include "coin/coin.h"
#include "core/vbconv.h"
#include "prefs/checktext.h"
#include "state/globals.h"
#include "state/settings_io.h"

namespace copperkin::prefs {

WindowPanel::WindowPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("Window"))
{
    addRowLabel(QStringLiteral("Window Level :"), 300);
    cmbWindowLevel = inColumn(new ComboBox(innerFrame), 300, 3400);
    addNote(QStringLiteral("This setting controls the relative layering of this widget. You may use it to place it "
                           "on top of other windows or underneath. "),
            700, 2);

    addRowLabel(QStringLiteral("Opacity:"), 1400);
    // The range stops at 20, so the slider cannot ask for an invisible coin. With a mark at each
    // 10 there are nine marks, from 20 to 100.
    sliOpacity = inColumn(new Slider(20, 100, innerFrame), 1370, kFieldWidth, 420);
    sliOpacity->setTickPosition(QSlider::TicksBelow);
    sliOpacity->setTickInterval(10);
    addLabel(innerFrame, QStringLiteral("20%"), kFieldLeft, 1820, 800, 240);
    // The label begins 800 twips before the column's right end, at 2400 + 5670 - 800 = 7270, and
    // right alignment brings its text under the slider's end.
    addLabel(innerFrame, QStringLiteral("100%"), kFieldLeft + kFieldWidth - 800, 1820, 800, 240,
             Qt::AlignRight | Qt::AlignTop);
    addNote(QStringLiteral("Set the program transparency level. *"), 2100, 1);

    chkIgnoreMouse = inColumn(new CheckBox(QStringLiteral("Ignore Mouse *"), innerFrame), 2600);
    addNote(QStringLiteral("Checking this box causes the program to ignore all mouse events except right click menu "
                           "interactions."),
            3000, 2);

    // A frame within the inner frame: its children's tops count from its own top, so the check box
    // at 300 stands at 3650 + 300 = 3950 in the inner frame. The row label is a plain addLabel()
    // here, so nameBy() has to tie it to the check box.
    fraHiding = new Frame(QString(), innerFrame);
    placeTwips(*fraHiding, 0, 3650, kInnerWidth - 60, 2200);
    QLabel* hiding =
        addLabel(fraHiding, QStringLiteral("Hiding :"), 0, 330, kLabelWidth, kRowHeight, Qt::AlignRight | Qt::AlignTop);
    chkWidgetHidden = new CheckBox(QStringLiteral("Hiding Widget *"), fraHiding);
    placeTwips(*chkWidgetHidden, kFieldLeft, 300, kFieldWidth, kRowHeight);
    nameBy(hiding, chkWidgetHidden);
    addLabel(fraHiding,
             QStringLiteral("Can also be hidden using the widget's right click menu. Note: if set from the menu it "
                            "will re-appear automatically within the number of minutes selected below."),
             kFieldLeft, 700, kFieldWidth, 3 * kNoteLine);
    cmbHidingTime = new ComboBox(fraHiding);
    placeTwips(*cmbHidingTime, kFieldLeft, 1500, 2200, kRowHeight);
    cmbHidingTime->setAccessibleName(QStringLiteral("Hiding Time")); // the note above names it

    savesOnly(cmbWindowLevel, &ComboBox::Click);
    connect(sliOpacity, &Slider::Change, this, &WindowPanel::sliOpacity_Change);
    // Click enables Save on its own, apart from Change, whose handler also sets the opacity.
    savesOnly(sliOpacity, &Slider::Click);
    connect(chkIgnoreMouse, &CheckBox::Click, this, &WindowPanel::chkIgnoreMouse_Click);
    connect(chkWidgetHidden, &CheckBox::Click, this, &WindowPanel::chkWidgetHidden_Click);
    savesOnly(cmbHidingTime, &ComboBox::Click);
    offersMenu(frame);
    offersMenu(innerFrame);

    bindings = {
        {cmbWindowLevel, &Settings::windowLevel},
        {chkIgnoreMouse, &Settings::ignoreMouse},
        {sliOpacity, &Settings::opacity},
        // Hidden now, and for how long a hiding from the menu lasts.
        {chkWidgetHidden, &Settings::widgetHidden},
        {cmbHidingTime, &Settings::hidingTime},
    };
    lists = {
        {cmbWindowLevel, {"Keep below all other windows", "Normal", "Keep on top of other windows"}},
        {cmbHidingTime, {"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"}},
    };
    tooltips = {
        {cmbWindowLevel, QStringLiteral("You can determine the window position here. Set to bottom to keep the widget "
                                        "below other windows.")},
        {chkIgnoreMouse, QStringLiteral("Checking this box causes the program to ignore all mouse events.")},
        {sliOpacity, QStringLiteral("Set the transparency of the program. Any change in opacity takes place "
                                    "instantly.")},
        {cmbHidingTime, QStringLiteral(".")},
    };
    explainsItself(
        &Settings::enableTooltips, QStringLiteral("Help on Widget Engine Quirk Mode Options"),
        QStringLiteral("Opacity and window level are unusual settings for a Windows program. They are here because "
                       "this widget follows the ways of the classic desktop widget engines, where every widget had "
                       "them: you could fade a widget into the wallpaper or keep it above or below every other "
                       "window. Whether they are of much use on a modern desktop is doubtful; they remain as an "
                       "experiment in how such a feature can be made to work, and you may find a use for them. "
                       "Change them and watch the widget: the effect is immediate, and Save keeps it."));
}

// The slider's value goes on unscaled, as a percentage from 20 to 100: at 50, setCoinOpacity()
// gets 50.
void WindowPanel::sliOpacity_Change()
{
    changeHandler("sliOpacity_Change", [this] { setCoinOpacity(sliOpacity->Value()); });
}

// Writes the running setting directly, as the text checkText() makes of the box, so it changes
// before Save is pressed.
void WindowPanel::chkIgnoreMouse_Click()
{
    changeHandler("chkIgnoreMouse_Click", [this] { globals().ignoreMouse = checkText(*chkIgnoreMouse); });
}

// Ticking the box passes true and clearing it passes false, so this one call serves both
// directions.
void WindowPanel::chkWidgetHidden_Click()
{
    changeHandler("chkWidgetHidden_Click", [this] { hideCoinForAWhile(chkWidgetHidden->Value() == 1); });
}

} // namespace copperkin::prefs

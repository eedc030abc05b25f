/*
 * Builds the Position panel and acts on its controls. The constructor places the rows, connects
 * the handlers and fills the tables of bindings, list entries and tooltips through which the base
 * class and the window reach the controls. Choosing an aspect mode hides or shows the coin at
 * once, choosing proportional placement switches the locked placements off, and locking the coin
 * copies its place into the boxes. The screen orientation in globals() is read afresh on each call
 * and decides whether the landscape or the portrait boxes are meant.
 */
#include "prefs/panels/panels.h"

#include "coin/coin.h"
#include "core/vbconv.h"
#include "settings/flags.h"
#include "state/globals.h"

namespace copperkin::prefs {

namespace {

// Only the exact text landscape counts; any other value, an empty one included, sends the callers
// below to the portrait boxes.
bool inLandscape() { return globals().screenOrientation == "landscape"; }

QString pixelText(const std::string& label, const std::string& value)
{
    return QString::fromStdString(label + value + "px");
}

} // namespace

PositionPanel::PositionPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("Position"))
{
    constexpr int kListWidth = 2600;
    constexpr int kBoxWidth = 1200;
    // A row label waits in rowLabel_ until inColumn() places the next control, which it then
    // names. Each label therefore goes directly before its control; another inColumn() call
    // between them would take the name.
    addRowLabel(QStringLiteral("Aspect Ratio Hidden Mode :"), 300);
    cmbAspectHidden = inColumn(new ComboBox(innerFrame), 300, kListWidth);
    lblAspectNote = addNote(
        QStringLiteral("Tablets only: hides the widget while the screen is in the chosen orientation."), 700, 2);

    addRowLabel(QStringLiteral("Widget Position by Percent:"), 1400);
    cmbWidgetPosition = inColumn(new ComboBox(innerFrame), 1400, kListWidth);
    addNote(QStringLiteral("Tablets only: keeps the widget at the same proportional place when the screen turns."),
            1800, 2);

    addRowLabel(QStringLiteral("Widget Locked in Landscape:"), 2500);
    cmbWidgetLandscape = inColumn(new ComboBox(innerFrame), 2500, kListWidth);
    addRowLabel(QStringLiteral("Landscape Left X pos :"), 2950);
    txtLandscapeHoffset = inColumn(new TextBox(innerFrame), 2950, kBoxWidth);
    addLabel(innerFrame, QStringLiteral("(px)"), kFieldLeft + kBoxWidth + 120, 2980, 600, 240);
    addRowLabel(QStringLiteral("Landscape Top Y pos :"), 3400);
    txtLandscapeVoffset = inColumn(new TextBox(innerFrame), 3400, kBoxWidth);

    addRowLabel(QStringLiteral("Widget Locked in Portrait:"), 4100);
    cmbWidgetPortrait = inColumn(new ComboBox(innerFrame), 4100, kListWidth);
    addRowLabel(QStringLiteral("Portrait Left X pos :"), 4550);
    txtPortraitHoffset = inColumn(new TextBox(innerFrame), 4550, kBoxWidth);
    addLabel(innerFrame, QStringLiteral("(px)"), kFieldLeft + kBoxWidth + 120, 4580, 600, 240);
    addRowLabel(QStringLiteral("Portrait Top Y pos :"), 5000);
    txtPortraitYoffset = inColumn(new TextBox(innerFrame), 5000, kBoxWidth);

    chkPreventDragging = inColumn(new CheckBox(QStringLiteral("Widget Position Locked. *"), innerFrame), 5700);
    addNote(QStringLiteral("Locked in place, the widget cannot be dragged; the boxes of the current orientation "
                           "show where it stands."),
            6100, 2);

    connect(cmbAspectHidden, &ComboBox::Click, this, &PositionPanel::cmbAspectHidden_Click);
    connect(cmbWidgetPosition, &ComboBox::Click, this, &PositionPanel::cmbWidgetPosition_Click);
    savesOnly(cmbWidgetLandscape, &ComboBox::Click);
    savesOnly(cmbWidgetPortrait, &ComboBox::Click);
    for (TextBox* box : {txtLandscapeHoffset, txtLandscapeVoffset, txtPortraitHoffset, txtPortraitYoffset})
        savesOnly(box, &TextBox::Change);
    connect(chkPreventDragging, &CheckBox::Click, this, &PositionPanel::chkPreventDragging_Click);
    // The outer frame has no menu of its own; only the inner one offers it.
    offersMenu(innerFrame);

    // The window walks this table to find the control for a setting, and its change watchers keep
    // references to the entries, so the table must not grow or be replaced once the window is
    // built. The vertical landscape box ends in Voffset but belongs to landscapeYoffset.
    bindings = {
        {cmbAspectHidden, &Settings::aspectHidden},
        {cmbWidgetPosition, &Settings::widgetPosition},
        {cmbWidgetLandscape, &Settings::widgetLandscape},
        {cmbWidgetPortrait, &Settings::widgetPortrait},
        // The places of a coin locked in either orientation.
        {txtLandscapeHoffset, &Settings::landscapeHoffset},
        {txtLandscapeVoffset, &Settings::landscapeYoffset},
        {txtPortraitHoffset, &Settings::portraitHoffset},
        {txtPortraitYoffset, &Settings::portraitYoffset},
        {chkPreventDragging, &Settings::preventDragging},
    };
    // The handlers go by position, not by text: in cmbWidgetPosition 0 is disabled and 1 is
    // enabled, and cmbAspectHidden is compared with the AspectHidden constants. Reordering the
    // entries changes what a choice does.
    lists = {
        {cmbAspectHidden, {"none", "portrait", "landscape"}},
        {cmbWidgetPosition, {"disabled", "enabled"}},
        {cmbWidgetLandscape, {"disabled", "enabled"}},
        {cmbWidgetPortrait, {"disabled", "enabled"}},
    };
    tooltips = {
        {lblAspectNote,
         QStringLiteral("Tablets only. Don't fiddle with this unless you really know what you are doing. Here you can "
                        "choose whether this planet widget is hidden by default in either landscape or portrait mode "
                        "or not at all. This option allows you to have certain widgets that do not obscure the screen "
                        "in either landscape or portrait. If you accidentally set it so you can't find your widget on "
                        "screen then change the setting here to NONE."),
         /*keptWhenOff=*/true},
        {chkPreventDragging, QStringLiteral("Checking this box turns off the ability to drag the program with the "
                                            "mouse. The locking in position effect takes place instantly.")},
        {txtPortraitHoffset,
         QStringLiteral("Field to hold the horizontal offset for the widget position in portrait mode.")},
        {txtPortraitYoffset,
         QStringLiteral("Field to hold the vertical offset for the widget position in portrait mode.")},
        {txtLandscapeHoffset,
         QStringLiteral("Field to hold the horizontal offset for the widget position in landscape mode.")},
        {txtLandscapeVoffset,
         QStringLiteral("Field to hold the vertical offset for the widget position in landscape mode.")},
        {cmbWidgetLandscape,
         QStringLiteral("The widget can be locked into landscape mode, it ensures that the widget always appears where "
                        "you want it to. Using the fields below, you can assign a default x/y position for Landscape "
                        "mode. ")},
        {cmbWidgetPortrait,
         QStringLiteral("The widget can be locked into portrait mode, it ensures that the widget always appears where "
                        "you want it to. Using the fields below, you can assign a default x/y position for portrait "
                        "mode. ")},
        {cmbWidgetPosition,
         QStringLiteral("Tablets only. The widget can be positioned proportionally when switching between "
                        "portrait/landscape. If you want to enable this, disable the options below.")},
        {cmbAspectHidden,
         QStringLiteral(" Here you can choose whether the widget is hidden by default in either landscape or portrait "
                        "mode or not at all. This allows you to have certain widgets that do not obscure the screen in "
                        "one mode or another. If you accidentally set it so you can't find it on screen then change "
                        "the setting here to none.")},
    };
    // The frame and its inner frame each follow a setting of their own.
    const QString positioning = QStringLiteral(
        "This tab allows you to determine the X and Y positioning of your widget in landscape and portrait screen "
        "modes. Best left well alone unless you use Windows on a tablet.");
    // explainsItself() takes one setting for both frames, so these two balloons are added one by
    // one with the same text.
    addBalloon(frame, &Settings::enableTooltips, QStringLiteral("Help on Tablet Positioning"), positioning);
    addBalloon(innerFrame, &Settings::enableBalloonTooltips, QStringLiteral("Help on Tablet Positioning"), positioning);
}

// Hides the coin if the chosen entry names the orientation the screen is in now. With the screen
// in portrait, the portrait entry passes true to showCoinHidden(), while none and landscape pass
// false, which is how a choice is undone without Save.
void PositionPanel::cmbAspectHidden_Click()
{
    changeHandler("cmbAspectHidden_Click", [this] {
        const std::string& orientation = globals().screenOrientation;
        const int entry = cmbAspectHidden->ListIndex();
        const bool hidden = (orientation == "portrait" && entry == AspectHidden::InPortrait) ||
                            (orientation == "landscape" && entry == AspectHidden::InLandscape);
        showCoinHidden(hidden);
    });
}

// Each step has its own guard instead of one changeHandler() around the whole, so an error on one
// control is reported and the remaining controls are still set.
void PositionPanel::cmbWidgetPosition_Click()
{
    const ErrorSite site{"cmbWidgetPosition_Click", "Form planetPrefs"};
    host.enableSave();
    const int entry = cmbWidgetPosition->ListIndex();
    // With neither entry chosen the locks stay as they are, though Save is already enabled.
    if (entry != 0 && entry != 1) return;
    const bool proportional = entry == 1;
    // Proportional placement and the locked placements exclude each other.
    if (proportional) {
        // Entry 0 reads disabled in both lists. Going back to entry 0 of the position list enables
        // the six controls again but does not bring back the lock choices cleared here.
        guarded(site, [this] { cmbWidgetLandscape->setListIndex(0); });
        guarded(site, [this] { cmbWidgetPortrait->setListIndex(0); });
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmbWidgetLandscape, cmbWidgetPortrait, txtLandscapeHoffset,
                                         txtLandscapeVoffset, txtPortraitHoffset, txtPortraitYoffset})
        guarded(site, [&] { control->setEnabled(!proportional); });
}

// Locks or frees the coin at once, then brings the boxes of the current orientation into line:
// locking fills them with the coin's place, freeing empties them. The other orientation's pair is
// not touched.
void PositionPanel::chkPreventDragging_Click()
{
    const ErrorSite site{"chkPreventDragging_Click", "Form planetPrefs"};
    host.enableSave();
    // Any value but 1 counts as not locked.
    const bool locked = chkPreventDragging->Value() == 1;
    guarded(site, [&] { lockCoin(locked, Store::OnSave); });
    TextBox* left = inLandscape() ? txtLandscapeHoffset : txtPortraitHoffset;
    TextBox* top = inLandscape() ? txtLandscapeVoffset : txtPortraitYoffset;
    // Guarded apart from the lock, so the boxes are still updated after lockCoin() has failed.
    guarded(site, [&] {
        if (!locked) {
            left->setText(std::string());
            top->setText(std::string());
            return;
        }
        // A QRect is null when its width and height are both 0, here a coin without a frame to
        // measure. Throwing before the first setText() leaves both boxes with their old text. A
        // coin at left 640 and top 360 gives 640 and 360.
        const QRect coin = coinFrame();
        if (coin.isNull()) throw VbError::objectNotSet();
        left->setText(CStr(std::int64_t{coin.left()}));
        top->setText(CStr(std::int64_t{coin.top()}));
    });
}

// Sets tooltips and nothing else: the text of the boxes and the Save button stay as they are. It
// has no guard, so an error reaches the caller.
void PositionPanel::showLastSampledPosition()
{
    const GlobalState& g = globals();
    TextBox* left = inLandscape() ? txtLandscapeHoffset : txtPortraitHoffset;
    TextBox* top = inLandscape() ? txtLandscapeVoffset : txtPortraitYoffset;
    left->setToolTip(pixelText("Last Sampled Form X Horizontal Position : ", g.maximiseFormX));
    top->setToolTip(pixelText("Last Sampled Form Y Vertical Position : ", g.maximiseFormY));
}

} // namespace copperkin::prefs

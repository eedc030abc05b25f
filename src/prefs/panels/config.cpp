#include "prefs/panels/panels.h"

#include "coin/coin.h"
#include "prefs/checktext.h"
#include "state/globals.h"

namespace copperkin::prefs {

ConfigPanel::ConfigPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("Configuration"))
{
    addRowLabel(QStringLiteral("Gauge Size :"), 300);
    sliGaugeSize = inColumn(new Slider(5, 220, innerFrame), 270, kFieldWidth, 420);
    // Each mark stands under its value on the track (the handle's half-width in from either end).
    constexpr int kHandleInset = 150;
    const std::pair<int, const char*> marks[] = {{5, "5"},     {50, "50"},   {90, "90"},
                                                 {130, "130"}, {180, "180"}, {220, "220 (%)"}};
    for (const auto& [value, text] : marks) {
        const int centre = kFieldLeft + kHandleInset + (value - 5) * (kFieldWidth - 2 * kHandleInset) / 215;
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

    connect(sliGaugeSize, &Slider::Change, this, &ConfigPanel::sliGaugeSize_Change);
    savesOnly(sliGaugeSize, &Slider::Click);
    connect(cmbScrollWheelDirection, &ComboBox::Click, this, &ConfigPanel::cmbScrollWheelDirection_Click);
    savesOnly(chkEnableTooltips, &CheckBox::Click);
    connect(chkEnableBalloonTooltips, &CheckBox::Click, this, &ConfigPanel::chkEnableBalloonTooltips_Click);
    connect(chkShowTaskbar, &CheckBox::Click, this, &ConfigPanel::chkShowTaskbar_Click);
    offersMenu(frame);
    offersMenu(innerFrame);
}

void ConfigPanel::sliGaugeSize_Change()
{
    changeHandler("sliGaugeSize_Change", [this] { showCoinZoom(sliGaugeSize->Value() / 100.0); });
}

void ConfigPanel::cmbScrollWheelDirection_Click()
{
    changeHandler("cmbScrollWheelDirection_Click",
                  [this] { showCoinZoomDirection(cmbScrollWheelDirection->currentText().toStdString()); });
}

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

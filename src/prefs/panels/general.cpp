/*
 * Builds the page with two check boxes, one for starting at login and one for the double-click
 * function. Neither has a handler here: both are connected through savesOnly and tied to their
 * settings by the bindings table. The tooltips and the help balloon complete the page.
 */
#include "prefs/panels/panels.h"

#include "util/platformtexts.h"

namespace copperkin::prefs {

GeneralPanel::GeneralPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("General"))
{
    addRowLabel(QStringLiteral("Auto Start :"), 300);
    chkGenStartup = inColumn(new CheckBox(QString::fromUtf8(texts::kStartAtLogin), innerFrame), 300);

    addRowLabel(QStringLiteral("Stamp Functions :"), 1000);
    chkGaugeFunctions = inColumn(new CheckBox(QStringLiteral("Double Click Enabled *"), innerFrame), 1000);
    addNote(QStringLiteral("When checked this box enables the double click functionality. That's it! *"), 1400, 2);

    // Connected to Click, which also comes when code sets the box, as it does while the window
    // loads.
    savesOnly(chkGenStartup, &CheckBox::Click);
    savesOnly(chkGaugeFunctions, &CheckBox::Click);
    offersMenu(frame);
    offersMenu(innerFrame);

    bindings = {
        {chkGaugeFunctions, &Settings::gaugeFunctions},
        {chkGenStartup, &Settings::startup},
    };
    tooltips = {
        {chkGenStartup, QString::fromUtf8(texts::kStartAtLoginTip)},
        {chkGaugeFunctions,
         QStringLiteral("When checked this box enables any functionality. Any adjustment takes place instantly. ")},
    };
    // Shown on the outer and inner frames alike, under the balloon setting.
    explainsItself(&Settings::enableBalloonTooltips, QStringLiteral("Help on Essential Configuration"),
                   QStringLiteral("The General Panel contains the most important user-configurable items required for "
                                  "the program to operate correctly."));
}

} // namespace copperkin::prefs

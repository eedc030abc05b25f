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

    savesOnly(chkGenStartup, &CheckBox::Click);
    savesOnly(chkGaugeFunctions, &CheckBox::Click);
    offersMenu(frame);
    offersMenu(innerFrame);
}

SoundsPanel::SoundsPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("Sounds"))
{
    addRowLabel(QStringLiteral("Audio :"), 300);
    chkEnableSounds = inColumn(new CheckBox(QStringLiteral("Enable Sounds for the Animations "), innerFrame), 300);
    addNote(QStringLiteral("When checked, this box enables all the sounds used during any animation/interaction "
                           "with the main program."),
            700, 3);

    savesOnly(chkEnableSounds, &CheckBox::Click);
    offersMenu(frame);
    offersMenu(innerFrame);
}

} // namespace copperkin::prefs

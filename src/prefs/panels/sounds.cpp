/*
 * Builds the Sounds panel, a single check box with its note, bound to the sound setting; clicking
 * it just enables Save, and nothing here switches the sounds on the spot, so the panel has no
 * handler of its own.
 */
#include "prefs/panels/panels.h"

namespace copperkin::prefs {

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

    bindings = {{chkEnableSounds, &Settings::enableSounds}};
    tooltips = {
        {chkEnableSounds, QStringLiteral("Check this box to enable or disable all of the sounds used during "
                                         "any animation on the main screen.")},
    };
    // One call covers the frame and the inner frame, so both balloons follow enableTooltips.
    explainsItself(&Settings::enableTooltips, QStringLiteral("Help on Configuring Sounds"),
                   QStringLiteral("The sound panel allows you to configure the sounds that occur within Copperkin. Some of "
                                  "the animations have associated sounds, you can control these here.."));
}

} // namespace copperkin::prefs

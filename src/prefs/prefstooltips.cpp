// The preferences window's ordinary tooltips, switched on and off as a whole.
#include "prefs/planetprefs.h"

#include "settings/flags.h"
#include "state/globals.h"
#include "util/platformtexts.h"

namespace copperkin {

void PlanetPrefs::setPrefsTooltips()
{
    guarded({"setPrefsTooltips", "Form planetPrefs"}, [this] {
        const QString fontSuggestion = QStringLiteral(
            "We suggest Centurion Light SF at 8pt - which you will find in the Copperkin program folder");
        const QString fontSize = QStringLiteral("Choose a font size that fits the text boxes");
        const QString currentSize =
            QStringLiteral("Disabled for manual input. Shows the current font size when form resizing is enabled.");
        const std::pair<QWidget*, QString> tips[] = {
            {tab("general").icon, QStringLiteral("Opens the general tab")},
            {tab("config").icon, QStringLiteral("Opens the configuration tab")},
            {tab("position").icon, QStringLiteral("Opens the Position tab")},
            {tab("development").icon, QStringLiteral("Opens the Development tab")},
            {tab("fonts").icon, QStringLiteral("Opens the Fonts tab")},
            {tab("sounds").icon, QStringLiteral("Opens the Sounds tab")},
            {tab("window").icon, QStringLiteral("Opens the Window tab")},
            {tab("window").caption, QStringLiteral("Opens the Window tab")},
            {tab("about").icon, QStringLiteral("Opens the About tab")},
            {btnSave, QStringLiteral("Save the changes you have made to the preferences")},
            {btnHelp, QStringLiteral("Open the help utility")},
            {btnCancel, QStringLiteral("Close the utility")},
            {general->chkGenStartup, QString::fromUtf8(texts::kStartAtLoginTip)},
            {general->chkGaugeFunctions,
             QStringLiteral("When checked this box enables any functionality. Any adjustment takes place instantly. ")},
            {config->sliGaugeSize, QStringLiteral("Adjust to a percentage of the original size. Any adjustment in size "
                                                  "takes place instantly (you can also use Ctrl+Mousewheel hovering "
                                                  "over the planet itself).")},
            {config->cmbScrollWheelDirection,
             QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the planet gauge.")},
            {config->chkEnableTooltips,
             QStringLiteral("Check the box to enable tooltips for all controls on the main program")},
            {config->chkEnableBalloonTooltips,
             QStringLiteral("Check the box to enable larger balloon tooltips for all controls on the main program")},
            {config->chkShowTaskbar, QStringLiteral("Check the box to show the widget in the taskbar")},
            {position->lblAspectNote,
             QStringLiteral("Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
                            "can choose whether this planet widget is hidden by default in either landscape or "
                            "portrait mode or not at all. This option allows you to have certain widgets that do not "
                            "obscure the screen in either landscape or portrait. If you accidentally set it so you "
                            "can't find your widget on screen then change the setting here to NONE.")},
            {position->chkPreventDragging,
             QStringLiteral("Checking this box turns off the ability to drag the program with the mouse. The locking "
                            "in position effect takes place instantly.")},
            {position->txtPortraitHoffset,
             QStringLiteral("Field to hold the horizontal offset for the widget position in portrait mode.")},
            {position->txtPortraitYoffset,
             QStringLiteral("Field to hold the vertical offset for the widget position in portrait mode.")},
            {position->txtLandscapeHoffset,
             QStringLiteral("Field to hold the horizontal offset for the widget position in landscape mode.")},
            {position->txtLandscapeVoffset,
             QStringLiteral("Field to hold the vertical offset for the widget position in landscape mode.")},
            {position->cmbWidgetLandscape,
             QStringLiteral("The widget can be locked into landscape mode, it ensures that the widget always appears "
                            "where you want it to. Using the fields below, you can assign a default x/y position for "
                            "Landscape mode. ")},
            {position->cmbWidgetPortrait,
             QStringLiteral("The widget can be locked into portrait mode, it ensures that the widget always appears "
                            "where you want it to. Using the fields below, you can assign a default x/y position for "
                            "portrait mode. ")},
            {position->cmbWidgetPosition,
             QStringLiteral("Tablets only. The widget can be positioned proportionally when switching between "
                            "portrait/landscape. If you want to enable this, disable the options below.")},
            {position->cmbAspectHidden,
             QStringLiteral(" Here you can choose whether the widget is hidden by default in either landscape or "
                            "portrait mode or not at all. This allows you to have certain widgets that do not obscure "
                            "the screen in one mode or another. If you accidentally set it so you can't find it on "
                            "screen then change the setting here to none.")},
            {development->txtDblClickCommand,
             QString::fromUtf8(texts::kCommandTip)},
            {development->btnOpenFile, QStringLiteral("Click to select a particular file for the gauge to run or open "
                                                      "when double-clicked.")},
            {development->txtOpenFile,
             QStringLiteral("Enter a particular file for the gauge to run or open when double-clicked.")},
            {development->cmbDebug, QStringLiteral("Choose to set debug mode.")},
            {development->btnDefaultEditor,
             QStringLiteral("Click to select the development project file in order to edit the program - You need to "
                            "have access to the source!")},
            {fonts->btnPrefsFont, QStringLiteral("The Font Selector.")},
            {fonts->txtPrefsFont, QStringLiteral("Disabled for manual input. Choose a font via the font selector to be "
                                                 "used only for this preferences window")},
            {fonts->txtPrefsFontSize, fontSize},
            {fonts->lblFontSizeLabel, fontSize},
            {fonts->lblFontLabel, fontSuggestion},
            {fonts->lblFontNote, fontSuggestion},
            {fonts->txtPrefsFontCurrentSize, currentSize},
            {fonts->lblCurrentFontsTab, currentSize},
            {chkEnableResizing, QStringLiteral("Provides an alternative method of supporting high DPI screens.")},
            {sounds->chkEnableSounds,
             QStringLiteral("Check this box to enable or disable all of the sounds used during "
                            "any animation on the main screen.")},
            {window->cmbWindowLevel, QStringLiteral("You can determine the window position here. Set to bottom to keep "
                                                    "the widget below other windows.")},
            {window->chkIgnoreMouse,
             QStringLiteral("Checking this box causes the program to ignore all mouse events.")},
            {window->sliOpacity, QStringLiteral("Set the transparency of the program. Any change in opacity takes "
                                                "place instantly.")},
            {window->cmbHidingTime, QStringLiteral(".")},
            {about->btnAboutDebugInfo, QStringLiteral("This gives access to the debugging tool")},
            {about->btnFacebook, QStringLiteral("This will link you to the our Copperkin program users Group.")},
            {about->btnUpdate, QStringLiteral("Here you can visit the update location where you can download new "
                                              "versions of the programs.")},
            {about->btnDonate, QStringLiteral("Buy me a Kofi! This button opens a browser window and connects to Kofi "
                                              "donation page")},
        };
        const bool on = isFlagSet(globals().enableTooltips);
        // Two captions keep their tooltip when tooltips are off.
        const QWidget* kept[] = {tab("window").caption, position->lblAspectNote};
        for (const auto& [control, text] : tips) {
            if (on)
                control->setToolTip(text);
            else if (std::find(std::begin(kept), std::end(kept), control) == std::end(kept))
                control->setToolTip(QString());
        }
    });
}

} // namespace copperkin

// Balloon help over the preferences panels, each balloon switched by its own setting.
#include "prefs/planetprefs.h"

#include "settings/flags.h"
#include "state/globals.h"
#include "tooltips/balloon.h"

#include <QEvent>

namespace copperkin {

namespace {

// Runs a function whenever the pointer moves over a control (or a child of it
// that does not follow the pointer itself).
class MouseMoveWatcher : public QObject {
public:
    // Making the control the QObject parent ties the watcher's life to it: Qt deletes the watcher
    // with the control, so nobody has to keep or free the pointer, and the callback may hold the
    // control as a raw pointer.
    MouseMoveWatcher(QWidget* control, std::function<void()> moved) : QObject(control), moved_(std::move(moved))
    {
        // Without tracking, Qt sends move events to a widget only while a mouse button is held,
        // and plain hovering would never reach the filter.
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

protected:
    // Sees the events of the watched control before the control does and runs the callback on
    // every mouse move, not once per entry, so the callback has to be cheap when there is nothing
    // to show.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) moved_();
        // The base class returns false, which lets the event go on to the control; returning true
        // here would swallow it and stop the control from reacting.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> moved_;
};

} // namespace

// Attaches the watchers that raise the balloons. The panels and the resizing box must exist
// already, as their pointers are read here. Nothing removes earlier watchers, so a second call on
// the same window would add a second set and run each callback twice per move.
void PlanetPrefs::setBalloonHelp()
{
    // Held in a variable because two rows use it: the outer and the inner frame of the position
    // panel.
    const QString positioning = QStringLiteral(
        "This tab allows you to determine the X and Y positioning of your widget in landscape and portrait screen "
        "modes. Best left well alone unless you use Windows on a tablet.");
    // One row per balloon. The setting is a pointer to a member, so a row names which switch to
    // consult without reading it yet. Rows with the same text can follow different switches: the
    // position panel's outer frame follows enableTooltips, its inner frame enableBalloonTooltips.
    const struct {
        QWidget* control;
        std::string Settings::*setting;
        QString title;
        QString text;
    } balloons[] = {
        {general->frame, &Settings::enableBalloonTooltips, QStringLiteral("Help on Essential Configuration"),
         QStringLiteral("The General Panel contains the most important user-configurable items required for the "
                        "program to operate correctly.")},
        {config->frame, &Settings::enableTooltips, QStringLiteral("Help on Configuration"),
         QStringLiteral("The configuration panel is the location for optional configuration items. These items change "
                        "how planet operates, configure them to suit your needs and your mode of operation.")},
        {position->frame, &Settings::enableTooltips, QStringLiteral("Help on Tablet Positioning"), positioning},
        {position->innerFrame, &Settings::enableBalloonTooltips, QStringLiteral("Help on Tablet Positioning"),
         positioning},
        {development->frame, &Settings::enableBalloonTooltips, QStringLiteral("Help on the Development Tab"),
         QStringLiteral("This tab contains elements that will assist in debugging and developing this program "
                        "further. ")},
        {fonts->frame, &Settings::enableBalloonTooltips, QStringLiteral("Help on Setting the Fonts"),
         QStringLiteral("This tab allows you to set a specific font for the preferences only as there are no textual "
                        "elements in the main program. We suggest Centurion Light SF at 8pt, which you will find "
                        "bundled in the razOz program folder. Choose a small 8pt font for each.")},
        {sounds->frame, &Settings::enableTooltips, QStringLiteral("Help on Configuring Sounds"),
         QStringLiteral("The sound panel allows you to configure the sounds that occur within razOz. Some of the "
                        "animations have associated sounds, you can control these here..")},
        {window->frame, &Settings::enableTooltips, QStringLiteral("Help on Widget Engine Quirk Mode Options"),
         QStringLiteral("Opacity and window level are unusual settings for a Windows program. They are here because "
                        "this widget follows the ways of the classic desktop widget engines, where every widget had "
                        "them: you could fade a widget into the wallpaper or keep it above or below every other "
                        "window. Whether they are of much use on a modern desktop is doubtful; they remain as an "
                        "experiment in how such a feature can be made to work, and you may find a use for them. "
                        "Change them and watch the widget: the effect is immediate, and Save keeps it.")},
        {about->frame, &Settings::enableTooltips, QStringLiteral("Help on the About Tab"),
         QStringLiteral("The About tab tells you all about this program: who made it, with what, and how.")},
        {chkEnableResizing, &Settings::enableTooltips, QStringLiteral("Help on Resizing"),
         QStringLiteral("This allows you to resize the whole prefs window by dragging the bottom right corner of the "
                        "window. It provides an alternative method of supporting high DPI screens.")},
        {fonts->txtPrefsFontCurrentSize, &Settings::enableBalloonTooltips,
         QStringLiteral("Help on Setting the Font size Dynamically"),
         QStringLiteral("This is a read-only text box. It displays the current font as set when dynamic form resizing "
                        "is enabled. Drag the right hand corner of the window downward and the form will auto-resize. "
                        "This text box will display the resized font currently in operation for informational "
                        "purposes only.")},
    };
    // The eleven rows yield seventeen watchers: one for each row's own control, and one more for
    // the inner frame of each of the six panels listed below.
    for (const auto& b : balloons) {
        // The inner frames explain themselves like their panels.
        std::vector<QWidget*> controls{b.control};
        // The position panel is left out because its inner frame has a row of its own; adding it
        // here would put two watchers on that frame. A row whose control is not a panel's frame,
        // such as the resizing box, matches nothing and keeps its single control.
        for (const prefs::Panel* panel :
             std::initializer_list<const prefs::Panel*>{general, config, development, fonts, sounds, window})
            if (b.control == panel->frame) controls.push_back(panel->innerFrame);
        // The lambda copies the title and text, since the table is a local that is gone when this
        // method returns, long before the first move.
        for (QWidget* control : controls)
            new MouseMoveWatcher(control, [control, setting = b.setting, title = b.title, text = b.text] {
                // The switch is read at every move, so a setting changed while the window is open
                // takes effect at the next move without attaching the watchers again.
                if (!isFlagSet(globals().*setting)) return;
                CreateToolTip(control, text, balloon::infoIcon, title, balloon::systemColour, balloon::systemColour,
                              false, true, balloon::wrapWidth, balloon::initialDelayMs, balloon::visibleMs);
            });
    }
}

} // namespace copperkin

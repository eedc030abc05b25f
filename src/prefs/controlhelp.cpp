/*
 * Sets tooltips in a batch and shows balloons on pointer moves. For a balloon, an event filter on
 * the control calls back at each move; the callback reads the setting afresh, so switching it
 * takes effect without registering again. Tooltips need no filter, as Qt shows them itself.
 */
#include "prefs/controlhelp.h"

#include "settings/flags.h"
#include "state/globals.h"
#include "tooltips/balloon.h"

#include <QEvent>
#include <QWidget>

#include <functional>

namespace copperkin::prefs {

namespace {

// Runs a function whenever the pointer moves over a control (or a child of it
// that does not follow the pointer itself).
class MouseMoveWatcher : public QObject {
public:
    // As the control's child the watcher is deleted with it, which gives the bare new in
    // addBalloon an owner.
    MouseMoveWatcher(QWidget* control, std::function<void()> moved) : QObject(control), moved_(std::move(moved))
    {
        // Without tracking, Qt reports moves only while a button is held.
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) moved_();
        // The base class returns false, so the control still gets the event.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> moved_;
};

} // namespace

void showTooltips(std::span<const Tooltip> tooltips, bool on)
{
    for (const Tooltip& tip : tooltips) {
        tip.control->setAccessibleDescription(tip.text);
        if (on)
            tip.control->setToolTip(tip.text);
        else if (!tip.keptWhenOff)
            tip.control->setToolTip(QString());
    }
}

void addBalloon(QWidget* control, std::string Settings::*setting, const QString& title, const QString& text)
{
    new MouseMoveWatcher(control, [control, setting, title, text] {
        if (!isFlagSet(globals().*setting)) return;
        CreateToolTip(control, text, balloon::infoIcon, title, balloon::systemColour, balloon::systemColour, false,
                      true, balloon::wrapWidth, balloon::initialDelayMs, balloon::visibleMs);
    });
}

} // namespace copperkin::prefs

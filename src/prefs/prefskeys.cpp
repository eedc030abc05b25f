// The preferences window from the keyboard: the tab bar's keys, the panel changed
// from anywhere, Escape as Close (or first away with a balloon showing) and the
// window's menu from the menu key.
#include "prefs/planetprefs.h"

#include "tooltips/balloon.h"
#include "tooltips/balloonwindow.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace copperkin {

void PlanetPrefs::buildKeys()
{
    const struct {
        QKeySequence keys;
        int step;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}, // how X11 reports Shift+Tab
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& shortcut : shortcuts)
        connect(new QShortcut(shortcut.keys, this), &QShortcut::activated, this, [this, step = shortcut.step] {
            std::size_t chosen = 0;
            for (std::size_t i = 0; i < tabs.size(); ++i)
                if (tabs[i].bordered()) chosen = i;
            stepTab(chosen, step, true);
        });
}

void PlanetPrefs::stepTab(std::size_t from, int step, bool goRound)
{
    const int count = static_cast<int>(tabs.size());
    int to = static_cast<int>(from) + step;
    if (step == prefs::TabFrame::kFirst) to = 0;
    if (step == prefs::TabFrame::kLast) to = count - 1;
    if (goRound) to = (to + count) % count;
    if (to < 0 || to >= count) return;
    picButtonMouseUpEvent(tabs[static_cast<std::size_t>(to)], Qt::TabFocusReason);
}

void PlanetPrefs::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        // A balloon showing goes first; the next Escape is Close.
        const BalloonWindow* balloon = toolTipWindow();
        if (balloon && balloon->isVisible())
            DestroyToolTip();
        else
            btnCancel_Click();
    } else if ((event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) || event->key() == Qt::Key_Menu)
        popupPrefsMenuAtFocus();
    else
        return PlatformForm::keyPressEvent(event);
    event->accept();
}

void PlanetPrefs::contextMenuEvent(QContextMenuEvent* event)
{
    // A platform that makes the menu key a context-menu request of its own.
    if (event->reason() == QContextMenuEvent::Keyboard) popupPrefsMenuAtFocus();
    event->accept();
}

void PlanetPrefs::popupPrefsMenuAtFocus()
{
    const QWidget* at = focusWidget() ? focusWidget() : this;
    prefsMnuPopmenu->popup(at->mapToGlobal(at->rect().center()));
}

} // namespace copperkin

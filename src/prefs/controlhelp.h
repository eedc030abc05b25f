#pragma once
// The help the preferences window's controls give: tooltips, switched on and off
// together by their setting, and balloons, each shown while its own setting is on.
#include "settings/catalogue.h"

#include <QString>

#include <span>
#include <string>

class QWidget;

namespace copperkin::prefs {

struct Tooltip {
    QWidget* control;
    QString text;
    bool keptWhenOff = false; // a caption that explains itself whether tooltips are on or not
};

// Gives every control its tooltip, or takes it away when tooltips are off. The text
// is the control's accessible description either way.
void showTooltips(std::span<const Tooltip> tooltips, bool on);

// A balloon over the control while the pointer rests on it, when the setting is on.
void addBalloon(QWidget* control, std::string Settings::*setting, const QString& title, const QString& text);

} // namespace copperkin::prefs

#pragma once
// Which setting each control of the preferences window edits, and how a value
// moves between them: a check box, list or slider takes the setting's number
// rounded to a whole number and gives back its own as plain decimal text; a
// text box copies the text unchanged.
#include "prefs/controls.h"
#include "settings/catalogue.h"

#include <string>
#include <variant>
#include <vector>

namespace copperkin::prefs {

struct Binding {
    std::variant<CheckBox*, ComboBox*, Slider*, TextBox*> control;
    std::string Settings::*setting;
    // The control refused its setting when the window loaded and still shows its
    // design state: Save keeps the setting rather than write what nobody saw.
    bool heldBack = false;

    QWidget* widget() const;
    // Sets the control from the setting's text; a value the control refuses raises
    // its error (380), a number too large for a whole number error 6.
    void load(const std::string& value) const;
    // The control's value as its setting's text.
    std::string text() const;
    // Runs whenever the control changes, from code or from the user.
    void onChange(QObject* receiver, std::function<void()> changed) const;
};

// The binding of a setting, or nullptr when no control edits it.
Binding* findBinding(std::vector<Binding>& bindings, std::string Settings::*setting);

} // namespace copperkin::prefs

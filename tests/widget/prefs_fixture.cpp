/*
 * Reopens the window by cancelling it, settling and asking for it again, finds the binding for a
 * setting or throws when none exists, and copies the prompts out of the recorded message boxes.
 */
#include "prefs_fixture.h"

#include <stdexcept>

namespace copperkin::testing {

PlanetPrefs& PrefsFixture::reopen()
{
    prefs().btnCancel_Click();
    settle();
    return planetPrefs();
}

const prefs::Binding& PrefsFixture::control(std::string Settings::*setting)
{
    const prefs::Binding* binding = prefs().binding(setting);
    if (!binding) throw std::invalid_argument("no control edits this setting");
    return *binding;
}

std::vector<std::string> PrefsFixture::messages() const
{
    std::vector<std::string> texts;
    for (const ShownMessage& message : platform.messageBoxes->shown) texts.push_back(message.prompt);
    return texts;
}

} // namespace copperkin::testing

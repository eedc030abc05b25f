/*
 * Starts the program from a settings text built out of key and value pairs, then gives tests
 * checked access to the coin, its form, the settings in memory and the raw text of the file. The
 * accessors need a started program and throw when the widget or form is absent, so a failed start
 * shows as a clear error.
 */
#include "coin_fixture.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "state/globals.h"
#include "toolkit/form.h"

#include <algorithm>
#include <stdexcept>

namespace copperkin::testing {

namespace {
constexpr const char* kSection = "Software\\Copperkin";
}

void CoinFixture::startWith(const SettingsList& settings)
{
    std::string text = "[" + std::string(kSection) + "]\r\nfirstTimeRun=false\r\n";
    for (const auto& [key, value] : settings) text += key + "=" + value + "\r\n";
    givenSettings(text);
    start();
}

void CoinFixture::setSettings(const SettingsList& settings)
{
    for (const auto& [key, value] : settings) {
        const auto rows = settingRows();
        const auto entry =
            std::find_if(rows.begin(), rows.end(), [&](const SettingRow& candidate) { return candidate.key == key; });
        // A misspelt key throws here instead of leaving the setting unchanged unnoticed.
        if (entry == rows.end()) throw std::invalid_argument("no setting " + key);
        globals().*entry->member = value;
    }
}

cwPlanet& CoinFixture::planet()
{
    if (!widgetHost().planet()) throw std::logic_error("the coin widget was not made");
    return *widgetHost().planet();
}

toolkit::Form& CoinFixture::form()
{
    if (!widgetHost().planetForm()) throw std::logic_error("the coin's form was not made");
    return *widgetHost().planetForm();
}

QPoint CoinFixture::formPosition() { return {form().left(), form().top()}; }

std::string CoinFixture::fileSetting(const std::string& key) const
{
    // Read by hand: the INI reader drops the leading blank that positions are written with.
    const std::string text = settingsText();
    // The leading line break stops a key from matching the tail of a longer one, as formX would in
    // myformX=.
    const std::string start = "\n" + key + "=";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size();
    // If no line break follows, the count is still large enough to take the rest of the text.
    return text.substr(from, text.find("\r\n", from) - from);
}

} // namespace copperkin::testing

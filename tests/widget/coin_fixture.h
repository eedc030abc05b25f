#pragma once
// The program started with chosen settings, and short ways to the coin, its form
// and the settings file. Every start writes firstTimeRun=false first, so no
// preferences window opens.
#include "program_fixture.h"

#include <QPoint>

#include <string>
#include <utility>
#include <vector>

namespace copperkin {
class cwPlanet;
namespace toolkit {
class Form;
}
} // namespace copperkin

namespace copperkin::testing {

using SettingsList = std::vector<std::pair<std::string, std::string>>;

class CoinFixture : public ProgramFixture {
protected:
    void startWith(const SettingsList& settings);

    // Changes settings in the running program's state (not in the file).
    static void setSettings(const SettingsList& settings);

    cwPlanet& planet();
    toolkit::Form& form();
    QPoint formPosition();
    // A value as the settings file holds it now, blanks and all ("" when absent).
    std::string fileSetting(const std::string& key) const;
};

} // namespace copperkin::testing

// Filling the preferences window from the in-memory settings.
#include "prefs/planetprefs.h"

#include "core/errorreports.h"
#include "core/paths.h"
#include "core/vbconv.h"
#include "core/version.h"
#include "prefs/prefsfont.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "util/textfile.h"

#include <vector>

namespace copperkin {

namespace {

const ErrorSite kAdjustSite{"adjustPrefsControls", "Form planetPrefs"};

// Reports a refused setting with the step of the sequence it happened in.
void reportOnLine(int line)
{
    try {
        throw;
    } catch (const VbError& error) {
        showErrorReport(kAdjustSite,
                        errorMessage(error.number(), error.what(), kAdjustSite) + " on line " + std::to_string(line));
    } catch (const std::exception& error) {
        showErrorReport(kAdjustSite, errorMessage(5, error.what(), kAdjustSite) + " on line " + std::to_string(line));
    }
}

// The preferences font of the settings; throws when its size, italic flag or colour is unreadable.
struct SettingsFont {
    std::string name;
    std::int32_t size;
    bool italic;
    std::int32_t colour;
};

SettingsFont settingsFont()
{
    const GlobalState& g = globals();
    return {g.prefsFont, CLng(Val(g.prefsFontSize)), booleanFromText(g.prefsFontItalics), CLng(Val(g.prefsFontColour))};
}

} // namespace

void PlanetPrefs::takeTheSettingsFont()
{
    // Controls made in the face that loading gives them measure their text in it alone, so no
    // other font is opened while the window waits hidden. Loading reports an unreadable value.
    if (globals().prefsFont.empty()) return;
    try {
        const SettingsFont chosen = settingsFont();
        setFont(prefs::withFormFont(font(), chosen.name, chosen.size, chosen.italic));
    } catch (...) {
        // The controls keep the application's font, as loading leaves them then.
    }
}

void PlanetPrefs::populatePrefsComboBoxes()
{
    for (prefs::Panel* panel : panels()) panel->fillLists();
}

void PlanetPrefs::adjustPrefsControls()
{
    const GlobalState& g = globals();
    loading_ = true;
    // Each control is set on its own: one that refuses its setting is reported and
    // held back (Save keeps its setting), and the others are still set.
    const auto set = [this, &g](int line, std::string Settings::*setting) {
        prefs::Binding* control = binding(setting);
        if (!control) return;
        control->heldBack = false;
        try {
            control->load(g.*setting);
        } catch (...) {
            control->heldBack = true;
            reportOnLine(line);
        }
    };
    // The window's own steps between those that set the controls: its font, and the place
    // of a locked coin in the tooltips of its boxes.
    const auto ownStep = [&](int step) {
        if (step == 7 && !g.prefsFont.empty()) {
            const SettingsFont chosen = settingsFont();
            prefs::changeFormFont(*this, chosen.name, chosen.size, chosen.italic, chosen.colour);
            fitLayoutToFont();
        }
        if (step == 10 && isFlagSet(g.preventDragging)) position->showLastSampledPosition();
    };
    const std::vector<const SettingRow*> loadOrder = settingsInOrder(&SettingRow::load);
    for (int step = 1; step <= loadOrder.back()->loadStep; ++step) {
        for (const SettingRow* row : loadOrder)
            if (row->loadStep == step) set(step, row->member);
        try {
            ownStep(step);
        } catch (...) {
            reportOnLine(step);
        }
    }
    loading_ = false;
}

void PlanetPrefs::loadPrefsAboutText()
{
    guarded({"loadPrefsAboutText", "Form planetPrefs"}, [this] {
        about->lblMajorVersion->setText(QString::number(version::kMajor));
        about->lblMinorVersion->setText(QString::number(version::kMinor));
        about->lblRevisionNum->setText(QString::number(version::kRevision));
        LoadFileToTB(*about->txtAboutText, resolvePath(programFolder(), "\\resources\\txt\\about.txt"));
    });
}

} // namespace copperkin

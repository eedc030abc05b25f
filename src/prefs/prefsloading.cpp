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

} // namespace

void PlanetPrefs::populatePrefsComboBoxes()
{
    const std::pair<prefs::ComboBox*, std::vector<const char*>> lists[] = {
        {config->cmbScrollWheelDirection, {"up", "down"}},
        {position->cmbAspectHidden, {"none", "portrait", "landscape"}},
        {position->cmbWidgetPosition, {"disabled", "enabled"}},
        {position->cmbWidgetLandscape, {"disabled", "enabled"}},
        {position->cmbWidgetPortrait, {"disabled", "enabled"}},
        {development->cmbDebug, {"Debug OFF", "Debug ON"}},
        {window->cmbWindowLevel, {"Keep below all other windows", "Normal", "Keep on top of other windows"}},
        {window->cmbHidingTime, {"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"}},
    };
    for (const auto& [list, entries] : lists) {
        const QSignalBlocker quiet(list); // appending selects nothing and notifies nobody
        for (const char* entry : entries)
            guarded({"populatePrefsComboBoxes", "Form planetPrefs"},
                    [&] { list->addItem(QString::fromLatin1(entry)); });
        list->setCurrentIndex(-1);
    }
}

void PlanetPrefs::adjustPrefsControls()
{
    const GlobalState& g = globals();
    loading_ = true;
    // Each control is set on its own: one that refuses its setting is reported and
    // held back (Save keeps its setting), and the others are still set.
    const auto set = [this, &g](int line, std::string Settings::*setting) {
        for (prefs::Binding& binding : bindings) {
            if (binding.setting != setting) continue;
            binding.heldBack = false;
            try {
                binding.load(g.*setting);
            } catch (...) {
                binding.heldBack = true;
                reportOnLine(line);
            }
        }
    };
    const auto step = [](int line, auto&& body) {
        try {
            body();
        } catch (...) {
            reportOnLine(line);
        }
    };
    using S = Settings;
    set(1, &S::gaugeFunctions);
    set(1, &S::startup);
    set(2, &S::gaugeSize);
    set(3, &S::scrollWheelDirection);
    for (auto setting : {&S::enableTooltips, &S::enableBalloonTooltips, &S::showTaskbar, &S::enableSounds})
        set(4, setting);
    set(5, &S::debug);
    for (auto setting : {&S::dblClickCommand, &S::openFile, &S::defaultEditor}) set(6, setting);
    step(7, [&] {
        if (!g.prefsFont.empty())
            prefs::changeFormFont(*this, g.prefsFont, CLng(Val(g.prefsFontSize)), booleanFromText(g.prefsFontItalics),
                                  CLng(Val(g.prefsFontColour)));
    });
    set(8, &S::prefsFont);
    set(8, &S::prefsFontSize);
    set(9, &S::aspectHidden);
    set(9, &S::widgetPosition);
    step(10, [&] {
        if (isFlagSet(g.preventDragging)) position->showLastSampledPosition();
    });
    set(11, &S::widgetLandscape);
    set(11, &S::widgetPortrait);
    for (auto setting : {&S::landscapeHoffset, &S::landscapeYoffset, &S::portraitHoffset, &S::portraitYoffset})
        set(12, setting);
    set(13, &S::windowLevel);
    set(13, &S::ignoreMouse);
    set(13, &S::preventDragging);
    set(14, &S::opacity);
    set(15, &S::widgetHidden);
    set(15, &S::hidingTime);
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

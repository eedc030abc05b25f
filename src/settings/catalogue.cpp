#include "settings/catalogue.h"

#include "core/sharedfile.h"
#include "core/vberror.h"
#include "settings/inifile.h"
#include "settings/storage.h"

#include <algorithm>

namespace copperkin {
namespace {

using S = Settings;
constexpr int no = 0; // the table's word for "not in this sequence"

constexpr SettingRow kRows[] = {
#define SETTING(name, defaultValue, kind, read, validate, loadStep, load, copy, save)                                  \
    {#name, &S::name, defaultValue, SettingKind::kind, read, validate, loadStep, load, copy, save},
#include "settings/settingrows.def"
#undef SETTING
};

// What the table must hold for every sequence to take exactly the settings it should, checked
// when it is compiled.

// No two settings share a place, so a sequence's order is always the table's.
constexpr bool placesAreDistinct(int SettingRow::*place)
{
    for (const SettingRow& a : kRows)
        for (const SettingRow& b : kRows)
            if (&a != &b && a.*place != no && a.*place == b.*place) return false;
    return true;
}
static_assert(placesAreDistinct(&SettingRow::read) && placesAreDistinct(&SettingRow::validate) &&
                  placesAreDistinct(&SettingRow::load) && placesAreDistinct(&SettingRow::copy) &&
                  placesAreDistinct(&SettingRow::save),
              "two settings have the same place in a sequence");

constexpr bool everyDefaultIsGiven()
{
    for (const SettingRow& row : kRows)
        if ((row.defaultValue != nullptr) != (row.validate != no)) return false;
    return true;
}
static_assert(everyDefaultIsGiven(), "a setting with a default needs a place in validateInputs, and only such");

// A setting that a control edits is loaded into it with a step, copied out of it and saved.
constexpr bool controlledSettingsGoThroughLoadAndSave()
{
    for (const SettingRow& row : kRows) {
        const bool controlled = row.load != no;
        if ((row.loadStep != no) != controlled || (row.copy != no) != controlled) return false;
        if (controlled && row.save == no) return false;
    }
    return true;
}
static_assert(controlledSettingsGoThroughLoadAndSave(),
              "a setting with a load place needs a load step, a copy place and a save place, and only such");

// The load sequence never goes back to an earlier step.
constexpr bool loadStepsFollowTheLoadOrder()
{
    for (const SettingRow& a : kRows)
        for (const SettingRow& b : kRows)
            if (a.load != no && b.load != no && a.load < b.load && a.loadStep > b.loadStep) return false;
    return true;
}
static_assert(loadStepsFollowTheLoadOrder(), "a setting loaded later has an earlier load step");

} // namespace

std::span<const SettingRow> settingRows() { return kRows; }

std::vector<const SettingRow*> settingsInOrder(int SettingRow::*place)
{
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : kRows)
        if (row.*place != no) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [place](const SettingRow* a, const SettingRow* b) { return a->*place < b->*place; });
    return rows;
}

void readSettingsFile(Settings& settings, const std::string& section, const std::string& file)
{
    guarded({"readSettingsFile", "Module common2"}, [&] {
        if (!fFExists(file)) return;
        // The file is read once for all keys; an unreadable one reads as empty.
        std::string content;
        if (!readSharedFile(file, content)) content.clear();
        for (const SettingRow* row : settingsInOrder(&SettingRow::read))
            settings.*row->member =
                (row->member == &S::widgetHidden) ? "0" : ini::readValue(content, section, row->key);
    });
}

void validateInputs(Settings& settings)
{
    guarded({"validateInputs", "form modMain"}, [&] {
        for (const SettingRow* row : settingsInOrder(&SettingRow::validate))
            if ((settings.*row->member).empty()) settings.*row->member = row->defaultValue;
    });
}

} // namespace copperkin

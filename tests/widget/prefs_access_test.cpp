// What a screen reader finds in the preferences: every control named, each field by
// its label, and each control's help as its description whatever the tooltip setting.
#include "prefs_fixture.h"

#include <QAccessible>

#include <map>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsAccess = PrefsFixture;

// The words of the label a screen reader reads with the control, or "" when none.
QString labelledBy(QAccessibleInterface* control)
{
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

TEST_F(PrefsAccess, EveryControlIsNamedAndEveryFieldByItsLabel)
{
    startWith({});
    PlanetPrefs& window = prefs();
    const auto* p = &window;
    const struct Field {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
        const char* label; // what labels it: its row label, or "" for none
    } fields[] = {
        {p->config->sliGaugeSize, QAccessible::Slider, "Gauge Size", "Gauge Size :"},
        {p->config->cmbScrollWheelDirection, QAccessible::ComboBox, "Mouse Wheel Resize", "Mouse Wheel Resize :"},
        {p->fonts->txtPrefsFont, QAccessible::EditableText, "Config Window Font", "Config Window Font:"},
        {p->fonts->txtPrefsFontSize, QAccessible::EditableText, "Font Size", "Font Size :"},
        {p->fonts->txtPrefsFontCurrentSize, QAccessible::EditableText, "Resized Font Size", "Resized Font Size :"},
        {p->position->cmbAspectHidden, QAccessible::ComboBox, "Aspect Ratio Hidden Mode", "Aspect Ratio Hidden Mode :"},
        {p->position->cmbWidgetPosition, QAccessible::ComboBox, "Widget Position by Percent",
         "Widget Position by Percent:"},
        {p->position->cmbWidgetLandscape, QAccessible::ComboBox, "Widget Locked in Landscape",
         "Widget Locked in Landscape:"},
        {p->position->txtLandscapeHoffset, QAccessible::EditableText, "Landscape Left X pos", "Landscape Left X pos :"},
        {p->position->txtLandscapeVoffset, QAccessible::EditableText, "Landscape Top Y pos", "Landscape Top Y pos :"},
        {p->position->cmbWidgetPortrait, QAccessible::ComboBox, "Widget Locked in Portrait",
         "Widget Locked in Portrait:"},
        {p->position->txtPortraitHoffset, QAccessible::EditableText, "Portrait Left X pos", "Portrait Left X pos :"},
        {p->position->txtPortraitYoffset, QAccessible::EditableText, "Portrait Top Y pos", "Portrait Top Y pos :"},
        {p->development->cmbDebug, QAccessible::ComboBox, "Debug", "Debug :"},
        {p->development->txtDblClickCommand, QAccessible::EditableText, "DblClick Command", "DblClick Command :"},
        {p->development->txtOpenFile, QAccessible::EditableText, "Open File", "Open File :"},
        {p->development->txtDefaultEditor, QAccessible::EditableText, "Default Editor", "Default Editor :"},
        {p->window->cmbWindowLevel, QAccessible::ComboBox, "Window Level", "Window Level :"},
        {p->window->sliOpacity, QAccessible::Slider, "Opacity", "Opacity:"},
        {p->window->cmbHidingTime, QAccessible::ComboBox, "Hiding Time", ""},
        {p->about->txtAboutText, QAccessible::EditableText, "About Copperkin", "About"}, // its panel's frame
    };
    std::map<QWidget*, const Field*> byControl;
    for (const Field& field : fields) byControl[field.control] = &field;

    // Every control the keyboard reaches on every panel: a button or check box is
    // named by its caption, any other field must be one of the table.
    int walked = 0;
    for (const prefs::Panel* panel : window.panels()) {
        for (QWidget* control : panel->frame->findChildren<QWidget*>()) {
            // Not the lists' pop-ups, which are windows of their own.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() || control->window() != &window)
                continue;
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(access, nullptr);
            const QString name = access->text(QAccessible::Name);
            const std::string where = control->metaObject()->className() + std::string(" named '") +
                                      name.toStdString() + "' on " + panel->frame->title().toStdString();
            ++walked;
            const auto found = byControl.find(control);
            if (found == byControl.end()) {
                EXPECT_TRUE(access->role() == QAccessible::Button || access->role() == QAccessible::CheckBox)
                    << "an unnamed field: " << where;
                EXPECT_FALSE(name.trimmed().isEmpty() || name == QStringLiteral("...")) << where;
                continue;
            }
            const Field& field = *found->second;
            EXPECT_EQ(access->role(), field.role) << where;
            // Qt on Linux reads a list by its value and its label by the relation; the name
            // it is given is for the platforms that read names.
            const QString given = field.role == QAccessible::ComboBox ? control->accessibleName() : name;
            EXPECT_EQ(given, QString::fromLatin1(field.name)) << where;
            EXPECT_EQ(labelledBy(access), QString::fromLatin1(field.label)) << where;
        }
    }
    EXPECT_GE(walked, static_cast<int>(std::size(fields)));
}

TEST_F(PrefsAccess, HelpTextsAreDescriptionsWithTooltipsOff)
{
    startWith({{"enableTooltips", "0"}});
    PlanetPrefs& window = prefs();
    const QWidget* controls[] = {window.config->sliGaugeSize, window.development->btnOpenFile, window.btnSave,
                                 window.tab("sounds").frame};
    for (const QWidget* control : controls) {
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                         ->text(QAccessible::Description)
                         .isEmpty())
            << control->metaObject()->className();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.tab("sounds").frame)->text(QAccessible::Description),
              "Opens the Sounds tab");
}

} // namespace

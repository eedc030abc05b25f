/*
 * Carries a font from the dialog to the controls of a window, and measures how much room a font
 * needs. A request passes through three layers: changeFont resets the weight and asks
 * displayFontSelector, which works on a copy and hands it to fDialogFont, where sizes and names
 * are converted for the platform dialog and back. A confirmed choice returns the same way and is
 * then applied by changeFormFont, if asked for. withFormFont holds the rule for merging a choice
 * into an existing font, and layoutScaleFor compares a font with the design font so that a layout
 * can grow to fit it.
 */
#include "prefs/prefsfont.h"

#include "core/fontconv.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "prefs/tabs.h"
#include "settings/catalogue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstring>

namespace copperkin::prefs {

namespace {

// The icon test has to come first, because the QLabel test at the end would accept the icons too.
// QAbstractButton covers check boxes and radio buttons as well as push buttons; a kind of widget
// not named here, such as a slider, is refused.
bool takesTheFont(const QWidget& control)
{
    // The tab icons are labels showing a picture: pictures keep their looks.
    if (qobject_cast<const TabIcon*>(&control)) return false;
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control) ||
           qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QLabel*>(&control);
}

// The dialog always opens on this face, whatever the choice names.
constexpr const char* kSuggestedFace = "Centurion Light SF";

// The face the layout's room was measured for: the default of the font setting.
constexpr int kDesignPoints = 8;

// Looks the face up in the settings catalogue, so a changed default moves the design font with it.
// The result is a null string if the catalogue has no such row.
QString designFace()
{
    for (const SettingRow& row : settingRows())
        if (std::strcmp(row.key, "prefsFont") == 0) return QString::fromLatin1(row.defaultValue);
    return {};
}

// Falls back to 96 pixels per inch when no screen service is present.
int screenPixelsPerInchY()
{
    const auto& screens = platform::services().screens;
    return screens ? screens->primary().logicalDpiY : 96;
}

} // namespace

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
// dropped and the result is opaque.
QColor colourFromBgr(std::int32_t colour)
{
    const auto bgr = static_cast<std::uint32_t>(colour);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

bool fDialogFont(FontChoice& choice)
{
    bool confirmed = false;
    guarded({"fDialogFont", "Module module1"}, [&] {
        // The face name travels in a font record's fixed 32-byte field.
        std::array<std::uint8_t, 32> face{};
        StringToByte(kSuggestedFace, face);
        platform::FontRequest request;
        request.faceName = fByteToString(face);
        // Points become pixels at 72 points per inch: 9 points at 96 pixels per inch give 12,
        // passed as -12. In a Windows font record a negative height means the height of the
        // characters, not of the whole cell.
        request.height = -fMulDiv(choice.size, screenPixelsPerInchY(), 72);
        request.weight = choice.weight;
        request.italic = choice.italic;
        request.underline = choice.underline;
        request.colour = static_cast<std::uint32_t>(choice.colour);
        const std::optional<platform::FontChoiceResult> result = platform::chooseFontDialog(request);
        // Cancelling leaves here before anything is written, so the choice stays as it was.
        if (!result) return;
        std::array<std::uint8_t, 32> chosenFace{};
        StringToByte(result->faceName, chosenFace);
        choice.name = fByteToString(chosenFace);
        choice.weight = static_cast<std::int16_t>(result->weight);
        choice.italic = result->italic;
        choice.underline = result->underline;
        // The dialog reports tenths of a point, so 120 becomes 12; the choice holds whole points
        // only.
        choice.size = CInt(result->pointSizeTenths / 10.0);
        choice.colour = static_cast<std::int32_t>(result->colour);
        // Set after the last conversion, so an error on the way never counts as a confirmation.
        confirmed = true;
    });
    return confirmed;
}

bool displayFontSelector(FontChoice& choice)
{
    bool chosen = false;
    guarded({"displayFontSelector", "module module1"}, [&] {
        // The dialog fills a copy, so an error halfway through its conversions cannot leave the
        // caller with a half-changed choice.
        FontChoice asked = choice;
        chosen = fDialogFont(asked);
        if (!chosen) return;
        if (asked.name.empty()) asked.name = "times new roman";
        choice = asked;
    });
    return chosen;
}

bool changeFont(QWidget& window, bool apply, FontChoice& choice)
{
    bool chosen = false;
    guarded({"changeFont", "Module Module1"}, [&] {
        // This happens before the dialog opens, so the weight stays 0 even if the user cancels.
        choice.weight = 0;
        chosen = displayFontSelector(choice);
        if (chosen && !choice.name.empty() && apply)
            changeFormFont(window, choice.name, choice.size, choice.italic, choice.colour);
    });
    return chosen;
}

void changeFormFont(QWidget& window, const std::string& name, std::int32_t size, bool italic, std::int32_t colour)
{
    guarded({"changeFormFont", "module module1"}, [&] {
        // The search goes through all nested children but does not include the window itself,
        // whose own font is unchanged.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!takesTheFont(*control)) continue;
            control->setFont(withFormFont(control->font(), name, size, italic));
            // Push buttons have their new font by now and skip only the colour.
            if (qobject_cast<QPushButton*>(control)) continue;
            // Disabled controls keep their greyed text.
            QPalette palette = control->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    palette.setColor(group, role, colourFromBgr(colour));
            control->setPalette(palette);
        }
    });
}

double layoutScaleFor(const QFont& font)
{
    const QFont design(designFace(), kDesignPoints);
    const QFontMetricsF chosen(font);
    const QFontMetricsF designed(design);
    const QString sentence = QStringLiteral("All controls marked with a * take effect immediately.");
    return std::max({1.0, chosen.height() / designed.height(),
                     chosen.horizontalAdvance(sentence) / designed.horizontalAdvance(sentence)});
}

// Works on its own copy of the font, so what is not set here, such as weight and underline, stays
// as the control had it. Italic has no "leave alone" value: false removes it.
QFont withFormFont(QFont font, const std::string& name, std::int32_t size, bool italic)
{
    if (!name.empty()) font.setFamily(QString::fromStdString(name));
    if (size > 0) font.setPointSize(size);
    font.setItalic(italic);
    return font;
}

} // namespace copperkin::prefs

#pragma once
// The preferences font: chosen in the font dialog, applied to a whole window.
#include <QWidget>

#include <cstdint>
#include <string>

namespace copperkin::prefs {

// A font as it travels between the Font button and the dialog.
struct FontChoice {
    std::string name;
    std::int16_t weight = 0;
    std::int16_t size = 0; // whole points
    bool underline = false;
    bool italic = false;
    std::int32_t colour = 0; // 0x00BBGGRR
};

// Shows the font dialog, opening on "Centurion Light SF" (or the system's stand-in)
// at the choice's size, weight, italic and underline. True when the user confirmed
// it; the choice then holds the chosen font. The colour is not offered for change.
bool fDialogFont(FontChoice& choice);

// The dialog for a choice: on confirmation the choice takes the result, an empty
// name becoming "times new roman".
bool displayFontSelector(FontChoice& choice);

// Resets the weight, asks with displayFontSelector and, when a named font was
// chosen and apply is set, applies it to window. True when the user confirmed.
bool changeFont(QWidget& window, bool apply, FontChoice& choice);

// Gives every text box, button, label, list, check box and frame of window the font
// name (unless empty), the size in points (when above 0) and the italic flag, and all
// but the buttons the text colour (0x00BBGGRR). Pictures and sliders keep theirs.
void changeFormFont(QWidget& window, const std::string& name, std::int32_t size, bool italic, std::int32_t colour);

// font with the name (unless empty), the size in points (when above 0) and the italic flag
// that changeFormFont gives a control.
QFont withFormFont(QFont font, const std::string& name, std::int32_t size, bool italic);

// How much larger than the layout's design font (the settings' default, 8 pt) text in font
// is drawn, by the height of a line and the width of a sentence: never below 1.
double layoutScaleFor(const QFont& font);

// A colour value (0x00BBGGRR) as a colour.
QColor colourFromBgr(std::int32_t colour);

} // namespace copperkin::prefs

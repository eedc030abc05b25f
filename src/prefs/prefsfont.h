#pragma once
// The preferences font applied to a whole window.
#include <QWidget>

#include <cstdint>
#include <string>

namespace copperkin::prefs {

// Gives every text box, button, label, list, check box and frame of window the font
// name (unless empty), the size in points (when above 0) and the italic flag, and all
// but the buttons the text colour (0x00BBGGRR). Pictures and sliders keep theirs.
void changeFormFont(QWidget& window, const std::string& name, std::int32_t size, bool italic, std::int32_t colour);

} // namespace copperkin::prefs

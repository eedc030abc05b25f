#pragma once
// The words on the About card and the one-page help, which are pictures: the picture
// generator draws these texts, and the windows that show the pictures hand the same
// texts to a screen reader, so what is read is what is drawn.
namespace copperkin::picturetexts {

inline constexpr const char* kName = "Copperkin";

inline constexpr const char* kAboutTagline = "a copper coin for your desktop";
inline constexpr const char* kAboutHints[] = {
    "Drag the coin to move it.",
    "Ctrl + mouse wheel resizes it.",
    "Right-click it for the menu.",
};
inline constexpr const char* kAboutCredits[] = {
    "Every picture and sound drawn",
    "and made by our own code.",
};
inline constexpr const char* kAboutClosing = "Click this card to close it.";

inline constexpr const char* kHelpTitle = "one-page help"; // after the name
inline constexpr const char* kHelpListHeading = "What the coin does";
inline constexpr const char* kHelpList[] = {
    "Sits on your desktop with no frame and no taskbar button.",
    "Drag it with the left mouse button to move it.",
    "Hold Ctrl and turn the mouse wheel over it to resize it.",
    "Double-click it to run the command you chose.",
    "Press F5 over it to reload it.",
    "Lock it in place, or hide it for a while.",
    "Remembers its place, size and settings.",
};
// The callouts around the coin's picture.
inline constexpr const char* kHelpRefresh = "F5 refreshes the widget";
inline constexpr const char* kHelpWheel = "Ctrl + mouse wheel resizes it";
inline constexpr const char* kHelpMenu = "Right-click it for the menu";
inline constexpr const char* kHelpNote[] = {
    "It does not do much until you give it a function: choose a double-click command in the preferences.",
    "Right-click anywhere on the coin for the menu and the preferences.",
};
inline constexpr const char* kHelpClosing = "Click this page to close it.";

// How either picture closes, as a screen reader says it: the keyboard way as well.
inline constexpr const char* kClosingSpoken = "A click or Escape closes it.";

} // namespace copperkin::picturetexts

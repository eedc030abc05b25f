#pragma once
// Turning the settings into the state of the coin, its form and its menu.

namespace copperkin {

// Fills empty settings with defaults and applies them all; runs at start-up and after Save.
void adjustMainControls();
// Puts the coin's form below the others, among them, or on top ("0", "1", "2").
void setWindowZordering();
// minutesToHide from the hidingTime index.
void setHidingTime();
// Moves the coin's form to its saved position and shows it.
void makeVisibleFormElements();
// Starts the screen-size poll and the unhide-request poll.
void configureTimers();

} // namespace copperkin

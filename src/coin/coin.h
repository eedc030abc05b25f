#pragma once
// What the program asks of the coin. The coin's window and widget, its timers, its
// placement on the monitors and its tooltip lie behind these verbs; every change they
// make to the coin, its timers, the global settings and the file is made here.
// A verb that finds no coin raises "Object variable not set" (91) for its caller to
// report under the caller's own name.
#include "platform/services.h"
#include "settings/catalogue.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <string>

namespace copperkin {

// What the coin raises for the windows and the start-up above it, which hand these
// down when the program starts.
struct CoinEvents {
    // A right-click on the coin, or the menu key or Shift+F10 while it has the focus:
    // where the menu opens, in screen pixels (the pointer, or the coin's middle).
    std::function<void(QPoint)> menuAskedFor;
    std::function<void()> reloadAskedFor; // F5 on the coin
    std::function<void()> closeAskedFor;  // its window closed from outside
    // A second copy, started with "preferences", asked for the preferences window.
    std::function<void()> preferencesAskedFor;
    // The coin changed and stored a setting itself: the wheel's size, the end of hiding.
    std::function<void(std::string Settings::*)> settingChanged;
    // While this answers true, a drag's end does not save the position (the
    // preferences window is open and saves positions of its own).
    std::function<bool()> positionSavesHeld;
};
void setCoinEvents(CoinEvents events);

// The start-up's steps, in the order it takes them.
// Builds the coin's frameless window at (x, y), not yet shown.
void createCoinForm(int x, int y, const QString& caption);
// Moves the coin's window to its saved position and shows it.
void makeVisibleFormElements();
// Measures the screen: twips per pixel, size in pixels and twips, the monitors.
void determineScreenDimensions();
// Fills empty settings with defaults and applies them all to the coin; runs at
// start-up and after the preferences' Save.
void adjustMainControls();
// Places the coin for the primary monitor's orientation.
void mainScreen();
// Starts the screen-size poll and the poll for a second copy's requests.
void configureTimers();

// Puts the coin's window below the others, among them, or on top ("0", "1", "2").
void setWindowZordering();

// Locked, the coin cannot be dragged. Now: stored in the file at once (the menu);
// OnSave: kept in the settings for the preferences' Save to write.
enum class Store { Now, OnSave };
void lockCoin(bool locked, Store store);
// Hides the coin for the chosen while, counting down to its return, or shows it
// again; stored at once, so that a restart keeps it hidden.
void hideCoinForAWhile(bool hiding);
// Shows the coin hidden, or not, while the preferences choose the orientation it
// is hidden in; nothing is stored.
void showCoinHidden(bool hidden);
// The coin at a zoom or zoom direction ("up", "down") that the preferences are
// trying; the settings keep theirs until Save.
void showCoinZoom(double zoom);
void showCoinZoomDirection(const std::string& direction);
// The coin's opacity in percent, shown and kept in the settings for Save to write.
void setCoinOpacity(int percent);

// The coin's form on the desktop, in pixels: its top-left and its design size, which
// the window showing it never exceeds (empty when there is none); and its window's
// handle for the platform services (0 when there is none).
QRect coinFrame();
platform::WindowHandle coinWindow();

// Records the coin's position and writes X and Y in one write; errors are reported
// as the given procedure's.
void saveCoinPosition(const char* procedure);
// Takes the coin's window, widget and timers down.
void unloadCoin();

} // namespace copperkin

#pragma once
// The start-up sequence.
#include <string>

namespace copperkin {

// The process entry after Qt is up: runs the start-up sequence with the arguments.
void Main(const std::string& commandLine);
// Brings every subsystem up in order; enters the message loop unless one runs already.
void main_routine();
void addImagesToImageList();
// Builds the coin's form and the About overlay's at the first display's origin.
void createFormOnCurrentDisplay();
void checkFirstTime();
void handleUnhideMode(const std::string& commandLine);
// A "preferences" start that found no running copy opens the preferences window.
void handlePreferencesMode(const std::string& commandLine);

} // namespace copperkin

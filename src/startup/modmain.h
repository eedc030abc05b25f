#pragma once
// The start-up sequence.
#include <string>

namespace copperkin {

// The process entry after Qt is up: runs the start-up sequence with the arguments.
void Main(const std::string& commandLine);
// Brings every subsystem up in order; enters the message loop unless one runs already.
void main_routine();
void addImagesToImageList();
void checkFirstTime();
void handleUnhideMode(const std::string& commandLine);

} // namespace copperkin

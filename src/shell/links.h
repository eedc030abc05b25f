#pragma once
// What the desktop opens for the program: its web addresses, asked about first,
// and the help file.
#include "platform/services.h"

#include <string>

namespace copperkin {

// The program's web addresses, one each.
namespace links {
inline constexpr const char* kDonate = "https://copperkin.example.org/donate";
inline constexpr const char* kSupport = "https://copperkin.example.org/source/issues";
inline constexpr const char* kChat = "https://copperkin.example.org/chat";
inline constexpr const char* kLatestRelease =
    "https://copperkin.example.org/source/releases/latest/Copperkin-setup.exe";
inline constexpr const char* kWidgetGallery = "https://copperkin.example.org/widgets";
inline constexpr const char* kSourceRepository = "https://copperkin.example.org/source";
} // namespace links

// Asks the question and, on Yes, opens the address in the default browser.
void confirmAndOpenLink(const std::string& question, const std::string& address, platform::WindowHandle owner);

// The link commands the menu and the preferences share; owner is the window asking.
void mnuCoffee_ClickEvent(platform::WindowHandle owner);
void mnuSupport_ClickEvent(platform::WindowHandle owner);
void mnuFacebook_ClickEvent(platform::WindowHandle owner);
void mnuLatest_ClickEvent(platform::WindowHandle owner);

// Opens the help (help\Help.chm on Windows, the pages from help\index.html on
// other desktops), or shows missingMessage when it is not there.
void openHelpFile(platform::WindowHandle owner, const std::string& missingMessage);

} // namespace copperkin

/*
 * Opens web pages and the local help file through the platform's shell. Each menu command passes
 * its question and address to guardedLink, which runs confirmAndOpenLink under that command's
 * error name; the page opens only after a Yes. Help takes a separate path: it asks nothing, but
 * checks that its file exists first.
 */
#include "shell/links.h"

#include "core/paths.h"
#include "core/vberror.h"
#include "settings/storage.h"
#include "state/globals.h"

namespace copperkin {
namespace {

// Windows has a viewer for the compiled help file; elsewhere the browser shows its pages.
#ifdef _WIN32
constexpr const char* kHelpFile = "\\help\\Help.chm";
#else
// Written with backslashes here too; openHelpFile puts it through resolvePath before using it.
constexpr const char* kHelpFile = "\\help\\index.html";
#endif

} // namespace

// Has no guarded block of its own, so an error raised here passes to the caller; the menu commands
// get theirs from guardedLink.
void confirmAndOpenLink(const std::string& question, const std::string& address, platform::WindowHandle owner)
{
    const int answer = platform::messageBox(question, platform::MsgStyle::YesNoExclamation, kAppTitle);
    // Any answer other than Yes ends the command without opening anything.
    if (answer != platform::MsgResult::Yes) return;
    platform::shellExecute({owner, "Open", address, "", programFolder(), 1});
}

namespace {

// A link command: its question and address, errors reported as the given procedure's.
void guardedLink(const ErrorSite& site, const char* question, const char* address, platform::WindowHandle owner)
{
    guarded(site, [&] { confirmAndOpenLink(question, address, owner); });
}

} // namespace

void mnuCoffee_ClickEvent(platform::WindowHandle owner)
{
    guardedLink({"mnuCoffee_ClickEvent", "Module Module1"},
                " Help support the creation of more widgets like this, DO send us a coffee! This button opens a "
                "browser window and connects to the Kofi donate page for this widget). Will you be kind and proceed?",
                links::kDonate, owner);
}

void mnuSupport_ClickEvent(platform::WindowHandle owner)
{
    guardedLink({"mnuSupport_ClickEvent", "Module Module1"},
                "Visiting the support page - this button opens a browser window and connects to our Github issues "
                "page where you can send us a support query. Proceed?",
                links::kSupport, owner);
}

void mnuFacebook_ClickEvent(platform::WindowHandle owner)
{
    // Errors are reported as mnuFacebook_Click, which is not quite this function's name;
    // mnuLatest_ClickEvent differs in the same way.
    guardedLink({"mnuFacebook_Click", "form menuForm"},
                "Visiting the Facebook chat page - this button opens a browser window and connects to our Facebook "
                "chat page. Proceed?",
                links::kChat, owner);
}

void mnuLatest_ClickEvent(platform::WindowHandle owner)
{
    guardedLink({"mnuLatest_Click", "form menuForm"},
                "Download latest version of the program from github - this button opens a browser window and "
                "connects to the widget download page where you can check and download the latest SETUP.EXE file). "
                "Proceed?",
                links::kLatestRelease, owner);
}

void openHelpFile(platform::WindowHandle owner, const std::string& missingMessage)
{
    // Resolved against the program's folder, so the help file is found whatever the current
    // directory is.
    const std::string path = resolvePath(programFolder(), kHelpFile);
    // The caller supplies the text for a missing file, so each place that offers help can word its
    // own message.
    if (fFExists(path))
        platform::shellExecute({owner, "Open", path, "", programFolder(), 1});
    else
        platform::messageBox(missingMessage, platform::MsgStyle::OkOnly, kAppTitle);
}

} // namespace copperkin

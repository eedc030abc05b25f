#include "shell/links.h"

#include "core/paths.h"
#include "core/vberror.h"
#include "settings/storage.h"
#include "state/globals.h"

namespace copperkin {

void confirmAndOpenLink(const std::string& question, const std::string& address, platform::WindowHandle owner)
{
    const int answer = platform::messageBox(question, platform::MsgStyle::YesNoExclamation, kAppTitle);
    if (answer != platform::MsgResult::Yes) return;
    platform::shellExecute({owner, "Open", address, "", programFolder(), 1});
}

void mnuCoffee_ClickEvent(platform::WindowHandle owner)
{
    guarded({"mnuCoffee_ClickEvent", "Module Module1"}, [owner] {
        confirmAndOpenLink(" Help support the creation of more widgets like this, DO send us a coffee! This button "
                           "opens a browser window and connects to the Kofi donate page for this widget). Will you be "
                           "kind and proceed?",
                           links::kDonate, owner);
    });
}

void mnuSupport_ClickEvent(platform::WindowHandle owner)
{
    guarded({"mnuSupport_ClickEvent", "Module Module1"}, [owner] {
        confirmAndOpenLink("Visiting the support page - this button opens a browser window and connects to our Github "
                           "issues page where you can send us a support query. Proceed?",
                           links::kSupport, owner);
    });
}

void openHelpFile(platform::WindowHandle owner, const std::string& missingMessage)
{
    const std::string path = resolvePath(programFolder(), "\\help\\Help.chm");
    if (fFExists(path))
        platform::shellExecute({owner, "Open", path, "", programFolder(), 1});
    else
        platform::messageBox(missingMessage, platform::MsgStyle::OkOnly, kAppTitle);
}

} // namespace copperkin

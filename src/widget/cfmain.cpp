/*
 * Creates the coin's form and the about form and handles the coin form's mouse, key and unload
 * events. InitAndShowAsFreeForm has to run first: it fills planetForm_ and aboutForm_ and
 * publishes both widgets through globals(), where the handlers look for the coin. A move with no
 * button down records the pointer position from which a later drag is measured, and releasing the
 * button saves where the form ended up. unloadForms sets both pointers back to null, which the
 * mouse handlers test for.
 */
#include "widget/cfmain.h"

#include "about/cwabout.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "lifecycle/lifecycle.h"
#include "platform/services.h"
#include "prefs/planetprefs.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/entry.h"
#include "widget/cwplanet.h"
#include "widget/keyboard.h"
#include "widget/mainwindow.h"

#include <cstdlib>

namespace copperkin {
namespace {

constexpr const char* kModule = "Class Module cfMain";

std::string environmentValue(const char* name)
{
    // getenv gives null for an unset variable, from which a std::string must not be built. Callers
    // see unset and empty alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Replaces a %name% placeholder in any letter case, as Windows matches variable names.
std::string expandPlaceholder(std::string text, std::string_view placeholder, const std::string& value)
{
    const std::string lowerPlaceholder = toLowerAscii(placeholder);
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and the loop ends. Using a position from the lowered copy
    // in text relies on lowering to keep the length.
    for (std::size_t at = toLowerAscii(text).find(lowerPlaceholder); at != std::string::npos;
         at = toLowerAscii(text).find(lowerPlaceholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

std::string expandCommandPlaceholders(const std::string& command)
{
    std::string profile = environmentValue("USERPROFILE");
    if (profile.empty()) profile = environmentValue("HOME");
    std::string expanded = expandPlaceholder(command, "%userprofile%", profile);
    const std::string systemRoot = environmentValue("SYSTEMROOT");
    // Without SYSTEMROOT the placeholder stays in the command, whereas a profile found in neither
    // variable is replaced by nothing.
    if (!systemRoot.empty()) expanded = expandPlaceholder(expanded, "%systemroot%", systemRoot);
    return expanded;
}

cfMain& widgetHost()
{
    static cfMain host;
    return host;
}

void createFormOnCurrentDisplay()
{
    guarded({"createFormOnCurrentDisplay", "Module modMain"}, [] {
        const std::vector<QPoint> displays = New_c()->displays();
        if (displays.empty()) throw VbError::subscriptOutOfRange();
        widgetHost().InitAndShowAsFreeForm(displays.front().x(), displays.front().y(), 1000, 1000,
                                           QStringLiteral("planet Widget"));
    });
}

void cfMain::InitAndShowAsFreeForm(int x, int y, int, int, const QString& caption)
{
    guarded({"InitAndShowAsFreeForm", kModule}, [&] {
        toolkit::FormFactory& forms = Cairo()->widgetForms();
        planetForm_ = forms.create(caption, 1200, 1200);
        planetForm_->setEvents(this);
        planetForm_->rootWidget().setColour(-1);
        // The unique_ptr hands the widget over to the form's widget list; the global only refers
        // to it.
        globals().planetWidget =
            planetForm_->widgets().add(std::make_unique<cwPlanet>(), QStringLiteral("planet widget"), 0, 0, 1000, 1000);
        planetForm_->moveTo(x, y);
        planetForm_->prepare();
        setWindowZordering();

        aboutForm_ = forms.create(caption, 350, 675);
        aboutForm_->rootWidget().setColour(-1);
        // An overlay over the desktop, not a window of its own: no taskbar button.
        aboutForm_->prepare();
        if (auto& windows = platform::services().windowManager) windows->setTaskbarButton(aboutForm_->hWnd(), false);
        globals().aboutWidget =
            aboutForm_->widgets().add(std::make_unique<cwAbout>(), QStringLiteral("about"), 0, 0, 470, 670);
    });
}

void cfMain::unloadForms()
{
    if (aboutForm_) aboutForm_->unload();
    if (planetForm_) planetForm_->unload();
    aboutForm_ = nullptr;
    planetForm_ = nullptr;
}

void cfMain::planetForm_MouseMove(int button, int, double x, double y)
{
    guarded({"planetForm_MouseMove", kModule}, [&] {
        const auto& planet = globals().planetWidget;
        if ((planet && planet->Locked()) || isFlagSet(globals().ignoreMouse) || !planetForm_) return;
        if (button == 0) {
            lastMouseX_ = static_cast<float>(x);
            lastMouseY_ = static_cast<float>(y);
            return;
        }
        // The form moves by the pointer's distance from where the drag began: with left at 300, a
        // stored x of 40 and a new x of 55 it goes to 315. The stored point is not updated during
        // a drag, because x and y are taken as relative to the form, which has just moved along
        // with the pointer.
        planetForm_->moveTo(static_cast<int>(planetForm_->left() + x - lastMouseX_),
                            static_cast<int>(planetForm_->top() + y - lastMouseY_));
    });
}

void cfMain::savePosition(const char* procedure)
{
    const ErrorSite site{procedure, kModule};
    GlobalState& g = globals();
    guarded(site, [&] {
        if (!planetForm_) throw VbError::objectNotSet();
        g.maximiseFormX = Str(static_cast<float>(planetForm_->left()));
        g.maximiseFormY = Str(static_cast<float>(planetForm_->top()));
    });
    // This runs even when the block above failed, and then writes whatever the globals still hold.
    guarded(site, [&] { writeSettings({{"maximiseFormX", g.maximiseFormX}, {"maximiseFormY", g.maximiseFormY}}); });
}

void cfMain::planetForm_MouseUp(int, int, double, double)
{
    const GlobalState& g = globals();
    if (!planetForm_ || (g.planetWidget && g.planetWidget->Locked()) || planetPrefsIsVisible()) return;
    savePosition("planetForm_MouseUp");
}

void cfMain::planetForm_DblClick()
{
    GlobalState& g = globals();
    // A command of blanks alone counts as none. The test comes before the Shift branch, so
    // openFile too is opened only while a command is set.
    if (trimLeadingBlanks(g.dblClickCommand).empty()) return;
    std::string command;
    guarded({"planetForm_DblClick", kModule}, [&] { command = expandCommandPlaceholders(g.dblClickCommand); });
    const platform::WindowHandle owner = planetForm_ ? planetForm_->hWnd() : 0;
    guarded({"planetForm_DblClick", kModule}, [&] {
        if (g.shiftKeyHeld) {
            // Cleared before the call, so the next double-click runs the command unless Shift has
            // been recorded again.
            g.shiftKeyHeld = false;
            platform::shellExecute({owner, "Open", g.openFile, "", programFolder(), 1});
        } else {
            platform::shellExecute({owner, "runas", command, "", programFolder(), 1});
        }
    });
}

void cfMain::planetForm_KeyDown(int keyCode, int shift)
{
    guarded({"planetForm_KeyDown", kModule}, [&] { getkeypress(keyCode, shift); });
}

void cfMain::planetForm_QueryUnload() { Form_Unload(); }

} // namespace copperkin

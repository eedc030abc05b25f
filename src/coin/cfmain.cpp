/*
 * Carries the coin from window creation to shutdown and turns the window's events into moves,
 * saves and launches. One shared host keeps the form and its widget, which free functions reach
 * through it. A drag runs through three handlers: the press stores an anchor, the moves place the
 * form against it, and the release copies the position into the global settings and then the file.
 * Reload, menu and closing are passed on, to the keyboard routine or to callbacks handed down at
 * start-up. Handlers can run with no form, so they test for one before using it.
 */
#include "coin/cfmain.h"

#include "coin/coinevents.h"
#include "coin/cwplanet.h"
#include "coin/keyboard.h"
#include "coin/mainwindow.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/entry.h"

#include <cstdlib>

namespace copperkin {
namespace {

constexpr const char* kModule = "Class Module cfMain";

std::string environmentValue(const char* name)
{
    // getenv gives null for an unset name, and a std::string must not be built from null. Unset
    // and empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Replaces a %name% placeholder in any letter case, as Windows matches variable names.
std::string expandPlaceholder(std::string text, std::string_view placeholder, const std::string& value)
{
    const std::string lowerPlaceholder = toLowerAscii(placeholder);
    // Positions found in the lowered copy are used on the original, which works because lowering
    // ASCII letters keeps the length. The copy is made afresh after each replacement, and the
    // search resumes behind the inserted value, so a value that contains the placeholder itself
    // cannot loop for ever.
    for (std::size_t at = toLowerAscii(text).find(lowerPlaceholder); at != std::string::npos;
         at = toLowerAscii(text).find(lowerPlaceholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

std::string expandCommandPlaceholders(const std::string& command)
{
    // With USERPROFILE unset and HOME=/home/u, "%UserProfile%/run.sh" becomes "/home/u/run.sh".
    // With neither set the placeholder is replaced by nothing, whereas %systemroot% stays in the
    // text when its variable is missing.
    std::string profile = environmentValue("USERPROFILE");
    if (profile.empty()) profile = environmentValue("HOME");
    std::string expanded = expandPlaceholder(command, "%userprofile%", profile);
    const std::string systemRoot = environmentValue("SYSTEMROOT");
    if (!systemRoot.empty()) expanded = expandPlaceholder(expanded, "%systemroot%", systemRoot);
    return expanded;
}

cfMain& widgetHost()
{
    static cfMain host;
    return host;
}

cwPlanet& coinWidget()
{
    // Null before createCoinForm has run and again after unloadForm.
    cwPlanet* planet = widgetHost().planet();
    if (!planet) throw VbError::objectNotSet();
    return *planet;
}

void createCoinForm(int x, int y, const QString& caption)
{
    widgetHost().InitAndShowAsFreeForm(x, y, 1000, 1000, caption);
}

void cfMain::InitAndShowAsFreeForm(int x, int y, int, int, const QString& caption)
{
    guarded({"InitAndShowAsFreeForm", kModule}, [&] {
        toolkit::FormFactory& forms = Cairo()->widgetForms();
        planetForm_ = forms.create(caption, 1200, 1200);
        planetForm_->setEvents(this);
        // Its caption is fixed; a screen reader is told what the window is.
        planetForm_->setAccessibleName(QStringLiteral("Copperkin coin"));
        planetForm_->rootWidget().setColour(-1);
        planet_ =
            planetForm_->widgets().add(std::make_unique<cwPlanet>(), QStringLiteral("planet widget"), 0, 0, 1000, 1000);
        planetForm_->moveTo(x, y);
        planetForm_->prepare();
        // Comes last because it works on the coin's window, which has to be stored in planetForm_
        // by then.
        setWindowZordering();
    });
}

void cfMain::unloadForm()
{
    if (planet_ && planetForm_ && planet_->hasWidget()) planet_->Widgets().clear();
    // planet_ is a plain pointer to a widget it does not own, so it is cleared before the form
    // goes. A second call finds both pointers null and does nothing.
    planet_ = nullptr;
    if (planetForm_) planetForm_->unload();
    planetForm_ = nullptr;
}

namespace {

std::optional<platform::PointerTravel> pointerTravel()
{
    // No window manager service and a desktop that reports no travel both end as nullopt, which
    // sends the drag down its fallback path.
    const auto& windows = platform::services().windowManager;
    return windows ? windows->pointerTravel() : std::nullopt;
}

} // namespace

void cfMain::planetForm_MouseDown(int, int, double, double)
{
    guarded({"planetForm_MouseDown", kModule}, [&] {
        if (!planetForm_) return;
        // Taken at the press, not at the last move before it: after a menu the desktop may
        // give the coin no move of its own before the press.
        anchorPlace_ = QPoint(planetForm_->left(), planetForm_->top());
        anchorTravel_ = pointerTravel();
    });
}

void cfMain::planetForm_MouseMove(int button, int, double x, double y)
{
    guarded({"planetForm_MouseMove", kModule}, [&] {
        const cwPlanet* planet = this->planet();
        // A locked coin also skips the hover bookkeeping below, not just the drag.
        if ((planet && planet->Locked()) || isFlagSet(globals().ignoreMouse) || !planetForm_) return;
        if (button == 0) {
            // Remembered while no button is down and left alone during a drag, so it stays the
            // point where the coin was gripped.
            lastMouseX_ = static_cast<float>(x);
            lastMouseY_ = static_cast<float>(y);
            return;
        }
        const std::optional<platform::PointerTravel> travel = pointerTravel();
        // Both readings are needed for a difference. With the form at 300 and the travel at 1000
        // on the press, a travel of 1040 now puts it at 340, however many moves were missed
        // between.
        if (travel && anchorTravel_) {
            // The place where the drag began, plus how far the pointer has gone since.
            planetForm_->moveTo(static_cast<int>(anchorPlace_.x() + travel->x - anchorTravel_->x),
                                static_cast<int>(anchorPlace_.y() + travel->y - anchorTravel_->y));
            return;
        }
        // Without travel the form shifts by the pointer's distance from the grip point: left 300,
        // grip 50 and x 60 give 310.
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
        // The globals take the new position before the write, so the running program has it even
        // if the file cannot be written.
        g.maximiseFormX = Str(static_cast<float>(planetForm_->left()));
        g.maximiseFormY = Str(static_cast<float>(planetForm_->top()));
    });
    guarded(site, [&] { writeSettings({{"maximiseFormX", g.maximiseFormX}, {"maximiseFormY", g.maximiseFormY}}); });
}

void cfMain::planetForm_MouseUp(int, int, double, double)
{
    if (!planetForm_ || (planet() && planet()->Locked())) return;
    // An unset callback counts as not held. The button is not looked at, so a plain click saves
    // the position too.
    if (const auto& held = coinEvents().positionSavesHeld; held && held()) return;
    savePosition("planetForm_MouseUp");
}

void cfMain::planetForm_DblClick()
{
    GlobalState& g = globals();
    if (trimLeadingBlanks(g.dblClickCommand).empty()) return;
    std::string command;
    guarded({"planetForm_DblClick", kModule}, [&] { command = expandCommandPlaceholders(g.dblClickCommand); });
    const platform::WindowHandle owner = planetForm_ ? planetForm_->hWnd() : 0;
    guarded({"planetForm_DblClick", kModule}, [&] {
        if (g.shiftKeyHeld) {
            // Cleared before the launch, so one Shift press serves one double-click even when the
            // launch fails.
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

void cfMain::planetForm_QueryUnload()
{
    // Calling an empty std::function throws, so a close request that arrives with no callback set
    // is ignored.
    if (const auto& close = coinEvents().closeAskedFor) close();
}

} // namespace copperkin

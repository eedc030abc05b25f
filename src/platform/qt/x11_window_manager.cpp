#include "platform/qt/x11_window_manager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace copperkin::platform {
namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Writes the state list kept on the window itself, which the window manager reads
// when it takes the window on. Only for a window not shown yet: from then on the
// list is the window manager's own.
void writeStateProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState,
                        const std::vector<const char*>& add, const std::vector<const char*>& remove)
{
    std::vector<xcb_atom_t> states;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmState, XCB_ATOM_ATOM, 0, 64), nullptr),
        &std::free);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char* name : remove) std::erase(states, atom(c, name));
    for (const char* name : add)
        if (std::find(states.begin(), states.end(), atom(c, name)) == states.end()) states.push_back(atom(c, name));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

// Asks the window manager to change the states of a shown window. Requests sent
// after the window was mapped reach the window manager after its map request, so
// they apply even to a window it has not yet taken on.
void requestStates(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState, const std::vector<const char*>& add,
                   const std::vector<const char*>& remove)
{
    auto send = [&](bool adding, const char* name) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = netWmState;
        event.data.data32[0] = adding ? 1 : 0;
        event.data.data32[1] = atom(c, name);
        event.data.data32[3] = 1; // from an application
        xcb_send_event(c, 0, rootOf(c, window),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    };
    for (const char* name : remove) send(false, name);
    for (const char* name : add) send(true, name);
}

// The states the program wants on one of its windows. A window manager drops a
// window's states when the window is hidden, so they are asked for again each time
// it is shown.
class WantedStates : public QObject {
public:
    static WantedStates& of(QWindow* window)
    {
        // Found by its exact type: findChild would need a meta-object of its own and,
        // without one, takes any child of the window for it.
        for (QObject* child : window->children())
            if (auto* states = dynamic_cast<WantedStates*>(child)) return *states;
        return *new WantedStates(window);
    }

    void change(const std::vector<const char*>& add, const std::vector<const char*>& remove)
    {
        for (const char* name : remove) wanted_[name] = false;
        for (const char* name : add) wanted_[name] = true;
        // A read-modify-write of a shown window's list could undo what the window
        // manager has just written there, such as a state another request asked for.
        if (window().isVisible()) {
            request(add, remove);
            return;
        }
        xcb_connection_t* c = connection();
        writeStateProperty(c, id(), atom(c, "_NET_WM_STATE"), add, remove);
        xcb_flush(c);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Show comes just before the window is mapped; the requests must come after.
        if (event->type() == QEvent::Show) QMetaObject::invokeMethod(this, &WantedStates::askAgain, Qt::QueuedConnection);
        return false;
    }

private:
    explicit WantedStates(QWindow* window) : QObject(window) { window->installEventFilter(this); }

    QWindow& window() const { return *static_cast<QWindow*>(parent()); }
    xcb_window_t id() const { return static_cast<xcb_window_t>(window().winId()); }

    void request(const std::vector<const char*>& add, const std::vector<const char*>& remove)
    {
        xcb_connection_t* c = connection();
        requestStates(c, id(), atom(c, "_NET_WM_STATE"), add, remove);
        xcb_flush(c);
    }

    void askAgain()
    {
        std::vector<const char*> add, remove;
        for (const auto& [name, on] : wanted_) (on ? add : remove).push_back(name.c_str());
        request(add, remove);
    }

    std::map<std::string, bool> wanted_;
};

QWindow* programWindow(xcb_window_t window)
{
    for (QWindow* candidate : QGuiApplication::allWindows())
        if (candidate->handle() && candidate->winId() == window) return candidate;
    return nullptr;
}

void changeStates(xcb_window_t window, const std::vector<const char*>& add, const std::vector<const char*>& remove)
{
    if (!connection() || window == 0) return;
    if (QWindow* own = programWindow(window)) WantedStates::of(own).change(add, remove);
}

} // namespace

void X11WindowManager::setWindowLevel(WindowHandle window, int level)
{
    const auto id = static_cast<xcb_window_t>(window);
    switch (level) {
    case WindowLevel::Bottom:
        changeStates(id, {"_NET_WM_STATE_BELOW"}, {"_NET_WM_STATE_ABOVE"});
        break;
    case WindowLevel::Normal:
        changeStates(id, {}, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_BELOW"});
        break;
    case WindowLevel::TopMost:
        changeStates(id, {"_NET_WM_STATE_ABOVE"}, {"_NET_WM_STATE_BELOW"});
        break;
    default:
        break;
    }
}

void X11WindowManager::setTaskbarButton(WindowHandle window, bool shown)
{
    const auto id = static_cast<xcb_window_t>(window);
    if (shown)
        changeStates(id, {}, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    else
        changeStates(id, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, {});
}

} // namespace copperkin::platform

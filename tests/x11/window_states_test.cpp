// The window manager hints on a real X server (Xvfb): the states the program asks for
// are written on its own windows, whatever other objects those windows hold.
#include "platform/qt/x11_window_manager.h"
#include "support/temp_home.h"

#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using copperkin::platform::WindowHandle;
using copperkin::platform::X11WindowManager;
namespace WindowLevel = copperkin::platform::WindowLevel;

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply->atom;
}

std::vector<xcb_atom_t> statesOf(const QWindow& window)
{
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, static_cast<xcb_window_t>(window.winId()),
                                                atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

bool has(const std::vector<xcb_atom_t>& states, const char* name)
{
    return std::find(states.begin(), states.end(), atom(name)) != states.end();
}

// A window that already holds objects of its own (a child QObject of any kind) before
// the program first asks for its states, then is asked again for other ones.
TEST(X11WindowStates, AWindowWithOtherChildrenGetsTheStatesAskedFor)
{
    QWindow window;
    auto* other = new QObject(&window);
    other->setObjectName("not the states");
    window.create();
    X11WindowManager manager;
    const auto id = static_cast<WindowHandle>(window.winId());

    manager.setWindowLevel(id, WindowLevel::Bottom);
    manager.setTaskbarButton(id, false);
    std::vector<xcb_atom_t> states = statesOf(window);
    EXPECT_TRUE(has(states, "_NET_WM_STATE_BELOW"));
    EXPECT_TRUE(has(states, "_NET_WM_STATE_SKIP_TASKBAR"));

    manager.setWindowLevel(id, WindowLevel::TopMost);
    states = statesOf(window);
    EXPECT_TRUE(has(states, "_NET_WM_STATE_ABOVE"));
    EXPECT_FALSE(has(states, "_NET_WM_STATE_BELOW"));
    EXPECT_TRUE(has(states, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_EQ(other->objectName(), "not the states");
}

} // namespace

int main(int argc, char* argv[])
{
    const copperkin::testing::TempHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt 6.8 asks the desktop portal for its version as it starts; the watcher of that
    // call is freed only by its answer, which these tests (no event loop, no session bus)
    // never take, and the leak checker would count it. They need no portal.
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

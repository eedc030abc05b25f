#pragma once
// A top-level toolkit form: frameless, per-pixel transparent, showing only what
// its widgets paint. It raises double-click, mouse move/up and key-down events
// for its whole area, also where a widget lies. Where nothing is painted, clicks
// go through to whatever lies below.
#include "toolkit/widgetbase.h"
#include "toolkit/widgetcollection.h"

#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace copperkin::toolkit {

class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void DblClick() {}
    virtual void MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void KeyDown(int /*keyCode*/, int /*shift*/) {}
    // Someone outside asked the form to close (Alt+F4, the taskbar's Close); it stays
    // up unless the handler takes it down.
    virtual void QueryUnload() {}
};

// Window states as the forms number them.
namespace WindowState {
inline constexpr int Normal = 0;
inline constexpr int Minimised = 1;
inline constexpr int Maximised = 2;
} // namespace WindowState

// The key code of a key press, numbered as Windows' virtual keys (F5 is 116, Shift 16).
int keyCode(int qtKey);
inline constexpr int kMenuKeyCode = 93; // the menu key: also what a platform's own context-menu key raises

// Puts a form's window at a place on the desktop. By default the window moves itself; where
// the compositor keeps the places of the program's windows (a layer surface is placed by its
// margins, and Qt then reports every window at 0, 0), the start-up installs what does it.
using FormPlacer = std::function<void(QWidget& window, QPoint place)>;
void setFormPlacer(FormPlacer placer);

class Form : public QWidget {
    Q_OBJECT
public:
    // width and height are the form's design size: its widgets are laid out in it, and
    // its window is that large unless its widgets give their reach.
    Form(ImageList& images, const QString& caption, int width, int height);
    ~Form() override;

    int designWidth() const { return designSize_.width(); }
    int designHeight() const { return designSize_.height(); }
    // The native window covers what the widgets that give their reach can draw, from the
    // form's top-left, and never more than the design size; its top-left stays where it is.
    // A window no larger than its picture is one a window manager need not push back onto
    // the screen, and its backing store is no larger than the picture either.
    void fitToWidgets();

    void setEvents(FormEvents* events) { events_ = events; }

    WidgetBase& rootWidget() { return *root_; }
    WidgetCollection& widgets() { return root_->widgets(); }

    // Where the form is: the window's own place, or where an installed placer put it.
    int left() const;
    int top() const;
    void setLeft(int left) { moveTo(left, top()); }
    void setTop(int top) { moveTo(left(), top); }
    // Moves the form; a width or height of 0 keeps the size.
    void moveTo(int left, int top, int width = 0, int height = 0);

    std::uintptr_t hWnd() { return static_cast<std::uintptr_t>(winId()); }
    int windowStateCode() const;
    void setWindowStateCode(int state);

    // Makes the native window exist, so level and taskbar state can be applied before showing.
    void prepare() { winId(); }
    void showForm() { show(); }
    void hideForm() { hide(); }
    // Takes the form down: hidden at once, its widgets gone, the window deleted
    // once the current event is over (it may be the one running this).
    void unload();

    // Takes the mouse where its widgets painted last (device pixels); called by a
    // widget whose painted pixels changed.
    void followPaintedRegions();
    QRegion mouseRegion() const { return mouseRegion_.value_or(QRegion(QRect(QPoint(0, 0), size()))); }

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WidgetBase* root_;
    QSize designSize_;
    FormEvents* events_ = nullptr;
    QPoint place_; // where the placer put it, if one is installed
    std::optional<QRegion> mouseRegion_; // none until the first paint: the whole form
};

} // namespace copperkin::toolkit

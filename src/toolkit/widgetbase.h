#pragma once
// The drawing surface and event source of a widget class (its member W). The
// widget class implements WidgetEvents; the base raises paint, mouse-down and
// wheel events on it, and passes mouse moves, releases and double-clicks on to
// the form so the form sees them over its whole area.
#include "toolkit/widgetcollection.h"

#include <QColor>
#include <QPointer>
#include <QRegion>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>

namespace copperkin::toolkit {

class DrawingContext;
class ImageList;

// Mouse buttons and modifier keys as the events number them.
namespace MouseButton {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
} // namespace MouseButton

namespace ShiftState {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace ShiftState

// The wheel event's key state: which buttons and keys are held.
namespace MouseKeys {
inline constexpr int LeftButton = 0x01;
inline constexpr int RightButton = 0x02;
inline constexpr int Shift = 0x04;
inline constexpr int Control = 0x08;
inline constexpr int MiddleButton = 0x10;
} // namespace MouseKeys

class WidgetEvents {
public:
    virtual ~WidgetEvents() = default;
    virtual void W_Paint(DrawingContext& CC, double xAbs, double yAbs, double dxAligned, double dyAligned);
    virtual void W_MouseDown(int button, int shift, double x, double y);
    // lineOffset: wheel lines, negative for the wheel turned up (away from the user).
    virtual void W_MouseWheel(int mouseKeys, int rotation, int lineOffset, double xAbs, double yAbs);
};

int buttonCode(Qt::MouseButton button);
int buttonsCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);

class WidgetBase : public QWidget {
    Q_OBJECT
public:
    explicit WidgetBase(ImageList& images);

    void setEvents(WidgetEvents* events) { events_ = events; }
    WidgetCollection& widgets() { return children_; }

    // Back colour: -1 draws nothing, so only what the widget paints shows.
    void setColour(int colour) { colour_ = colour; }
    int colour() const { return colour_; }

    void setFontName(const QString& name) { font_.setFamily(name); }
    void setFontSize(double points)
    {
        if (points > 0) font_.setPointSizeF(points);
    }
    void setFontBold(bool bold) { font_.setBold(bold); }
    // Colours are 0x00BBGGRR numbers, as the settings store them.
    void setTextColour(int colour) { textColour_ = colour; }
    void setToolTipText(const QString& text) { setToolTip(text); }
    void setCreationFlag(bool) {}

    // Applies the widget's font and text colour to a drawing context.
    void fontIntoContext(DrawingContext& CC) const;

    // Asks for a repaint; the paint event follows.
    void refresh() { update(); }

    // What the last paint drew, in device pixels of the window: where the window takes the mouse.
    QRegion paintedRegion() const { return paintedRegion_.value_or(QRegion()); }

    // How far the widget can draw, from its top-left in its own units. A form whose widgets
    // say so is only as large as the furthest of them reaches (see Form::fitToWidgets).
    void setReach(QSizeF reach);
    // The reach in the coordinates of the widget's window; none when the widget gives none.
    std::optional<QRect> reachInWindow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    ImageList& images_;
    WidgetEvents* events_ = nullptr;
    WidgetCollection children_{this};
    int colour_ = -1;
    int textColour_ = 0;
    QFont font_;
    int wheelRemainder_ = 0;
    std::optional<QRegion> paintedRegion_; // none before the first paint
    std::optional<QSizeF> reach_;
};

QColor colourFromBgr(int bgr);

} // namespace copperkin::toolkit

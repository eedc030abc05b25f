/*
 * Turns Qt's paint, press and wheel events into calls on the WidgetEvents listener, with buttons,
 * modifiers and colours recoded as plain numbers. Painting runs through a DrawingContext that
 * records what was drawn. That region is kept in the window's device pixels, and the form is told
 * when it changes. The form is also asked to refit when a widget's reach changes. With no listener
 * set, nothing is painted or raised.
 */
#include "toolkit/widgetbase.h"

#include "toolkit/drawingcontext.h"
#include "toolkit/form.h"
#include "toolkit/imagelist.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace copperkin::toolkit {

// Empty bodies let a widget class override just the events it needs.
void WidgetEvents::W_Paint(DrawingContext&, double, double, double, double) {}
void WidgetEvents::W_MouseDown(int, int, double, double) {}
void WidgetEvents::W_MouseWheel(int, int, int, double, double) {}

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    // Side buttons and the like have no number here, so a press of one is still raised, with
    // button 0.
    default:
        return 0;
    }
}

// Held buttons add up as bits: left and middle together give 1 | 4 = 5.
int buttonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton) code |= MouseButton::Left;
    if (buttons & Qt::RightButton) code |= MouseButton::Right;
    if (buttons & Qt::MiddleButton) code |= MouseButton::Middle;
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= ShiftState::Shift;
    if (modifiers & Qt::ControlModifier) code |= ShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) code |= ShiftState::Alt;
    return code;
}

// Red sits in the low byte: 0x00FF8000 gives red 0, green 128, blue 255. A colour of -1 would come
// out white, so paintEvent tests for it first.
QColor colourFromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

WidgetBase::WidgetBase(ImageList& images) : images_(images)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void WidgetBase::setReach(QSizeF reach)
{
    if (reach_ == reach) return;
    reach_ = reach;
    if (auto* form = qobject_cast<Form*>(window())) form->fitToWidgets();
}

std::optional<QRect> WidgetBase::reachInWindow() const
{
    if (!reach_) return std::nullopt;
    // toAlignedRect rounds outwards, so a fractional reach is not cut short: from x 0, a width of
    // 100.2 becomes 101.
    return QRectF(QPointF(mapTo(window(), QPoint(0, 0))), *reach_).toAlignedRect();
}

void WidgetBase::fontIntoContext(DrawingContext& CC) const { CC.setFont(font_, colourFromBgr(textColour_)); }

void WidgetBase::paintEvent(QPaintEvent*)
{
    if (!events_) return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // A widget may reach past its form's edge; only the part inside can be seen.
    QRect surface = rect();
    if (const QWidget* parent = parentWidget()) surface &= QRect(mapFromParent(QPoint(0, 0)), parent->size());
    DrawingContext CC(painter, images_, surface);
    const qreal ratio = devicePixelRatioF();
    const QRect deviceRect(QPoint(0, 0), (QSizeF(size()) * ratio).toSize());
    if (colour_ >= 0) {
        painter.fillRect(rect(), colourFromBgr(colour_));
        // The fill goes straight to the painter, so the context is told of it here.
        CC.notePainted(deviceRect);
    }
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    events_->W_Paint(CC, origin.x(), origin.y(), width(), height());
    painter.end();

    // Logical origin to device pixels: (10, 20) at ratio 1.5 shifts the region by (15, 30).
    const QRegion painted = (CC.paintedRegion() & deviceRect).translated((QPointF(origin) * ratio).toPoint());
    // Before the first paint paintedRegion_ holds no value and equals no region, so even an empty
    // first paint reaches the form.
    if (painted == paintedRegion_) return;
    paintedRegion_ = painted;
    if (auto* form = qobject_cast<Form*>(window())) form->followPaintedRegions();
}

void WidgetBase::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (events_) events_->W_MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
    event->ignore(); // the form sees the press too and takes the drag
}

void WidgetBase::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
void WidgetBase::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }
// Only the left button double-clicks: its second press goes to the form as the
// double-click. Any other button's second press within the double-click time is a
// press like the first, so a quick second right-click opens the menu again.
void WidgetBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->ignore();
    else
        mousePressEvent(event);
}

void WidgetBase::wheelEvent(QWheelEvent* event)
{
    // One line per notch (120 units); finer wheels add up until a notch is reached.
    wheelRemainder_ += event->angleDelta().y();
    // Division truncates towards zero, so both directions keep their remainder: three turns of 50
    // make 150, one notch with 30 left over.
    const int notches = wheelRemainder_ / 120;
    wheelRemainder_ -= notches * 120;
    if (notches == 0 || !events_) return;

    // These bits differ from those of W_MouseDown: Shift is 4 here and 1 there.
    int keys = 0;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) keys |= MouseKeys::LeftButton;
    if (buttons & Qt::RightButton) keys |= MouseKeys::RightButton;
    if (buttons & Qt::MiddleButton) keys |= MouseKeys::MiddleButton;
    if (event->modifiers() & Qt::ShiftModifier) keys |= MouseKeys::Shift;
    if (event->modifiers() & Qt::ControlModifier) keys |= MouseKeys::Control;
    const QPointF global = event->globalPosition();
    events_->W_MouseWheel(keys, event->angleDelta().y(), -notches, global.x(), global.y());
}

} // namespace copperkin::toolkit

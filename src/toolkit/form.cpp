/*
 * Turns Qt's window events into calls on one FormEvents handler, and keeps the window's place,
 * size and mouse area in step with its widgets. Mouse, key and close events are translated to the
 * handler's own codes and dropped while no handler is set, except that a close then takes Qt's
 * default path. Placement goes through a process-wide placer when one is installed, else through
 * the window itself. Widgets report their painted pixels, whose union becomes the input shape.
 */
#include "toolkit/form.h"

#include "toolkit/inputshape.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace copperkin::toolkit {
namespace {

// An empty function means no placer: left(), top() and moveTo() test for that on each call.
FormPlacer& placer()
{
    static FormPlacer installed;
    return installed;
}

} // namespace

// Install it before forms are moved: a form moved earlier has not recorded its place and would
// report 0, 0.
void setFormPlacer(FormPlacer newPlacer) { placer() = std::move(newPlacer); }

// Letters, digits and function keys map by offset: Key_F5 gives 112 + 4 = 116. A key without a
// mapping gives 0, and KeyDown is still raised with it.
int keyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Menu:
        return kMenuKeyCode;
    default:
        return 0;
    }
}

Form::Form(ImageList& images, const QString& caption, int width, int height)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), root_(new WidgetBase(images)), designSize_(width, height)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // A desktop widget's window is seldom the active one; its tooltips show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(caption);
    resize(width, height);
    root_->setParent(this);
    root_->setGeometry(0, 0, width, height);
}

// Runs while root_ still exists; the QWidget destructor deletes root_ later, as a child.
Form::~Form() { widgets().clear(); }

int Form::left() const { return placer() ? place_.x() : x(); }
int Form::top() const { return placer() ? place_.y() : y(); }

void Form::moveTo(int left, int top, int width, int height)
{
    if (placer()) {
        // Recorded before the placer runs, so left() and top() already give the new place if it
        // asks.
        place_ = QPoint(left, top);
        placer()(*this, place_);
    } else {
        QWidget::move(left, top);
    }
    if (width > 0 && height > 0) resize(width, height);
}

void Form::fitToWidgets()
{
    QRect reached;
    for (const WidgetBase* base : findChildren<WidgetBase*>())
        if (base->isVisibleTo(this))
            if (const std::optional<QRect> reach = base->reachInWindow()) reached |= *reach;
    // QRect::right() is x + width - 1, hence the + 1: a reach at (10, 20) of 100 x 50 gives a
    // window of 110 x 70, measured from the form's corner.
    const QSize fitted =
        reached.isNull() ? designSize_ : QSize(reached.right() + 1, reached.bottom() + 1).boundedTo(designSize_);
    if (fitted != size()) resize(fitted);
}

int Form::windowStateCode() const
{
    const Qt::WindowStates states = windowState();
    // Both flags can be set at once; a minimised window that was maximised counts as minimised.
    if (states & Qt::WindowMinimized) return WindowState::Minimised;
    if (states & Qt::WindowMaximized) return WindowState::Maximised;
    return WindowState::Normal;
}

void Form::setWindowStateCode(int state)
{
    setWindowState(state == WindowState::Minimised   ? Qt::WindowMinimized
                   : state == WindowState::Maximised ? Qt::WindowMaximized
                                                     : Qt::WindowNoState);
}

void Form::unload()
{
    hide();
    widgets().clear();
    // Events that arrive before the deferred deletion no longer reach the handler.
    events_ = nullptr;
    deleteLater();
}

void Form::followPaintedRegions()
{
    QRegion region;
    for (const WidgetBase* base : findChildren<WidgetBase*>())
        if (base->isVisibleTo(this)) region += base->paintedRegion();
    // An unset mouseRegion_ differs even from an empty region, so the first call always sets a
    // shape.
    if (mouseRegion_ == region) return;
    mouseRegion_ = region;
    setInputShape(*this, region);
}

bool Form::event(QEvent* event)
{
    // A new native window starts without a shape.
    if (event->type() == QEvent::WinIdChange && mouseRegion_) setInputShape(*this, *mouseRegion_);
    return QWidget::event(event);
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    // Taken from the global position, so the handler gets form coordinates whichever widget the
    // event came through.
    const QPointF at = mapFromGlobal(event->globalPosition());
    if (events_) events_->MouseMove(buttonsCode(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}

void Form::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = mapFromGlobal(event->globalPosition());
    if (events_) events_->MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
    event->accept();
}

void Form::contextMenuEvent(QContextMenuEvent* event)
{
    // Where the platform turns the menu key or Shift+F10 into a request of its own.
    if (event->reason() == QContextMenuEvent::Keyboard && events_) events_->KeyDown(kMenuKeyCode, 0);
    event->accept();
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = mapFromGlobal(event->globalPosition());
    if (events_) events_->MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void Form::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A left double-click raises DblClick in place of the second MouseDown; other buttons raise
    // MouseDown twice.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event); // a press like the first (see WidgetBase)
        return;
    }
    if (events_) events_->DblClick();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeated presses are passed on too.
    if (events_) events_->KeyDown(keyCode(event->key()), shiftCode(event->modifiers()));
}

void Form::closeEvent(QCloseEvent* event)
{
    // A form with a handler is taken down by the program, never hidden behind its back.
    if (!events_) return QWidget::closeEvent(event);
    // Refused first, so the window stays up unless QueryUnload takes it down; unload() may run
    // inside that call because deletion is deferred.
    event->ignore();
    events_->QueryUnload();
}

} // namespace copperkin::toolkit

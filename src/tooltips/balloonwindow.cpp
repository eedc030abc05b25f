/*
 * Draws a help balloon or plain rectangle for one control and decides when it shows. An event
 * filter on the control restarts a delay with each move; when the delay runs out, pop picks the
 * side with room, placeAt sets position, tail and mask, and a second timer limits the display. The
 * side and tail position must be set before the outline is built, since mask and painting both use
 * it. A click, the wheel or the time limit marks the balloon as spent, and it stays down until the
 * pointer leaves or the control is hidden.
 */
#include "tooltips/balloonwindow.h"

#include "toolkit/widgetbase.h"

#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace copperkin {

namespace {
constexpr int kInfoIcon = 1;
constexpr int kIconSize = 16;
constexpr int kIconGap = 6;  // between the icon and the title
constexpr int kTitleGap = 4; // between the title and the text
constexpr int kRadius = 8;   // of the balloon's corners
constexpr int kTailWidth = 16;
constexpr int kTailHeight = 14;
constexpr int kTailInset = 20;    // from the balloon's left edge to its tail
constexpr int kBelowPointer = 16; // below the pointer's arrow, where the tail points

int padding(bool balloon) { return balloon ? 8 : 4; }

QString displayed(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

QColor colourOr(int bgr, const QColor& system) { return bgr < 0 ? system : toolkit::colourFromBgr(bgr); }

void drawInfoIcon(QPainter& painter, const QRectF& box)
{
    // The caller's pen must survive: paintEvent draws the title and text with it after the icon.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 100, 200));
    painter.drawEllipse(box);
    painter.setBrush(Qt::white);
    // Proportions are in sixteenths of the box, so the icon scales with it.
    const double unit = box.width() / 16;
    const double middle = box.center().x();
    painter.drawEllipse(QRectF(middle - 1.3 * unit, box.top() + 3 * unit, 2.6 * unit, 2.6 * unit));
    painter.drawRect(QRectF(middle - 1.1 * unit, box.top() + 7 * unit, 2.2 * unit, 6 * unit));
    painter.restore();
}
} // namespace

// The pointer's position is read here because no move has reached the filter yet. The size is
// fixed here too; later steps only move the window.
BalloonWindow::BalloonWindow(QWidget& tool, BalloonLook look, int initialDelayMs, int visibleMs)
    : tool_(&tool), look_(std::move(look)), pointer_(QCursor::pos()), initialDelay_(initialDelayMs, false),
      visibleTime_(visibleMs, false)
{
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    setWindowTitle(look_.title.isEmpty() ? displayed(look_.text) : look_.title);

    const int iconWidth = iconShown() ? kIconSize + (look_.title.isEmpty() ? 0 : kIconGap) : 0;
    const int titleWidth = iconWidth + QFontMetrics(boldOf(font())).horizontalAdvance(look_.title);
    const QSize text = QFontMetrics(font()).size(0, displayed(look_.text));
    const int pad = padding(look_.balloon);
    // With padding 8, icon and a 100 wide title (122 together), a head of 16 + 4 and text of 180
    // by 30, the body is 196 by 66, and the tail makes the window 80 high.
    bodySize_ = QSize(std::max(titleWidth, text.width()) + 2 * pad, headHeight() + text.height() + 2 * pad);
    resize(bodySize_ + QSize(0, look_.balloon ? kTailHeight : 0));

    initialDelay_.onTimer = [this] { pop(); };
    visibleTime_.onTimer = [this] { takeDown(true); };
    tool.installEventFilter(this);
    // Tied to this window as context, so the connection ends when the balloon is deleted first.
    connect(&tool, &QObject::destroyed, this, [this] { takeDown(false); });
    waitForRest();
}

bool BalloonWindow::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // While the balloon is up, moves only update the pointer position and do not shift it.
        if (!isVisible() && !spent_) waitForRest();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        takeDown(false);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        takeDown(true);
        break;
    default:
        break;
    }
    // The filter only listens; the control still receives its events.
    return false;
}

// Each move starts the delay again: the tip comes when the pointer rests.
void BalloonWindow::waitForRest()
{
    // Switching off first makes the full delay run again even if it was already running.
    initialDelay_.setEnabled(false);
    initialDelay_.setEnabled(true);
}

void BalloonWindow::pop()
{
    // The timer repeats while enabled, so it is stopped to pop once per rest.
    initialDelay_.setEnabled(false);
    if (!tool_) return;
    const QRect control(tool_->mapToGlobal(QPoint(0, 0)), tool_->size());
    // QRect's bottom is the last row inside the control, so one more is the first row beneath it.
    const QPoint below =
        look_.centred ? QPoint(control.center().x(), control.bottom() + 1) : pointer_ + QPoint(0, kBelowPointer);
    const QPoint above = look_.centred ? QPoint(control.center().x(), control.top()) : pointer_;
    const QRect area = screenArea(pointer_);
    // Both sides are one past the last row: with the area's bottom at 1039 and a height of 80, a
    // top at 960 still fits and 961 sends the balloon above.
    tailBelow_ = below.y() + height() > area.bottom() + 1;
    placeAt(tailBelow_ ? above : below);
    show();
    raise();
    visibleTime_.setEnabled(false);
    visibleTime_.setEnabled(true);
}

void BalloonWindow::placeAt(QPoint anchor)
{
    const QRect area = screenArea(anchor);
    const int wanted = look_.centred ? anchor.x() - width() / 2 : anchor.x() - (look_.balloon ? kTailInset : 0);
    // Keeps the window on the screen; one wider than the screen starts at its left edge.
    const int left = std::clamp(wanted, area.left(), std::max(area.left(), area.right() + 1 - width()));
    const int top = tailBelow_ ? anchor.y() - height() : anchor.y();
    // The tail follows the anchor but stays off the rounded corners. With a width of 200 and the
    // right edge at 1919, an anchor at 1900 moves the window to 1720; the tail wants 180 and is
    // held at 176.
    tailX_ = std::clamp(anchor.x() - left, kRadius, std::max(kRadius, width() - kRadius - kTailWidth));
    move(left, top);
    if (!look_.balloon) return;
    // The balloon's own outline is the window's shape: nothing around it hides what lies behind.
    QBitmap shape(size());
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    // Pen and brush both set mask bits, so the border line belongs to the shape as well as the
    // inside.
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(outline());
    painter.end();
    setMask(shape);
}

void BalloonWindow::takeDown(bool spent)
{
    initialDelay_.setEnabled(false);
    visibleTime_.setEnabled(false);
    // True blocks moves from bringing the balloon back; false, on leaving or hiding, lets the next
    // visit show it again.
    spent_ = spent;
    hide();
}

bool BalloonWindow::iconShown() const { return look_.icon == kInfoIcon; }

// The taller of icon and bold title, or 0 when there is neither; headHeight then drops the gap as
// well.
int BalloonWindow::titleHeight() const
{
    return std::max(iconShown() ? kIconSize : 0, look_.title.isEmpty() ? 0 : QFontMetrics(boldOf(font())).height());
}

int BalloonWindow::headHeight() const { return titleHeight() > 0 ? titleHeight() + kTitleGap : 0; }

QRect BalloonWindow::body() const
{
    if (!look_.balloon) return rect();
    // A tail on top pushes the body down by the tail's height; otherwise the body starts at the
    // window's top.
    return QRect(QPoint(0, tailBelow_ ? 0 : kTailHeight), bodySize_);
}

QPainterPath BalloonWindow::outline() const
{
    // Half a pixel inwards puts a one-pixel line on pixel centres and inside the window.
    const QRectF edge = QRectF(body()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    if (!look_.balloon) {
        path.addRect(edge);
        return path;
    }
    path.addRoundedRect(edge, kRadius, kRadius);
    // The tail's root lies a pixel inside the body, so the two join without a seam.
    const double root = tailBelow_ ? edge.bottom() - 1 : edge.top() + 1;
    const double tip = tailBelow_ ? height() - 0.5 : 0.5;
    const double x = tailX_ + 0.5;
    QPainterPath tail;
    // The tip lies straight above or below the root's left corner, so tailX_ alone decides where
    // the balloon points.
    tail.addPolygon(QPolygonF({QPointF(x, root), QPointF(x + kTailWidth, root), QPointF(x, tip)}));
    tail.closeSubpath();
    // Uniting the shapes removes the border between body and tail.
    return path.united(tail);
}

void BalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor text = colourOr(look_.textColour, palette().color(QPalette::ToolTipText));
    painter.setPen(text);
    painter.setBrush(colourOr(look_.backColour, palette().color(QPalette::ToolTipBase)));
    painter.drawPath(outline());

    const int pad = padding(look_.balloon);
    const QRect content = body().adjusted(pad, pad, -pad, -pad);
    int x = content.left();
    if (iconShown()) {
        // Centred in the head: a title 20 high puts the 16 high icon 2 lower.
        drawInfoIcon(painter, QRectF(x, content.top() + (titleHeight() - kIconSize) / 2, kIconSize, kIconSize));
        x += kIconSize + kIconGap;
    }
    painter.setFont(boldOf(font()));
    painter.drawText(QRect(x, content.top(), content.right() + 1 - x, titleHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                     look_.title);
    const int textTop = content.top() + headHeight();
    painter.setFont(font());
    painter.drawText(QRect(content.left(), textTop, content.width(), content.bottom() + 1 - textTop),
                     Qt::AlignLeft | Qt::AlignTop, displayed(look_.text));
}

} // namespace copperkin

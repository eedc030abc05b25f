/*
 * Shows the tooltip texts of many widgets in one shared window. An event filter on the watched
 * widgets catches the tooltip request, remembers which widget asked, places the window and starts
 * a single-shot timer. The timer, or a leave, press, wheel or hide event of the remembered widget,
 * takes the window down again.
 */
#include "toolkit/tooltip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace copperkin::toolkit {

namespace {
constexpr int kPadding = 4;
// Where the tip goes from the pointer's point: below its arrow, as tips usually are.
constexpr QPoint kBelowPointer(2, 16);
} // namespace

ToolTipWidget::ToolTipWidget()
{
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
}

void ToolTipWidget::setFontName(const QString& name)
{
    QFont changed = font();
    changed.setFamily(name);
    setFont(changed);
}

void ToolTipWidget::setFontSize(double points)
{
    if (points <= 0) return;
    QFont changed = font();
    changed.setPointSizeF(points);
    setFont(changed);
}

void ToolTipWidget::showText(QPoint pointer, const QString& text)
{
    text_ = text;
    // Named by what it says, as any window, so that a list of windows tells what it shows.
    setWindowTitle(text);
    // Measured with the same tab flag that paintEvent draws with, so the text fits the box
    // exactly.
    const QSize textSize = QFontMetrics(font()).size(Qt::TextExpandTabs, text);
    resize(textSize + QSize(2 * kPadding, 2 * kPadding));
    const QRect area = screenArea(pointer);
    QRect placed(pointer + kBelowPointer, size());
    // Without room below, the tip goes above the pointer, clear of it by the padding.
    if (placed.bottom() > area.bottom()) placed.moveBottom(pointer.y() - kPadding);
    // On a screen ending at x 1919, a 200 wide tip wanted at 1902 moves to 1719. The inner max
    // keeps the clamp's upper bound from falling below its lower one when the tip is wider than
    // the screen.
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - width())));
    move(placed.topLeft());
    update();
    show();
    raise();
}

void ToolTipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextExpandTabs, text_);
}

ToolTip::ToolTip()
{
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(visibleMs);
    connect(&hideTimer_, &QTimer::timeout, this, &ToolTip::hideTip);
}

ToolTip::~ToolTip() = default;

ToolTipWidget& ToolTip::Widget()
{
    if (!widget_) widget_ = std::make_unique<ToolTipWidget>();
    return *widget_;
}

void ToolTip::watch(QWidget& widget) { widget.installEventFilter(this); }

bool ToolTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        // The application asks for the tip once the pointer has rested on the widget.
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTip().isEmpty()) return false;
        shownFor_ = widget;
        Widget().showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip());
        hideTimer_.start();
        // Consumes the request, so Qt's own tooltip does not appear as well.
        return true;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::Hide:
        // One filter serves many widgets; events of the others must not hide this tip.
        if (watched == shownFor_) hideTip();
        return false;
    default:
        return false;
    }
}

void ToolTip::hideTip()
{
    hideTimer_.stop();
    shownFor_ = nullptr;
    // Tests the pointer instead of calling Widget(), which would create a window just to hide it.
    if (widget_) widget_->hide();
}

} // namespace copperkin::toolkit

// The page that carries the preferences window's controls. Its layout is drawn in
// twips for the design font; a larger font enlarges the whole page with it, and a
// page larger than the screen leaves the window at the screen's size and scrolls.
#include "prefs/planetprefs.h"

#include "platform/services.h"
#include "prefs/prefsfont.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace copperkin {

namespace {

// What panels and docks leave of the primary screen for windows, on the desktop.
QRect freeArea()
{
    const auto& screens = platform::services().screens;
    const platform::ScreenInfo screen = screens ? screens->primary() : platform::ScreenInfo{};
    const platform::ScreenArea& free = screen.available;
    if (free.width > 0 && free.height > 0) return {free.left, free.top, free.width, free.height};
    return {screen.left, screen.top, screen.widthPixels, screen.heightPixels};
}

// What the frame adds to a window's client area (guessed from the style until the
// window manager has framed it).
QSize frameAround(const QWidget& window)
{
    const QSize frame = window.frameGeometry().size() - window.size();
    if (!frame.isEmpty()) return frame;
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
}

// The room a window's client area has on the primary screen.
QSize roomOnScreen(const QWidget& window)
{
    const QRect free = freeArea();
    if (free.isEmpty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return free.size() - frameAround(window);
}

} // namespace

void PlanetPrefs::buildPage()
{
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus); // the controls on the page take the focus, not their holder
    page_ = new QWidget;
    page_->setMouseTracking(true);
    scroller_->setWidget(page_);
    scroller_->viewport()->setMouseTracking(true);
    scroller_->setMouseTracking(true);
    // A control reached by any key, not only Tab, scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && page_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now);
    });
}

void PlanetPrefs::setPageSize(QSize size)
{
    page_->setFixedSize(size);
    const QSize room = roomOnScreen(*this);
    QSize client = size.boundedTo(room);
    // A scroll bar in one direction takes room from the other.
    const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    if (client.height() < size.height()) client.setWidth(std::min(size.width() + bar, room.width()));
    if (client.width() < size.width()) client.setHeight(std::min(size.height() + bar, room.height()));
    // The bars follow from these sizes, not from the viewport's, which display scaling
    // can round a pixel short of the page and so give it a bar it does not need.
    bool down = client.height() < size.height();
    const bool across = client.width() < size.width() + (down ? bar : 0);
    down = down || (across && client.height() < size.height() + bar);
    showScrollBars(down, across);
    setFixedSize(client);
    keepOnScreen();
}

void PlanetPrefs::showScrollBars(bool down, bool across)
{
    scroller_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroller_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void PlanetPrefs::keepOnScreen()
{
    const QRect free = freeArea();
    const QRect frame(frameGeometry().topLeft(), size() + frameAround(*this));
    fittedFrame_ = frameGeometry().size() - size();
    // A window the user has put on another monitor stays there.
    if (free.isEmpty() || !free.contains(frame.center())) return;
    QPoint place = frame.topLeft();
    place.setX(std::max(free.left(), std::min(place.x(), free.x() + free.width() - frame.width())));
    place.setY(std::max(free.top(), std::min(place.y(), free.y() + free.height() - frame.height())));
    if (place != frame.topLeft()) move(place);
}

void PlanetPrefs::moveEvent(QMoveEvent* event)
{
    PlatformForm::moveEvent(event);
    // Framed by the window manager (or framed anew), the window may have grown past the screen.
    if (frameGeometry().size() - size() != fittedFrame_) keepOnScreen();
}

void PlanetPrefs::fitLayoutToFont()
{
    guarded({"fitLayoutToFont", "Form planetPrefs"}, [this] {
        if (prefsResizeMode) return; // the corner sizes the window and its fonts then
        const double scale = prefs::layoutScaleFor(lblAsterix->font());
        if (scale == prefs::layoutScale()) return;
        prefs::setLayoutScale(scale);
        for (QWidget* control : page_->findChildren<QWidget*>())
            if (prefs::placedByTwips(*control)) prefs::placeAgain(*control);
        for (const prefs::Tab& t : tabs)
            if (t.bordered()) fitHeightToPanel(t);
    });
}

} // namespace copperkin

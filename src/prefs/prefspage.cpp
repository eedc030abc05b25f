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

// The room a window's client area has on the primary screen, its frame taken off
// (guessed from the style until the window manager has framed it).
QSize roomOnScreen(const QWidget& window)
{
    const auto& screens = platform::services().screens;
    const platform::ScreenInfo screen = screens ? screens->primary() : platform::ScreenInfo{};
    const QSize available(screen.availableWidth > 0 ? screen.availableWidth : screen.widthPixels,
                          screen.availableHeight > 0 ? screen.availableHeight : screen.heightPixels);
    if (available.isEmpty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isEmpty()) {
        const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = QSize(2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    }
    return available - frame;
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
    setFixedSize(client);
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

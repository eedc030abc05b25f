#include "prefs/tabs.h"

#include "core/paths.h"
#include "toolkit/widgetbase.h"

#include <QMouseEvent>

namespace copperkin::prefs {

namespace {
constexpr int kTabHeight = 1140;
constexpr int kIconSize = 600;
constexpr int kIconLeft = 165;
constexpr int kIconTop = 225;
constexpr int kCaptionTop = 870;
} // namespace

TabIcon::TabIcon(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

namespace {
void loadInto(QPixmap& picture, const std::string& path)
{
    QPixmap loaded;
    if (!path.empty() && loaded.load(QString::fromStdString(path))) picture = loaded;
}
} // namespace

void TabIcon::loadPictures(const std::string& normalPath, const std::string& pressedPath)
{
    // A missing file keeps the picture before it, whether read already or not yet.
    if (fileExists(normalPath)) normalPath_ = normalPath;
    if (fileExists(pressedPath)) pressedPath_ = pressedPath;
    unread_ = true;
    if (isVisible()) readPictures();
}

void TabIcon::readPictures()
{
    unread_ = false;
    loadInto(normal_, normalPath_);
    loadInto(pressedPicture_, pressedPath_);
    setPixmap(pressed_ ? pressedPicture_ : normal_);
}

void TabIcon::showEvent(QShowEvent* event)
{
    if (unread_) readPictures();
    QLabel::showEvent(event);
}

void TabIcon::setPressed(bool pressed)
{
    pressed_ = pressed;
    setPixmap(pressed_ ? pressedPicture_ : normal_);
}

void TabIcon::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(toolkit::buttonCode(event->button()));
    event->accept();
}

void TabIcon::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(toolkit::buttonCode(event->button()));
    // A click is the left button released over the icon, as it was pressed there.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    event->accept();
}

void TabFrame::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Tab::setBorder(bool shown) const { frame->setFrameShape(shown ? QFrame::Box : QFrame::NoFrame); }

bool Tab::bordered() const { return frame->frameShape() == QFrame::Box; }

Tab makeTab(QWidget* form, const std::string& value, const std::string& iconPrefix, const QString& caption, int left,
            int width, Frame* panel)
{
    Tab tab{value, iconPrefix};
    tab.frame = new TabFrame(form);
    tab.frame->setFrameShadow(QFrame::Plain);
    placeTwips(*tab.frame, left, -15, width, kTabHeight);
    tab.caption = addLabel(tab.frame, caption, 0, kCaptionTop, width, 240, Qt::AlignHCenter | Qt::AlignTop);
    tab.caption->setWordWrap(false);
    const int iconLeft = (width - kIconSize) / 2 < kIconLeft ? (width - kIconSize) / 2 : kIconLeft;
    tab.icon = new TabIcon(tab.frame);
    placeTwips(*tab.icon, iconLeft, kIconTop, kIconSize, kIconSize);
    tab.panel = panel;
    tab.setBorder(false);
    return tab;
}

} // namespace copperkin::prefs

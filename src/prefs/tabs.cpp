/*
 * Builds the tabs of the preferences window, each a frame that holds an icon and a caption, and
 * reports mouse and key input on them as signals. makeTab puts the parts together and leaves the
 * tab without a border. The icon remembers its picture paths and reads the files once it is
 * visible, while the frame holds the focus, draws the focus ring and sends Step for the arrow,
 * Home and End keys. setChosen changes the frame's border and focus policy together and tells
 * assistive software, which sees the frame through TabAccessible as a single page tab.
 */
#include "prefs/tabs.h"

#include "core/paths.h"
#include "toolkit/widgetbase.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
    // A failed QPixmap::load leaves its pixmap null, so the file is read into a spare one and the
    // old picture survives.
    QPixmap loaded;
    if (!path.empty() && loaded.load(QString::fromStdString(path))) picture = loaded;
}
} // namespace

void TabIcon::loadPictures(const std::string& normalPath, const std::string& pressedPath)
{
    // A missing file keeps the picture before it, whether read already or not yet.
    if (fileExists(normalPath)) normalPath_ = normalPath;
    if (fileExists(pressedPath)) pressedPath_ = pressedPath;
    // The files are read now only if the icon is visible; otherwise showEvent reads them, and
    // paths replaced before then cost no read.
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
    // Accepting the press makes Qt send the release here too, even from outside the icon, which is
    // why mouseReleaseEvent checks the position.
    event->accept();
}

void TabIcon::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(toolkit::buttonCode(event->button()));
    // A click is the left button released over the icon, as it was pressed there.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    event->accept();
}

namespace {

// A tab as a screen reader sees it: a page tab, named by its caption, selected
// when chosen; its caption and icon inside are not read a second time.
class TabAccessible : public QAccessibleWidget {
public:
    explicit TabAccessible(TabFrame* frame) : QAccessibleWidget(frame, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tab()->chosen();
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            tab()->choose();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TabFrame* tab() const { return static_cast<TabFrame*>(widget()); }
};

QAccessibleInterface* tabAccessible(const QString&, QObject* object)
{
    if (auto* frame = qobject_cast<TabFrame*>(object)) return new TabAccessible(frame);
    // A null answer lets Qt try its other factories for the object.
    return nullptr;
}

} // namespace

TabFrame::TabFrame(QWidget* parent) : QFrame(parent)
{
    // The static makes the first tab install the factory, once for the whole process.
    static const bool installed = [] {
        QAccessible::installFactory(tabAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
}

void TabFrame::setChosen(bool chosen)
{
    if (chosen == this->chosen()) return;
    setFrameShape(chosen ? QFrame::Box : QFrame::NoFrame);
    // An unchosen tab takes no focus, so the Tab key stops at the chosen one and the arrow keys do
    // the stepping between tabs.
    setFocusPolicy(chosen ? Qt::TabFocus : Qt::NoFocus);
    // The event says only that the selected state changed; a screen reader asks
    // TabAccessible::state for the new value, so the frame is changed first.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TabFrame::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TabFrame::keyPressEvent(QKeyEvent* event)
{
    // Keypad arrows carry KeypadModifier, so it is ignored; Ctrl+Left, for example, goes on to the
    // base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QFrame::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit Step(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit Step(1);
        break;
    case Qt::Key_Home:
        emit Step(kFirst);
        break;
    case Qt::Key_End:
        emit Step(kLast);
        break;
    default:
        return QFrame::keyPressEvent(event);
    }
    event->accept();
}

void TabFrame::focusInEvent(QFocusEvent* event)
{
    // The ring marks a focus the keyboard brought; a click or the window opening draws none.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        keyboardFocus_ = true;
        break;
    // Coming back to the window or from a menu keeps the earlier flag, so a ring that was there
    // before returns.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        keyboardFocus_ = false;
    }
    QFrame::focusInEvent(event);
    update();
}

void TabFrame::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

void TabFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus() || !keyboardFocus_) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.state |= QStyle::State_KeyboardFocusChange;
    ring.rect = rect().adjusted(3, 3, -3, -3);
    ring.backgroundColor = palette().window().color();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
}

Tab makeTab(QWidget* form, const std::string& value, const std::string& iconPrefix, const QString& caption, int left,
            int width)
{
    Tab tab{value, iconPrefix};
    tab.frame = new TabFrame(form);
    tab.frame->setAccessibleName(caption);
    tab.frame->setFrameShadow(QFrame::Plain);
    placeTwips(*tab.frame, left, -15, width, kTabHeight);
    tab.caption = addLabel(tab.frame, caption, 0, kCaptionTop, width, 240, Qt::AlignHCenter | Qt::AlignTop);
    tab.caption->setWordWrap(false);
    // The icon is centred in a narrow tab and stays 165 twips from the left in a wide one: a width
    // of 800 gives 100, while 1200 would give 300 and so uses 165. The two rules meet at 930.
    const int iconLeft = (width - kIconSize) / 2 < kIconLeft ? (width - kIconSize) / 2 : kIconLeft;
    tab.icon = new TabIcon(tab.frame);
    placeTwips(*tab.icon, iconLeft, kIconTop, kIconSize, kIconSize);
    tab.setBorder(false);
    return tab;
}

} // namespace copperkin::prefs

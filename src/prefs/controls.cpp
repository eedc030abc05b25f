/*
 * Builds the preferences window's controls on Qt widgets, laid out in twips. placeTwips stores the
 * design rectangle on the control and placeAgain turns it into pixels with the shared scale, so
 * after setLayoutScale a control needs placeAgain before it moves. Positions are read back from
 * the stored rectangle, not from the widget. The control classes pass Qt's signals and mouse
 * events on as signals of their own.
 */
#include "prefs/controls.h"

#include "core/vberror.h"
#include "toolkit/twips.h"
#include "toolkit/widgetbase.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <cmath>

namespace copperkin::prefs {

namespace {

// The design rectangle is kept on the control, so that a later layout can
// scale from it and tests can read the twips the window was built with.
constexpr const char* kDesignRect = "designTwips";

// Shared by all conversions here; it must not be zero, since toTwips divides by it.
double scale = 1.0;

// At scale 1.25 and 15 twips a pixel, 1510 twips come to 125.83, so 126 pixels; toTwips makes 1512
// of those, so a round trip is not exact.
int toPixels(int twips, int perPixel) { return static_cast<int>(std::lround(twips * scale / perPixel)); }
int toTwips(int pixels, int perPixel) { return static_cast<int>(std::lround(pixels * perPixel / scale)); }

// A control never placed gives a null rectangle, whose left, top, width and height all read 0;
// placedByTwips tells the two cases apart.
QRect designRect(const QWidget& control) { return control.property(kDesignRect).toRect(); }

} // namespace

int pixelsX(int twips) { return toPixels(twips, twipsPerPixelX()); }
int pixelsY(int twips) { return toPixels(twips, twipsPerPixelY()); }
int twipsX(int pixels) { return toTwips(pixels, twipsPerPixelX()); }
int twipsY(int pixels) { return toTwips(pixels, twipsPerPixelY()); }

void setLayoutScale(double layoutScale) { scale = layoutScale; }
double layoutScale() { return scale; }

void placeTwips(QWidget& control, int left, int top, int width, int height)
{
    control.setProperty(kDesignRect, QRect(left, top, width, height));
    placeAgain(control);
}

// Starting from the design rather than the present geometry keeps rounding from piling up over
// repeated scale changes.
void placeAgain(QWidget& control)
{
    const QRect design = designRect(control);
    control.setGeometry(pixelsX(design.left()), pixelsY(design.top()), pixelsX(design.width()),
                        pixelsY(design.height()));
}

void nameBy(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    // A button is named by its own caption, so it gets the buddy only.
    if (qobject_cast<QAbstractButton*>(control)) return;
    // "Name: *" loses the star, the blank and the colon in turn, which leaves "Name".
    QString name = label->text();
    while (!name.isEmpty() && (name.back() == u':' || name.back() == u'*' || name.back().isSpace())) name.chop(1);
    control->setAccessibleName(name);
}

bool placedByTwips(const QWidget& control) { return control.property(kDesignRect).isValid(); }

int controlLeft(const QWidget& control) { return designRect(control).left(); }
int controlTop(const QWidget& control) { return designRect(control).top(); }
int controlWidth(const QWidget& control) { return designRect(control).width(); }
int controlHeight(const QWidget& control) { return designRect(control).height(); }

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    connect(this, &QCheckBox::checkStateChanged, this, &CheckBox::Click);
#else
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::Click);
#endif
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value < 0 || value > 2) throw VbError::invalidPropertyValue();
    // Once tristate, a box stays so: after a 2, setting 1 keeps the greyed state within reach of
    // the user's clicks.
    setTristate(value == 2 || isTristate());
    setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::Click);
}

void ComboBox::setListIndex(int index)
{
    // -1 selects nothing. With three entries -1 to 2 pass; an empty list takes only -1.
    if (index < -1 || index >= count()) throw VbError::invalidPropertyValue();
    setCurrentIndex(index);
}

Slider::Slider(int minimum, int maximum, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    // Set before the connections below, so the starting value emits no Change.
    setValue(100);
    connect(this, &QSlider::valueChanged, this, &Slider::Change);
    connect(this, &QSlider::sliderReleased, this, &Slider::Click);
    connect(this, &QSlider::actionTriggered, this, [this](int action) {
        // A drag reports SliderMove at each step and gets its one Click from sliderReleased
        // instead.
        if (action != QAbstractSlider::SliderMove) emit Click();
    });
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) { setMouseTracking(true); }

Frame* Frame::inner(QWidget* parent)
{
    auto* frame = new Frame(QString(), parent);
    frame->borderless_ = true;
    return frame;
}

void Frame::paintEvent(QPaintEvent* event)
{
    // A borderless frame draws nothing itself, but its children still paint and it still takes
    // mouse events.
    if (!borderless_) QGroupBox::paintEvent(event);
}

bool pressedOnAChild(const QWidget& container, const QMouseEvent& event)
{
    return container.childAt(event.position().toPoint()) != nullptr;
}

void Frame::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Qt hands a press up to the frame when a child ignores it; such a press emits no MouseDown.
    if (!pressedOnAChild(*this, *event))
        emit MouseDown(toolkit::buttonCode(event->button()), 0, twipsX(at.x()), twipsY(at.y()));
    // Accepted in both cases, so the press does not travel on to the parent.
    event->accept();
}

void Frame::mouseMoveEvent(QMouseEvent* event)
{
    // Its own: the frames around it do not see this move.
    emit MouseMove();
    event->accept();
}

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    // Unlike Frame, this does not accept the move itself; the base class settles whether the
    // parent sees it.
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DblClick();
    event->accept();
}

// The parent owns the label, and the rectangle is relative to that parent.
QLabel* addLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                 Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    placeTwips(*label, left, top, width, height);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    placeTwips(*button, left, top, width, height);
    return button;
}

} // namespace copperkin::prefs

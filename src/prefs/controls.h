#pragma once
// The preferences window's controls. Each raises its change notification for a
// change made in code exactly as for a change made by the user, because loading
// the window relies on the handlers running as the controls are set. Every
// control is placed by its design position in twips.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

namespace copperkin::prefs {

// Places a control at its design position and size, given in twips.
void placeTwips(QWidget& control, int left, int top, int width, int height);
// Places a control at the design rectangle placeTwips gave it, at the current layout scale.
void placeAgain(QWidget& control);
// Twips become pixels at this scale, 1 for the design font: a larger font enlarges the
// whole layout with it, so that every text keeps the room it was given.
void setLayoutScale(double scale);
double layoutScale();
int pixelsX(int twips);
int pixelsY(int twips);
int twipsX(int pixels);
int twipsY(int pixels);

// Whether placeTwips placed the control (Qt's own parts of a control follow it).
bool placedByTwips(const QWidget& control);

// Design rectangle in twips of a control placed with placeTwips.
int controlLeft(const QWidget& control);
int controlTop(const QWidget& control);
int controlWidth(const QWidget& control);
int controlHeight(const QWidget& control);

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
    // 0 unchecked, 1 checked, 2 greyed; any other value is refused (error 380).
    int Value() const;
    void setValue(int value);
signals:
    void Click();
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    // The selected entry counted from 0, -1 for none; an index beyond the list is
    // refused (error 380).
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
signals:
    void Click();
};

class Slider : public QSlider {
    Q_OBJECT
public:
    Slider(int minimum, int maximum, QWidget* parent);
    // A value outside the range is clamped to it.
    int Value() const { return value(); }
    void setValueClamped(int value) { setValue(value); }
signals:
    void Change();
    // The user let go of the handle or clicked the track.
    void Click();
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    std::string Text() const { return text().toStdString(); }
    void setText(const std::string& text) { QLineEdit::setText(QString::fromStdString(text)); }
signals:
    void Change();
};

// A press that a control let through to its container (a label, or a button other
// than the one the control answers) landed on that control, not on the container.
bool pressedOnAChild(const QWidget& container, const QMouseEvent& event);

// A frame of a panel. It takes the mouse presses that land on it, so a press on a
// frame without a menu of its own opens nothing further out either; its MouseDown
// is for presses on the frame itself.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);
    // A frame without caption or border that carries a panel's controls.
    static Frame* inner(QWidget* parent);
signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool borderless_ = false;
};

// A label that reports the pointer moving over it and double-clicks.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, QWidget* parent);
signals:
    void MouseMove();
    void DblClick();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A label names the control beside it: its buddy, so a screen reader reads the label
// with the control; a field (not a button with a caption of its own) takes the label's
// words as its name, without the colon and the asterisk.
void nameBy(QLabel* label, QWidget* control);

QLabel* addLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton* addButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);

} // namespace copperkin::prefs

#pragma once
// The tab bar: eight small frames, each with a caption and an icon that has a
// normal and a pressed picture. Only the icons take the mouse; the keyboard
// reaches the bar through the chosen tab's frame, and a screen reader sees each
// frame as a page tab named by its caption.
#include "prefs/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <string>

namespace copperkin::prefs {

// A tab's icon with its normal and its pressed picture. The two pictures are one
// control showing one or the other, so that the release of a press always reaches
// the icon that was pressed, wherever the pointer is by then.
class TabIcon : public QLabel {
    Q_OBJECT
public:
    explicit TabIcon(QWidget* parent);
    // Takes the two pictures' files, read when the icon shows: the window is loaded
    // hidden at start and may never be opened. A missing or unreadable file keeps
    // the old picture.
    void loadPictures(const std::string& normalPath, const std::string& pressedPath);
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed);
signals:
    void MouseDown(int button);
    void MouseUp(int button);
    void Click(); // the left button pressed and released over the icon

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void readPictures();

    std::string normalPath_;
    std::string pressedPath_;
    bool unread_ = false;
    QPixmap normal_;
    QPixmap pressedPicture_;
    bool pressed_ = false;
};

// A tab's frame: it takes the presses that land on it and does nothing with them.
// The chosen tab's frame is the bar's one stop for Tab; there the arrows, Home and
// End ask for another tab.
class TabFrame : public QFrame {
    Q_OBJECT
public:
    explicit TabFrame(QWidget* parent);
    // The chosen tab: bordered, selected for a screen reader and the bar's focus stop.
    bool chosen() const { return frameShape() == QFrame::Box; }
    void setChosen(bool chosen);
    // Asks for this tab as a click on its icon would (a screen reader's press).
    void choose() { emit Step(0); }

    // The steps a key asks for; 0 is this tab itself.
    static constexpr int kFirst = -100;
    static constexpr int kLast = 100;
signals:
    // Another tab asked for: -1 the one before, +1 the one after, kFirst or kLast.
    void Step(int step);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool keyboardFocus_ = false; // the focus came from the keyboard: its ring shows
};

// A tab of the bar, with the panel it shows.
struct Tab {
    std::string value;      // what lastSelectedTab holds for it: "general" ...
    std::string iconPrefix; // the icon files' prefix: "general" for "general-icon-dark-600.jpg"
    TabFrame* frame = nullptr;
    QLabel* caption = nullptr;
    TabIcon* icon = nullptr;
    Frame* panel = nullptr;

    // Border style 1 (a single line) or 0 (none); the border marks the chosen tab.
    void setBorder(bool shown) const { frame->setChosen(shown); }
    bool bordered() const { return frame->chosen(); }
};

// Builds a tab's frame at its design left and width on the form; its panel is given later.
Tab makeTab(QWidget* form, const std::string& value, const std::string& iconPrefix, const QString& caption, int left,
            int width);

} // namespace copperkin::prefs

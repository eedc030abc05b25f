#pragma once
// The toolkit's tooltip: one window, its Widget, shows the tooltip text of every
// widget base it watches while the pointer rests on that widget. Its font is its
// own, so setting it changes no other tooltip of the program.
#include "toolkit/tipwindow.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

namespace copperkin::toolkit {

class ToolTipWidget : public TipWindow {
public:
    ToolTipWidget();

    void setFontName(const QString& name);
    // A size that is no positive number keeps the size.
    void setFontSize(double points);

    // Shows the text just below the pointer's point, kept on its screen.
    void showText(QPoint pointer, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

class ToolTip : public QObject {
public:
    // How long a tip stays up when the pointer rests.
    static constexpr int visibleMs = 10000;

    ToolTip();
    ~ToolTip() override;

    // Made on first use, so that it is made after the application object.
    ToolTipWidget& Widget();

    // Shows widget's tooltip text when the pointer rests on it; the pointer
    // leaving, a click or the wheel take the tip down.
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideTip();

    std::unique_ptr<ToolTipWidget> widget_;
    QPointer<QWidget> shownFor_;
    QTimer hideTimer_;
};

} // namespace copperkin::toolkit

// Balloon help: the wrapping of its text, one balloon for the whole program made
// again only when something changed, and its delays, driven through its own timers.
#include "tooltips/balloon.h"
#include "tooltips/balloonwindow.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace copperkin;

namespace {

QString repeated(char c, int count) { return QString(count, QChar(c)); }

TEST(FormatTooltipText, WrapsAtTheLastFittingSpaceAndCutsLongerWords)
{
    const QString a30 = repeated('a', 30), b30 = repeated('b', 30);
    // A width of 10 is raised to 40, while 0 means no wrapping. Two words of 30 and a blank make
    // 61 characters, too many for 50, so the line breaks at the blank, which is dropped. Line ends
    // already in the text start the count afresh.
    const struct {
        QString text;
        int width;
        QString wrapped;
        int widthAfter;
    } cases[] = {
        {repeated('x', 60), 0, repeated('x', 60), 0},
        {repeated('x', 45), 10, repeated('x', 40) + "\r\n" + repeated('x', 5), 40},
        {repeated('x', 50), 50, repeated('x', 50), 50},
        {repeated('x', 60), 50, repeated('x', 50) + "\r\n" + repeated('x', 10), 50},
        {a30 + " " + b30 + " " + a30, 50, a30 + "\r\n" + b30 + "\r\n" + a30, 50},
        {repeated('x', 60) + "\r\nshort", 50, repeated('x', 50) + "\r\n" + repeated('x', 10) + "\r\nshort", 50},
        {"short\r\n" + repeated('x', 50), 50, "short\r\n" + repeated('x', 50), 50},
    };
    for (const auto& c : cases) {
        // FormatTooltipText changes both arguments in place, so it gets copies and the table keeps
        // the input for the failure messages.
        QString text = c.text;
        int width = c.width;
        FormatTooltipText(text, width);
        EXPECT_EQ(text.toStdString(), c.wrapped.toStdString()) << c.text.size() << " at " << c.width;
        EXPECT_EQ(width, c.widthAfter) << c.width;
    }
}

// Counts hidden windows as well as shown ones, so a balloon left behind by a replacement would be
// found.
int balloonWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                          [](QWidget* w) { return dynamic_cast<BalloonWindow*>(w) != nullptr; }));
}

class Balloon : public ::testing::Test {
protected:
    // Controls with balloon help follow the pointer: their mouse-move handlers make the balloon.
    Balloon()
    {
        // Without tracking, Qt sends mouse moves only while a button is held.
        panel.setMouseTracking(true);
        otherPanel.setMouseTracking(true);
    }
    // The balloon belongs to the program and not to the fixture. gtest calls TearDown before
    // destroying the fixture, so the balloon goes while the panels it was made for still exist.
    void TearDown() override { DestroyToolTip(); }

    // What a panel's mouse-move handler does.
    static void hover(QWidget& control, const QString& text = "The text.", const QString& title = "Help")
    {
        CreateToolTip(&control, text, balloon::infoIcon, title, balloon::systemColour, balloon::systemColour, false,
                      true, balloon::wrapWidth, balloon::initialDelayMs, balloon::visibleMs);
    }

    // Delivers the event at once, without the event loop or a real pointer, so the balloon has
    // reacted by the time this returns.
    static void send(QWidget& control, QEvent::Type type)
    {
        if (type == QEvent::MouseMove) {
            QMouseEvent move(type, QPointF(5, 5), control.mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&control, &move);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(&control, &event);
        }
    }

    QWidget panel;
    QWidget otherPanel;
};

TEST_F(Balloon, MadeAgainOnlyWhenControlTextOrTitleChange)
{
    hover(panel);
    // A QPointer turns null when its object is destroyed, which is how this test tells a balloon
    // that is gone from one merely hidden.
    QPointer<BalloonWindow> first = toolTipWindow();
    ASSERT_TRUE(first);
    hover(panel);
    hover(panel);
    EXPECT_EQ(toolTipWindow(), first.data()) << "moving within one panel keeps its balloon";

    // Each row changes one thing from the balloon before it, the first row from that of panel, so
    // the order of the rows matters.
    const struct {
        QWidget* control;
        QString text;
        QString title;
        const char* what;
    } changes[] = {
        {&otherPanel, "The text.", "Help", "another panel with the same text"},
        {&otherPanel, "Other text.", "Help", "another text"},
        {&otherPanel, "Other text.", "More help", "another title"},
    };
    for (const auto& change : changes) {
        QPointer<BalloonWindow> before = toolTipWindow();
        hover(*change.control, change.text, change.title);
        EXPECT_FALSE(before) << change.what << ": the old balloon is gone";
        ASSERT_TRUE(toolTipWindow()) << change.what;
        EXPECT_EQ(toolTipWindow()->tool(), change.control) << change.what;
        EXPECT_EQ(toolTipWindow()->look().title.toStdString(), change.title.toStdString()) << change.what;
        EXPECT_EQ(balloonWindows(), 1) << change.what;
    }

    DestroyToolTip();
    EXPECT_EQ(toolTipWindow(), nullptr);
    EXPECT_EQ(balloonWindows(), 0);
    // Same control, text and title as the last balloon: destroying it must also forget them, or
    // this hover would count as no change and make nothing.
    hover(otherPanel, "Other text.", "More help");
    EXPECT_TRUE(toolTipWindow()) << "after the window closed and opened again, the same panel has its balloon";
}

TEST_F(Balloon, TextIsWrappedAtFifty)
{
    hover(panel, repeated('x', 60));
    EXPECT_EQ(toolTipWindow()->look().text.toStdString(),
              (repeated('x', 50) + "\r\n" + repeated('x', 10)).toStdString());
}

TEST_F(Balloon, ShowsAfterTheDelayWithoutActivatingAndGoesAfterTheVisibleTime)
{
    hover(panel);
    BalloonWindow& tip = *toolTipWindow();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_TRUE(tip.initialDelay().enabled());
    EXPECT_EQ(tip.initialDelay().interval(), 600);

    tip.initialDelay().tick();
    EXPECT_TRUE(tip.isVisible());
    EXPECT_NE(QApplication::activeWindow(), &tip);
    EXPECT_TRUE(tip.visibleTime().enabled());
    EXPECT_EQ(tip.visibleTime().interval(), 7500);

    tip.visibleTime().tick();
    EXPECT_FALSE(tip.isVisible());
    // The pointer has not left, so this move must not start the delay again; the Leave below is
    // what makes the balloon ready for another showing.
    send(panel, QEvent::MouseMove);
    EXPECT_FALSE(tip.initialDelay().enabled()) << "shown once: not again while the pointer stays";

    send(panel, QEvent::Leave);
    send(panel, QEvent::MouseMove);
    EXPECT_TRUE(tip.initialDelay().enabled()) << "the pointer came back";
    tip.initialDelay().tick();
    EXPECT_TRUE(tip.isVisible());
    // Leaving while the balloon is shown must stop the visible-time timer as well, or it would
    // later run out for a balloon already hidden.
    send(panel, QEvent::Leave);
    EXPECT_FALSE(tip.isVisible()) << "the pointer left the control";
    EXPECT_FALSE(tip.visibleTime().enabled());
}

TEST_F(Balloon, OutlineIsTheWindowsShape)
{
    hover(panel);
    BalloonWindow& tip = *toolTipWindow();
    tip.initialDelay().tick();
    // The mask is in the window's own coordinates, and points outside it are not part of the
    // window. Near the top right there is nothing, as only the tail reaches into that strip.
    const QRegion shape = tip.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0))) << "a rounded corner";
    EXPECT_FALSE(shape.contains(QPoint(tip.width() - 1, 2))) << "beside the tail";
    EXPECT_TRUE(shape.contains(QPoint(tip.width() / 2, tip.height() / 2))) << "the body";
}

} // namespace

// Errors that never pile up: a handler failing on every tick under its own open
// report, a paint that fails, and an error no handler caught.
#include "core/errorreports.h"
#include "core/vberror.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace copperkin;
using copperkin::testing::FakePlatform;

namespace {

// A message box as the user meets it: modal, with its own event loop, open until
// the user answers (here after a fixed time), with everything still running under it.
class ModalBoxes : public platform::MessageBoxes {
public:
    explicit ModalBoxes(int openMs) : openMs_(openMs) {}

    int show(const std::string& prompt, int, const std::string&) override
    {
        prompts.push_back(prompt);
        shownDuringPaint.push_back(painting);
        deepest = std::max(deepest, ++open);
        QEventLoop loop;
        QTimer::singleShot(openMs_, &loop, &QEventLoop::quit);
        loop.exec();
        --open;
        return platform::MsgResult::Ok;
    }

    std::vector<std::string> prompts;
    std::vector<bool> shownDuringPaint;
    int open = 0, deepest = 0;
    bool painting = false;

private:
    int openMs_;
};

class ErrorPileUp : public ::testing::Test {
protected:
    void useBoxesOpenFor(int ms)
    {
        boxes = std::make_shared<ModalBoxes>(ms);
        platform::services().messageBoxes = boxes;
    }

    static void runFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    FakePlatform platform;
    std::shared_ptr<ModalBoxes> boxes;
};

const ErrorSite kFadeSite{"tmrFadeIn_Timer", "Class Module cwAbout"};

// A paint handler that fails: its report must wait until the paint is over.
class FailingPaint : public QWidget {
public:
    explicit FailingPaint(ModalBoxes& boxes) : boxes_(boxes) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        boxes_.painting = true;
        guarded({"W_Paint", "Class Module cwPlanet"}, [] { throw VbError::overflow(); });
        boxes_.painting = false;
    }

private:
    ModalBoxes& boxes_;
};

// An event handler with no guard of its own.
class UnguardedHandler : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++handled;
        throw VbError::typeMismatch();
    }
    int handled = 0;
};

} // namespace

TEST_F(ErrorPileUp, HandlerFailingEvery20msForTwoSecondsOpensOneBox)
{
    // The user leaves the box open for three seconds; meanwhile a fade step re-arms
    // its 20 ms timer and fails on every tick for two seconds, under the box.
    useBoxesOpenFor(3000);
    QTimer fade;
    fade.setSingleShot(true);
    int ticks = 0;
    QObject::connect(&fade, &QTimer::timeout, [&] {
        ++ticks;
        fade.start(20);
        guarded(kFadeSite, [] { throw VbError::subscriptOutOfRange(); });
    });
    fade.start(20);
    QTimer::singleShot(2000, &fade, &QTimer::stop);
    const int droppedBefore = droppedErrorReports();
    runFor(3200);

    EXPECT_EQ(boxes->prompts.size(), 1u);
    EXPECT_EQ(boxes->deepest, 1);
    EXPECT_EQ(boxes->prompts.front(),
              "Error 9 (Subscript out of range) in procedure tmrFadeIn_Timer of Class Module cwAbout");
    EXPECT_GT(ticks, 20) << "the handler went on failing under the open box";
    EXPECT_EQ(droppedErrorReports() - droppedBefore, ticks - 1);

    // Once the box is answered, the next failure is reported again.
    useBoxesOpenFor(0);
    guarded(kFadeSite, [] { throw VbError::subscriptOutOfRange(); });
    EXPECT_EQ(boxes->prompts.size(), 1u);
}

TEST_F(ErrorPileUp, PaintFailureIsShownAfterThePaint)
{
    useBoxesOpenFor(0);
    FailingPaint widget(*boxes);
    widget.resize(40, 40);
    widget.show();
    widget.repaint();
    EXPECT_TRUE(boxes->prompts.empty()) << "no box inside the paint";
    runFor(100);
    ASSERT_EQ(boxes->prompts.size(), 1u);
    EXPECT_EQ(boxes->prompts.front(), "Error 6 (Overflow) in procedure W_Paint of Class Module cwPlanet");
    EXPECT_FALSE(boxes->shownDuringPaint.front());
}

TEST_F(ErrorPileUp, ErrorNoHandlerCaughtIsReportedAndTheProgramGoesOn)
{
    useBoxesOpenFor(0);
    UnguardedHandler handler;
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
        runFor(50);
    }
    EXPECT_EQ(handler.handled, 2);
    ASSERT_EQ(boxes->prompts.size(), 2u);
    EXPECT_EQ(boxes->prompts.front(), "Error 13 (Type mismatch) in procedure notify of Class Module Application");
}

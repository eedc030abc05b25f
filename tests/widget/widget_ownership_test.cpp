// A form's widget collection is the one owner of its widget objects: unloading the
// form destroys them at once, and a widget whose base is gone says so instead of crashing.
#include "core/vberror.h"
#include "toolkit/entry.h"
#include "toolkit/form.h"
#include "toolkit/widgetclass.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace copperkin;

namespace {

class CountedWidget : public toolkit::WidgetClass {
public:
    explicit CountedWidget(int& alive) : WidgetClass(Cairo()->newWidgetBase()), alive_(alive) { ++alive_; }
    ~CountedWidget() override { --alive_; }

private:
    int& alive_;
};

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WidgetOwnership, UnloadingTheFormDestroysItsWidgets)
{
    int alive = 0;
    QPointer<toolkit::Form> form = Cairo()->widgetForms().create(QStringLiteral("owner"), 100, 100);
    CountedWidget* widget =
        form->widgets().add(std::make_unique<CountedWidget>(alive), QStringLiteral("counted"), 0, 0, 50, 50);
    const QPointer<toolkit::WidgetBase> base = &widget->Widget();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(form->widgets().item(QStringLiteral("counted")), widget);

    form->unload();
    EXPECT_EQ(alive, 0);
    settle();
    EXPECT_TRUE(base.isNull());
    EXPECT_TRUE(form.isNull());
}

TEST(WidgetOwnership, AWidgetWhoseBaseIsGoneReportsError91)
{
    int alive = 0;
    CountedWidget widget(alive);
    delete &widget.Widget();
    EXPECT_FALSE(widget.hasWidget());
    try {
        widget.Widget();
        FAIL() << "no error for a gone base";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 91);
    }
    widget.refresh(); // asks nothing of a gone base
}

} // namespace

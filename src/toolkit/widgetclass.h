#pragma once
// Common ground of the widget classes: the base W they draw on and listen to.
// The base belongs to the form once the widget is placed; a base deleted with its
// form leaves W empty, so members check W before using it.
#include "toolkit/widgetbase.h"

#include <QPointer>

namespace copperkin::toolkit {

class WidgetClass : public ToolkitWidget, public WidgetEvents {
public:
    explicit WidgetClass(WidgetBase* base) : W(base) { W->setEvents(this); }
    ~WidgetClass() override { delete W.data(); }
    WidgetClass(const WidgetClass&) = delete;
    WidgetClass& operator=(const WidgetClass&) = delete;

    WidgetBase& Widget() override { return *W; }
    WidgetCollection& Widgets() { return W->widgets(); }
    bool hasWidget() const { return !W.isNull(); }

    // Asks for a repaint when the base still exists.
    void refresh()
    {
        if (W) W->refresh();
    }

protected:
    QPointer<WidgetBase> W;
};

} // namespace copperkin::toolkit

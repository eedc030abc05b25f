#pragma once
// Common ground of the widget classes: the base W they draw on and listen to.
// The base belongs to the form once the widget is placed; a base deleted with its
// form leaves W empty, so members check W before using it.
#include "core/vberror.h"
#include "toolkit/widgetbase.h"

#include <QPointer>

#include <memory>

namespace copperkin::toolkit {

class WidgetClass : public ToolkitWidget, public WidgetEvents {
public:
    explicit WidgetClass(std::unique_ptr<WidgetBase> base) : W(base.release()) { W->setEvents(this); }
    // The base stops raising events at once and goes after the current event, which may be its own.
    ~WidgetClass() override
    {
        if (!W) return;
        W->setEvents(nullptr);
        W->hide();
        W->deleteLater();
    }
    WidgetClass(const WidgetClass&) = delete;
    WidgetClass& operator=(const WidgetClass&) = delete;

    // The base; error 91 once it is gone.
    WidgetBase& Widget() override
    {
        if (!W) throw VbError::objectNotSet();
        return *W;
    }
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

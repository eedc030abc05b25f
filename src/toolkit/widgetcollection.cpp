/*
 * Takes ownership of widget objects, puts their bases into the owner's widget tree and finds them
 * again by key.
 */
#include "toolkit/widgetcollection.h"

#include "toolkit/form.h"
#include "toolkit/widgetbase.h"

namespace copperkin::toolkit {

void WidgetCollection::place(std::unique_ptr<ToolkitWidget> widget, const QString& key, int left, int top, int width,
                             int height)
{
    // Fetched first: if this throws, nothing has been placed.
    WidgetBase& base = widget->Widget();
    base.setParent(owner_);
    base.setGeometry(left, top, width, height);
    // Changing the parent hides a widget, so it must be shown again.
    base.show();
    entries_.push_back({key, std::move(widget)});
    if (auto* form = qobject_cast<Form*>(base.window())) form->fitToWidgets();
}

void WidgetCollection::clear() { entries_.clear(); }

ToolkitWidget* WidgetCollection::item(const QString& key) const
{
    // Keys are not checked on adding; among duplicates the earliest placed wins.
    for (const Entry& entry : entries_)
        if (entry.key == key) return entry.widget.get();
    return nullptr;
}

} // namespace copperkin::toolkit

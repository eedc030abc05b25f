#include "toolkit/widgetcollection.h"

#include "toolkit/widgetbase.h"

namespace copperkin::toolkit {

void WidgetCollection::place(std::shared_ptr<ToolkitWidget> widget, const QString& key, int left, int top, int width,
                             int height)
{
    WidgetBase& base = widget->Widget();
    base.setParent(owner_);
    base.setGeometry(left, top, width, height);
    base.show();
    entries_.push_back({key, std::move(widget)});
}

void WidgetCollection::clear()
{
    // Widget objects outlive this call where someone else still holds them; their
    // bases go now, so nothing paints or raises events any more.
    for (Entry& entry : entries_) entry.widget->Widget().deleteLater();
    entries_.clear();
}

std::shared_ptr<ToolkitWidget> WidgetCollection::item(const QString& key) const
{
    for (const Entry& entry : entries_)
        if (entry.key == key) return entry.widget;
    return nullptr;
}

} // namespace copperkin::toolkit

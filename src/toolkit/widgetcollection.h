#pragma once
// The widgets placed on a form or inside another widget. The collection owns the
// widget objects; each one's base becomes a child of the collection's owner.
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace copperkin::toolkit {

class WidgetBase;

// What every widget class offers the toolkit: its base.
class ToolkitWidget {
public:
    virtual ~ToolkitWidget() = default;
    virtual WidgetBase& Widget() = 0;
};

class WidgetCollection {
public:
    explicit WidgetCollection(QWidget* owner) : owner_(owner) {}

    // Places the widget at the box and makes it receive its base's events.
    template <typename W>
    std::shared_ptr<W> add(std::shared_ptr<W> widget, const QString& key, int left, int top, int width, int height)
    {
        place(widget, key, left, top, width, height);
        return widget;
    }

    void clear();
    std::size_t count() const { return entries_.size(); }
    std::shared_ptr<ToolkitWidget> item(const QString& key) const;

private:
    void place(std::shared_ptr<ToolkitWidget> widget, const QString& key, int left, int top, int width, int height);

    struct Entry {
        QString key;
        std::shared_ptr<ToolkitWidget> widget;
    };
    QWidget* owner_;
    std::vector<Entry> entries_;
};

} // namespace copperkin::toolkit

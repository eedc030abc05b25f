#pragma once
// The widgets placed on a form or inside another widget. The collection is the one
// owner of the widget objects; each one's base becomes a child of the collection's owner.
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

    // Takes the widget, places it at the box and returns it, to be used while the
    // collection holds it.
    template <typename W>
    W* add(std::unique_ptr<W> widget, const QString& key, int left, int top, int width, int height)
    {
        W* placed = widget.get();
        place(std::move(widget), key, left, top, width, height);
        return placed;
    }

    // Destroys every widget object; their bases go once the current event is over.
    void clear();
    std::size_t count() const { return entries_.size(); }
    ToolkitWidget* item(const QString& key) const;

private:
    void place(std::unique_ptr<ToolkitWidget> widget, const QString& key, int left, int top, int width, int height);

    struct Entry {
        QString key;
        std::unique_ptr<ToolkitWidget> widget;
    };
    QWidget* owner_;
    std::vector<Entry> entries_;
};

} // namespace copperkin::toolkit

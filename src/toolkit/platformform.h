#pragma once
// The program's ordinary windows (menu owner, timers, preferences, help) are made
// on first use and unloaded at shutdown or reload. Unloading hides the window,
// runs its own unload handling at once, and deletes it once the current event is
// over: the event may well be one of its own (a menu command that reloads).
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace copperkin::toolkit {

class PlatformForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The native window handle, the owner of shell calls and message boxes.
    std::uintptr_t hWnd() { return static_cast<std::uintptr_t>(winId()); }

protected:
    friend class FormUnloader;
    // The window's own unload handling (stop timers, save its position ...).
    virtual void onUnload() {}
};

class FormUnloader {
public:
    static void unload(PlatformForm* form)
    {
        if (!form) return;
        form->hide();
        form->onUnload();
        form->deleteLater();
    }
};

// The one instance of a window class, made on first use.
template <typename T>
class FormInstance {
public:
    T& get()
    {
        if (!form_) form_ = new T;
        return *form_;
    }
    bool loaded() const { return !form_.isNull(); }
    T* ifLoaded() const { return form_.data(); }
    void unload()
    {
        FormUnloader::unload(form_.data());
        form_ = nullptr;
    }

private:
    QPointer<T> form_;
};

// The process's one instance holder for a window class.
template <typename T>
FormInstance<T>& formInstance()
{
    static FormInstance<T> form;
    return form;
}

} // namespace copperkin::toolkit

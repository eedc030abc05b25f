#pragma once
// The coin's form host: owns the coin's frameless form and its widget, drags the
// form, saves its position, and launches the double-click command.
#include "platform/services.h"
#include "toolkit/form.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

namespace copperkin {

class cwPlanet;

class cfMain : public toolkit::FormEvents {
public:
    void InitAndShowAsFreeForm(int x, int y, int dx, int dy, const QString& caption);

    toolkit::Form* planetForm() const { return planetForm_; }
    // The coin widget, owned by the form's widget collection; null without a form.
    cwPlanet* planet() const { return planetForm_ ? planet_ : nullptr; }
    // Shutdown takes the form down and forgets it.
    void unloadForm();
    // Records the coin's position and writes X and Y in one write; errors are
    // reported as the given procedure's.
    void savePosition(const char* procedure);

    void DblClick() override { planetForm_DblClick(); }
    void MouseDown(int button, int shift, double x, double y) override { planetForm_MouseDown(button, shift, x, y); }
    void MouseMove(int button, int shift, double x, double y) override { planetForm_MouseMove(button, shift, x, y); }
    void MouseUp(int button, int shift, double x, double y) override { planetForm_MouseUp(button, shift, x, y); }
    void KeyDown(int keyCode, int shift) override { planetForm_KeyDown(keyCode, shift); }
    void QueryUnload() override { planetForm_QueryUnload(); }

    void planetForm_DblClick();
    // Where the desktop reports the pointer's travel, a drag is measured from the press.
    void planetForm_MouseDown(int button, int shift, double x, double y);
    void planetForm_MouseMove(int button, int shift, double x, double y);
    void planetForm_MouseUp(int button, int shift, double x, double y);
    void planetForm_KeyDown(int keyCode, int shift);
    // Closing the coin's window from outside closes the program as the menu's Close does.
    void planetForm_QueryUnload();

private:
    QPointer<toolkit::Form> planetForm_;
    cwPlanet* planet_ = nullptr;
    float lastMouseX_ = 0;
    float lastMouseY_ = 0;
    // Where a drag begins: the form's place and the pointer's travel at the press, where
    // the desktop reports the travel.
    QPoint anchorPlace_;
    std::optional<platform::PointerTravel> anchorTravel_;
};

// The one host, made on first use.
cfMain& widgetHost();

// The coin widget; raises "Object variable not set" when there is none.
cwPlanet& coinWidget();

// The double-click command with %userprofile% and %systemroot% expanded.
std::string expandCommandPlaceholders(const std::string& command);

} // namespace copperkin

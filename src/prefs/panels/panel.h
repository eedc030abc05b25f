#pragma once
// What every panel of the preferences window has: its frame on the form, the
// inner frame that carries its controls, and the host it reports to. Controls
// are placed in twips inside the inner frame: a row label on the left, the
// control beside it, a descriptive note under it. Each panel says which setting
// each of its controls edits, and gives their tooltips, list entries and balloons.
#include "core/vberror.h"
#include "platform/services.h"
#include "prefs/bindings.h"
#include "prefs/controlhelp.h"
#include "prefs/controls.h"

#include <QObject>

#include <utility>

#include <vector>

namespace copperkin::prefs {

// The window a panel lives in: what a panel's handlers ask of it.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    // Every change handler of the window marks it as changed.
    virtual void enableSave() = 0;
    // Pops the window's own menu up at the mouse pointer.
    virtual void popupPrefsMenu() = 0;
    // The window's controls have taken a new font: the layout follows its size.
    virtual void fitLayoutToFont() = 0;
    // The window that owns the panels' message boxes and shell calls.
    virtual platform::WindowHandle owner() = 0;
};

class Panel : public QObject {
    Q_OBJECT
public:
    // Design width of every panel and of its inner frame.
    static constexpr int kWidth = 8430;
    static constexpr int kInnerLeft = 120;
    static constexpr int kInnerTop = 270;
    static constexpr int kInnerWidth = kWidth - 2 * kInnerLeft;

    Panel(QWidget* form, PanelHost& host, const QString& caption, bool withInnerFrame = true);

    Frame* frame;      // fraGeneral, fraConfig ...
    Frame* innerFrame; // fraGeneralInner ...; none on the About panel

    // Sets the panel's height (twips) and the inner frame's with it.
    void setHeightTwips(int height);

    // Which setting each of its controls edits.
    std::vector<Binding> bindings;

    // Its controls' tooltips, on or off with the window's.
    void showTooltips(bool on) const;
    // Fills its lists with their entries, once, when the window loads.
    void fillLists();

protected:
    static constexpr int kLabelWidth = 2250;
    static constexpr int kFieldLeft = 2400;
    static constexpr int kFieldWidth = kInnerWidth - kFieldLeft - 120;
    static constexpr int kRowHeight = 315;
    static constexpr int kNoteLine = 225;

    // A row label, right-aligned, left of the control column; it names the control
    // placed next in the column.
    QLabel* addRowLabel(const QString& text, int top);
    // A descriptive text under a control, wrapped over the given number of lines.
    QLabel* addNote(const QString& text, int top, int lines, int left = kFieldLeft);
    // Places a control in the control column.
    template <typename Control>
    Control* inColumn(Control* control, int top, int width = kFieldWidth, int height = kRowHeight)
    {
        placeTwips(*control, kFieldLeft, top, width, height);
        if (rowLabel_) nameBy(std::exchange(rowLabel_, nullptr), control);
        return control;
    }

    // Runs a handler's body: Save is enabled first, and what escapes is reported
    // under the handler's name.
    template <typename Body>
    void changeHandler(const char* procedure, Body&& body)
    {
        guarded({procedure, "Form planetPrefs"}, [&] {
            host.enableSave();
            body();
        });
    }
    // A control whose handler does nothing but enable Save.
    template <typename Control, typename Signal>
    void savesOnly(Control* control, Signal signal)
    {
        connect(control, signal, this, [this] { host.enableSave(); });
    }
    // A right-button press on the frame pops the window's menu up.
    void offersMenu(Frame* frame);

    struct ListEntries {
        ComboBox* list;
        std::vector<const char*> entries;
    };
    std::vector<Tooltip> tooltips;
    std::vector<ListEntries> lists;
    // The balloon over the panel, on its frame and on the inner frame, which explains
    // itself like its panel.
    void explainsItself(std::string Settings::*setting, const QString& title, const QString& text);

    PanelHost& host;

private:
    QLabel* rowLabel_ = nullptr; // the row label still waiting for its control
};

} // namespace copperkin::prefs

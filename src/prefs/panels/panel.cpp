/*
 * Holds what the pages share: the frame with its optional inner frame, helpers that add labels and
 * notes, and steps that apply the tables a page fills in its constructor. fillLists and
 * showTooltips work from those tables, so they have to come after it.
 */
#include "prefs/panels/panel.h"

#include "state/globals.h"

namespace copperkin::prefs {

Panel::Panel(QWidget* form, PanelHost& panelHost, const QString& caption, bool withInnerFrame)
    : QObject(form), frame(new Frame(caption, form)), innerFrame(nullptr), host(panelHost)
{
    placeTwips(*frame, 240, 1150, kWidth, 3000);
    if (withInnerFrame) innerFrame = Frame::inner(frame);
}

// Gives the inner frame its place too, keeping 90 twips free below it.
void Panel::setHeightTwips(int height)
{
    placeTwips(*frame, controlLeft(*frame), controlTop(*frame), controlWidth(*frame), height);
    if (innerFrame) placeTwips(*innerFrame, kInnerLeft, kInnerTop, kInnerWidth, height - kInnerTop - 90);
}

// Needs an inner frame; the latest label is kept in rowLabel_.
QLabel* Panel::addRowLabel(const QString& text, int top)
{
    rowLabel_ = addLabel(innerFrame, text, 0, top + 30, kLabelWidth, kRowHeight, Qt::AlignRight | Qt::AlignTop);
    return rowLabel_;
}

QLabel* Panel::addNote(const QString& text, int top, int lines, int left)
{
    return addLabel(innerFrame, text, left, top, kInnerWidth - left - 120, lines * kNoteLine);
}

void Panel::showTooltips(bool on) const { prefs::showTooltips(tooltips, on); }

// Entries are appended without clearing, so a second call would list them twice.
void Panel::fillLists()
{
    for (const auto& [list, entries] : lists) {
        const QSignalBlocker quiet(list); // appending selects nothing and notifies nobody
        for (const char* entry : entries)
            guarded({"populatePrefsComboBoxes", "Form planetPrefs"},
                    [&] { list->addItem(QString::fromLatin1(entry)); });
        // Qt makes the first entry added to an empty list current; this undoes it while signals
        // are still blocked.
        list->setCurrentIndex(-1);
    }
}

void Panel::explainsItself(std::string Settings::*setting, const QString& title, const QString& text)
{
    addBalloon(frame, setting, title, text);
    if (innerFrame) addBalloon(innerFrame, setting, title, text);
}

void Panel::offersMenu(Frame* menuFrame)
{
    connect(menuFrame, &Frame::MouseDown, this, [this](int button) {
        // Button 2 is the right one.
        if (button == 2) host.popupPrefsMenu();
    });
}

} // namespace copperkin::prefs

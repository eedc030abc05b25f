/*
 * Builds the page that shows and changes the font of the preferences window. The text boxes are
 * read-only, so the user changes the font through the Font button, whose handler does the real
 * work: it reads the stored font from globals, runs changeFont, and has the host fit the layout to
 * the result. It then writes the values back to globals and, if there is a settings file, to that
 * file too. Last, it repeats the font in the boxes on the page.
 */
#include "prefs/panels/panels.h"

#include "core/vbconv.h"
#include "prefs/prefsfont.h"
#include "settings/flags.h"
#include "settings/storage.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <cmath>

namespace copperkin::prefs {

namespace {

// A whole number written as text; anything but a number is a type mismatch.
std::int32_t longFromText(const std::string& text)
{
    // Checked first because Val, by Visual Basic's rules, reads leading digits and gives 0 for
    // plain words: "12abc" would pass as 12.
    if (!IsNumeric(text)) throw VbError::typeMismatch();
    return CLng(Val(text));
}

} // namespace

FontsPanel::FontsPanel(QWidget* form, PanelHost& panelHost) : Panel(form, panelHost, QStringLiteral("Fonts"))
{
    lblFontLabel = addRowLabel(QStringLiteral("Config Window Font:"), 300);
    txtPrefsFont = inColumn(new TextBox(innerFrame), 300, 3600);
    txtPrefsFont->setReadOnly(true);
    // Starts 120 twips after the 3600 wide name box.
    btnPrefsFont = addButton(innerFrame, QStringLiteral("Font"), kFieldLeft + 3720, 285, 1000, 345);

    lblFontSizeLabel = addRowLabel(QStringLiteral("Font Size :"), 800);
    txtPrefsFontSize = inColumn(new TextBox(innerFrame), 800, 900);
    txtPrefsFontSize->setReadOnly(true);

    lblCurrentFontsTab = addRowLabel(QStringLiteral("Resized Font Size :"), 1300);
    txtPrefsFontCurrentSize = inColumn(new TextBox(innerFrame), 1300, 900);
    txtPrefsFontCurrentSize->setReadOnly(true);
    // Shown only while the window is resized by its corner.
    txtPrefsFontCurrentSize->hide();
    // The label is hidden along with its box; a caption left alone would name nothing.
    lblCurrentFontsTab->hide();

    lblFontNote =
        addNote(QStringLiteral("The font chosen here is used by this preferences window only. Choose it with the "
                               "Font button; a small font of about 8pt suits the window best."),
                1850, 3);

    // The size box has no such connection; btnPrefsFont_Click enables Save itself before it sets
    // either box.
    savesOnly(txtPrefsFont, &TextBox::Change);
    connect(btnPrefsFont, &QPushButton::clicked, this, &FontsPanel::btnPrefsFont_Click);
    offersMenu(frame);
    offersMenu(innerFrame);

    // Italics and colour have no control on this page, so they have no binding; btnPrefsFont_Click
    // carries them to globals and the settings file.
    bindings = {
        {txtPrefsFont, &Settings::prefsFont},
        {txtPrefsFontSize, &Settings::prefsFontSize},
    };
    // Copperkin ships no font of its own: the advice names none.
    const QString fontSuggestion =
        QStringLiteral("We suggest a small, plain font at 8pt, such as the one your desktop already uses");
    const QString fontSize = QStringLiteral("Choose a font size that fits the text boxes");
    const QString currentSize =
        QStringLiteral("Disabled for manual input. Shows the current font size when form resizing is enabled.");
    tooltips = {
        {btnPrefsFont, QStringLiteral("The Font Selector.")},
        {txtPrefsFont, QStringLiteral("Disabled for manual input. Choose a font via the font selector to be used only "
                                      "for this preferences window")},
        {txtPrefsFontSize, fontSize},
        {lblFontSizeLabel, fontSize},
        {lblFontLabel, fontSuggestion},
        {lblFontNote, fontSuggestion},
        {txtPrefsFontCurrentSize, currentSize},
        {lblCurrentFontsTab, currentSize},
    };
    explainsItself(&Settings::enableBalloonTooltips, QStringLiteral("Help on Setting the Fonts"),
                   QStringLiteral("This tab allows you to set a specific font for the preferences only as there are no "
                                  "textual elements in the main program. We suggest a small, plain font at 8pt, such "
                                  "as the one your desktop already uses."));
    // Tied to the box itself, so it has its own text apart from the help on the frames.
    addBalloon(txtPrefsFontCurrentSize, &Settings::enableBalloonTooltips,
               QStringLiteral("Help on Setting the Font size Dynamically"),
               QStringLiteral("This is a read-only text box. It displays the current font as set when dynamic form "
                              "resizing is enabled. Drag the right hand corner of the window downward and the form "
                              "will auto-resize. This text box will display the resized font currently in operation "
                              "for informational purposes only."));
}

// The order matters: the stored font is read before the dialog, the layout is fitted once the
// window has its new font, and the boxes are filled last. Save is enabled at the start, so it
// stays enabled even if the dialog changes nothing. A stored colour that is not a number raises a
// type mismatch before the dialog opens.
void FontsPanel::btnPrefsFont_Click()
{
    guarded({"btnPrefsFont_Click", "Form planetPrefs"}, [this] {
        host.enableSave();
        GlobalState& g = globals();
        FontChoice choice;
        choice.name = g.prefsFont;
        // Unlike the colour, the size is not checked for being a number: text without leading
        // digits gives 0, which the test on choice.size further down allows for.
        choice.size = CInt(Val(g.prefsFontSize));
        choice.italic = booleanFromText(g.prefsFontItalics);
        choice.colour = longFromText(g.prefsFontColour);
        // The font belongs to the top-level window, which is why frame->window() is passed and not
        // the panel's frame.
        changeFont(*frame->window(), true, choice);
        host.fitLayoutToFont();

        // Stored again whether or not the dialog was confirmed, in their normal forms.
        g.prefsFont = choice.name;
        // Example of the normal form: a stored "8.0" is read as 8 and goes back as "8".
        g.prefsFontSize = CStr(std::int64_t{choice.size});
        g.prefsFontItalics = choice.italic ? "True" : "False";
        g.prefsFontColour = CStr(std::int64_t{choice.colour});
        // This write does not wait for Save. Without a settings file the values stay in globals.
        if (fFExists(g.settingsFile))
            writeSettings({{"prefsFont", g.prefsFont},
                           {"prefsFontSize", g.prefsFontSize},
                           {"prefsFontItalics", g.prefsFontItalics},
                           {"PrefsFontColour", g.prefsFontColour}});

        // The fallback name is for display: an empty name stays empty in globals while the box
        // shows "arial".
        const std::string shown = choice.name.empty() ? "arial" : choice.name;
        txtPrefsFont->setText(shown);
        QFont font = txtPrefsFont->font();
        font.setFamily(QString::fromStdString(shown));
        // Qt rejects a point size of 0 or less with a warning, so the box then keeps the size it
        // had.
        if (choice.size > 0) font.setPointSize(choice.size);
        font.setItalic(choice.italic);
        txtPrefsFont->setFont(font);
        QPalette palette = txtPrefsFont->palette();
        palette.setColor(QPalette::Text, colourFromBgr(choice.colour));
        txtPrefsFont->setPalette(palette);
        txtPrefsFontSize->setText(g.prefsFontSize);
    });
}

} // namespace copperkin::prefs

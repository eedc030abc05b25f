/*
 * Builds the page with the debug switch, the double-click command, the file to open and the
 * project file for editing, plus a link to the source code. Switching the debug list runs
 * cmbDebug_Click, which swaps the text of the editor box and enables or disables the controls
 * around it. Both "..." buttons share chooseFileFor, which puts the chosen path in a box and can
 * create the file. The link changes colour as the pointer moves over it or over the frame around
 * it, and a double-click leads to confirmAndOpenLink.
 */
#include "prefs/panels/panels.h"

#include "core/paths.h"
#include "settings/storage.h"
#include "shell/links.h"
#include "state/globals.h"
#include "util/filetarget.h"
#include "util/platformtexts.h"

#include <QApplication>

#include <fstream>

namespace copperkin::prefs {

DevelopmentPanel::DevelopmentPanel(QWidget* form, PanelHost& panelHost)
    : Panel(form, panelHost, QStringLiteral("Development"))
{
    // The 600 twips taken off make room for the "..." button: a gap of 120 and a width of 480, so
    // the button ends where a full-width field would.
    constexpr int kBoxWidth = kFieldWidth - 600;
    addRowLabel(QStringLiteral("Debug :"), 300);
    cmbDebug = inColumn(new ComboBox(innerFrame), 300, 2200);
    addNote(QStringLiteral("Turning on the debugging will provide extra information in the debug window.  *"), 700, 2);

    addRowLabel(QStringLiteral("DblClick Command :"), 1400);
    txtDblClickCommand = inColumn(new TextBox(innerFrame), 1400);
    addNote(QStringLiteral("Default command to run when the stamp receives a double-click eg ") +
                QString::fromUtf8(texts::kCommandExample),
            1800, 2);

    addRowLabel(QStringLiteral("Open File :"), 2500);
    txtOpenFile = inColumn(new TextBox(innerFrame), 2500, kBoxWidth);
    btnOpenFile = addButton(innerFrame, QStringLiteral("..."), kFieldLeft + kBoxWidth + 120, 2485, 480, 345);
    btnOpenFile->setAccessibleName(QStringLiteral("Choose the Open File"));
    addNote(QStringLiteral("Shift+double-clicking on the widget image will open this file. "), 2900, 1);

    fraDefaultEditor = new Frame(QString(), innerFrame);
    // The frame starts at left 0 of the inner frame, so kFieldLeft and kLabelWidth inside it line
    // up with the rows above. Tops count from the frame's own edge: 300 here is 3800 on the inner
    // frame.
    placeTwips(*fraDefaultEditor, 0, 3500, kInnerWidth - 60, 2300);
    // This row is laid out by hand because addRowLabel puts its labels on innerFrame. The label
    // sits 30 twips below the top of its box, as addRowLabel does it.
    lblDefaultEditor = addLabel(fraDefaultEditor, QStringLiteral("Default Editor :"), 0, 330, kLabelWidth, kRowHeight,
                                Qt::AlignRight | Qt::AlignTop);
    txtDefaultEditor = new TextBox(fraDefaultEditor);
    placeTwips(*txtDefaultEditor, kFieldLeft, 300, kBoxWidth, kRowHeight);
    nameBy(lblDefaultEditor, txtDefaultEditor);
    // Set before savesOnly is connected to this box further down, so the example text does not
    // count as a change by the user.
    txtDefaultEditor->setText(std::string(kEditorExample));
    btnDefaultEditor = addButton(fraDefaultEditor, QStringLiteral("..."), kFieldLeft + kBoxWidth + 120, 285, 480, 345);
    btnDefaultEditor->setAccessibleName(QStringLiteral("Choose the Default Editor"));
    lblDevelopmentNote = addLabel(fraDefaultEditor,
                                  QStringLiteral("Development only: the project file that \"Edit Widget\" opens "
                                                 "in its editor. Needs the program's source on this computer."),
                                  kFieldLeft, 700, kBoxWidth + 600, 2 * kNoteLine);

    txtDefaultEditor->setToolTip(QStringLiteral("Enter the path of the development project file here. This works only "
                                                "when the source code is unpacked somewhere on this computer and "
                                                "Debug is ON."));
    lblGitHub = new LinkLabel(QStringLiteral("The source code of Copperkin"), fraDefaultEditor);
    placeTwips(*lblGitHub, kFieldLeft, 1500, 4000, 300);
    lblGitHub->setToolTip(QStringLiteral("Double Click to visit github"));
    connect(lblGitHub, &LinkLabel::MouseMove, this, [this] { setLinkColour(QPalette::Highlight); });
    // The label reports moves over itself but not the pointer leaving it, so the frame around it
    // has to restore the normal colour.
    connect(fraDefaultEditor, &Frame::MouseMove, this, [this] { setLinkColour(QPalette::ButtonText); });
    connect(lblGitHub, &LinkLabel::DblClick, this, &DevelopmentPanel::lblGitHub_dblClick);

    connect(cmbDebug, &ComboBox::Click, this, &DevelopmentPanel::cmbDebug_Click);
    for (TextBox* box : {txtDblClickCommand, txtOpenFile, txtDefaultEditor}) savesOnly(box, &TextBox::Change);
    connect(btnOpenFile, &QPushButton::clicked, this, &DevelopmentPanel::btnOpenFile_Click);
    connect(btnDefaultEditor, &QPushButton::clicked, this, &DevelopmentPanel::btnDefaultEditor_Click);
    offersMenu(frame);
    // fraDefaultEditor is given no menu, so a right-click on that frame's own surface opens none.
    offersMenu(innerFrame);

    bindings = {
        {cmbDebug, &Settings::debug},
        {txtDblClickCommand, &Settings::dblClickCommand},
        {txtOpenFile, &Settings::openFile},
        {txtDefaultEditor, &Settings::defaultEditor},
    };
    // The order matters: cmbDebug_Click reads entry 0 as off and entry 1 as on.
    lists = {{cmbDebug, {"Debug OFF", "Debug ON"}}};
    tooltips = {
        {txtDblClickCommand, QString::fromUtf8(texts::kCommandTip)},
        {btnOpenFile, QStringLiteral("Click to select a particular file for the gauge to run or open when "
                                     "double-clicked.")},
        {txtOpenFile, QStringLiteral("Enter a particular file for the gauge to run or open when double-clicked.")},
        {cmbDebug, QStringLiteral("Choose to set debug mode.")},
        {btnDefaultEditor, QStringLiteral("Click to select the development project file in order to edit the program - "
                                          "You need to have access to the source!")},
    };
    explainsItself(&Settings::enableBalloonTooltips, QStringLiteral("Help on the Development Tab"),
                   QStringLiteral("This tab contains elements that will assist in debugging and developing this "
                                  "program further. "));
}

// Enables Save first, so this happens even when no entry is selected. Index -1 then returns early
// and leaves the editor controls as they were.
void DevelopmentPanel::cmbDebug_Click()
{
    const ErrorSite site{"cmbDebug_Click", "Form planetPrefs"};
    host.enableSave();
    const int entry = cmbDebug->ListIndex();
    if (entry != 0 && entry != 1) return;
    const bool debugging = entry == 1;
    // Entry 1 shows the path held in globals and entry 0 the example text. Either way the box's
    // present text is replaced, and its Change signal is raised by this as by typing.
    guarded(site, [&] { txtDefaultEditor->setText(debugging ? globals().defaultEditor : kEditorExample); });
    // The controls are switched one by one instead of through fraDefaultEditor, because disabling
    // a parent in Qt disables its children and would take the source code link with it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtDefaultEditor, lblDefaultEditor, btnDefaultEditor, lblDevelopmentNote})
        guarded(site, [&] { control->setEnabled(debugging); });
}

// Lets the user pick a file for the box, starting from the path already in it, and offers to
// create the file if it does not exist. An empty choice leaves the box untouched. The path is
// shown before the question is asked, so answering No still keeps it in the box. The procedure
// argument makes an error name the button's handler, not this shared function.
void chooseFileFor(TextBox& box, const char* procedure)
{
    const ErrorSite site{procedure, "Form planetPrefs"};
    std::string chosen;
    guarded(site, [&] { selectFileTarget(box.Text(), chosen); });
    if (chosen.empty()) return;
    guarded(site, [&] { box.setText(chosen); });
    // This return also protects the file: the open below uses trunc, which would empty one that
    // exists.
    if (fFExists(chosen)) return;
    guarded(site, [&] {
        const int answer = platform::messageBox("The file doesn't currently exist, do you want me to create the "
                                                "chosen file, "
                                                "   -  are you sure?",
                                                platform::MsgStyle::YesNo, kAppTitle);
        if (answer != platform::MsgResult::Yes) return;
        std::ofstream file(pathFromUtf8(chosen), std::ios::binary | std::ios::trunc);
        // A stream that fails to open does not throw by itself, so the failure is turned into an
        // error that guarded can deal with.
        if (!file) throw VbError::pathFileAccess();
    });
}

// WindowText is the role a label draws its text with. The colour is read from the application's
// palette at each call, so it follows the desktop's colours; the label's palette is changed as a
// copy and takes effect with setPalette.
void DevelopmentPanel::setLinkColour(QPalette::ColorRole systemColour)
{
    QPalette palette = lblGitHub->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(systemColour));
    lblGitHub->setPalette(palette);
}

void DevelopmentPanel::lblGitHub_dblClick()
{
    guarded({"lblGitHub_dblClick", "Form planetPrefs"}, [this] {
        confirmAndOpenLink("This option opens a browser window and take you straight to Github. Proceed?",
                           links::kSourceRepository, host.owner());
    });
}

void DevelopmentPanel::btnOpenFile_Click() { chooseFileFor(*txtOpenFile, "btnOpenFile_Click"); }

void DevelopmentPanel::btnDefaultEditor_Click() { chooseFileFor(*txtDefaultEditor, "btnDefaultEditor_Click"); }

} // namespace copperkin::prefs

#pragma once
// The eight panels of the preferences window, each owning its controls, the
// handlers that act on them, which setting each edits and the help they give.
#include "prefs/panels/panel.h"
#include "util/platformtexts.h"

#include <QPlainTextEdit>

namespace copperkin::prefs {

class GeneralPanel : public Panel {
    Q_OBJECT
public:
    GeneralPanel(QWidget* form, PanelHost& host);
    CheckBox* chkGenStartup;
    CheckBox* chkGaugeFunctions;
};

class ConfigPanel : public Panel {
    Q_OBJECT
public:
    ConfigPanel(QWidget* form, PanelHost& host);
    Slider* sliGaugeSize;
    ComboBox* cmbScrollWheelDirection;
    CheckBox* chkEnableTooltips;
    CheckBox* chkEnableBalloonTooltips;
    CheckBox* chkShowTaskbar;

    void sliGaugeSize_Change();
    void cmbScrollWheelDirection_Click();
    void chkShowTaskbar_Click();
    void chkEnableBalloonTooltips_Click();
};

class FontsPanel : public Panel {
    Q_OBJECT
public:
    FontsPanel(QWidget* form, PanelHost& host);
    TextBox* txtPrefsFont;
    TextBox* txtPrefsFontSize;
    TextBox* txtPrefsFontCurrentSize;
    QPushButton* btnPrefsFont;
    QLabel* lblFontLabel;
    QLabel* lblFontSizeLabel;
    QLabel* lblCurrentFontsTab;
    QLabel* lblFontNote;

    void btnPrefsFont_Click();
};

class SoundsPanel : public Panel {
    Q_OBJECT
public:
    SoundsPanel(QWidget* form, PanelHost& host);
    CheckBox* chkEnableSounds;
};

class PositionPanel : public Panel {
    Q_OBJECT
public:
    PositionPanel(QWidget* form, PanelHost& host);
    ComboBox* cmbAspectHidden;
    ComboBox* cmbWidgetPosition;
    ComboBox* cmbWidgetLandscape;
    TextBox* txtLandscapeHoffset;
    TextBox* txtLandscapeVoffset;
    ComboBox* cmbWidgetPortrait;
    TextBox* txtPortraitHoffset;
    TextBox* txtPortraitYoffset;
    CheckBox* chkPreventDragging;
    QLabel* lblAspectNote;

    void cmbAspectHidden_Click();
    void cmbWidgetPosition_Click();
    void chkPreventDragging_Click();
    // The tooltips of the current orientation's boxes name the coin's last sampled position.
    void showLastSampledPosition();
};

class DevelopmentPanel : public Panel {
    Q_OBJECT
public:
    DevelopmentPanel(QWidget* form, PanelHost& host);
    ComboBox* cmbDebug;
    TextBox* txtDblClickCommand;
    TextBox* txtOpenFile;
    QPushButton* btnOpenFile;
    Frame* fraDefaultEditor;
    QLabel* lblDefaultEditor; // "Default Editor :"
    TextBox* txtDefaultEditor;
    QPushButton* btnDefaultEditor;
    QLabel* lblDevelopmentNote; // the development-only note beside the editor box
    LinkLabel* lblGitHub;       // the source repository, opened on a double-click

    // What the editor box shows while debugging is off.
    static constexpr const char* kEditorExample = texts::kEditorExample;

    void cmbDebug_Click();
    void btnOpenFile_Click();
    void btnDefaultEditor_Click();
    void lblGitHub_dblClick();

private:
    // The link's text in a system colour: highlighted under the pointer, plain around it.
    void setLinkColour(QPalette::ColorRole systemColour);
};

class WindowPanel : public Panel {
    Q_OBJECT
public:
    WindowPanel(QWidget* form, PanelHost& host);
    ComboBox* cmbWindowLevel;
    Slider* sliOpacity;
    CheckBox* chkIgnoreMouse;
    Frame* fraHiding;
    CheckBox* chkWidgetHidden;
    ComboBox* cmbHidingTime;

    void sliOpacity_Change();
    void chkIgnoreMouse_Click();
    void chkWidgetHidden_Click();
};

class AboutPanel : public Panel {
    Q_OBJECT
public:
    AboutPanel(QWidget* form, PanelHost& host);
    QLabel* lblMajorVersion;
    QLabel* lblMinorVersion;
    QLabel* lblRevisionNum;
    QPlainTextEdit* txtAboutText;
    QFrame* fraScrollbarCover;
    QPushButton* btnAboutDebugInfo;
    QPushButton* btnFacebook;
    QPushButton* btnUpdate;
    QPushButton* btnDonate;

    void btnAboutDebugInfo_Click();
    void btnDonate_Click();
    void btnFacebook_Click();
    void btnUpdate_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Asks for a file for a "..." button's box, puts the choice into it, and offers to
// create a file that does not exist yet; errors are reported under procedure.
void chooseFileFor(TextBox& box, const char* procedure);

} // namespace copperkin::prefs

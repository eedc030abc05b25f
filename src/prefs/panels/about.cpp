/*
 * Builds the About page: a line with the version number, a scrolling read-only text and a row of
 * four buttons. The constructor puts its widgets straight on the panel's frame, as this panel asks
 * for no inner frame. A plain cover lies over the text's scroll bar; pointer events caught by
 * eventFilter take it away, and a move over the frame brings it back. The buttons lead to click
 * handlers that run their work through guarded, three of them passing host.owner() on to a menu
 * function.
 */
#include "prefs/panels/panels.h"

#include "core/version.h"
#include "shell/links.h"

#include <QEvent>
#include <QScrollBar>

namespace copperkin::prefs {

namespace {
constexpr int kTextLeft = 240;
constexpr int kTextTop = 1000;
constexpr int kTextWidth = 7755;
constexpr int kTextHeight = 6400;
constexpr int kButtonTop = 7650;
constexpr int kButtonWidth = 1700;
constexpr int kButtonHeight = 375;
} // namespace

AboutPanel::AboutPanel(QWidget* form, PanelHost& panelHost)
    : Panel(form, panelHost, QStringLiteral("About"), /*withInnerFrame=*/false)
{
    // The visible number is spread over five small labels, so the accessible name carries the
    // sentence and the whole number in one piece for a screen reader.
    addLabel(frame, QStringLiteral("Copperkin, a coin for your desktop.  Version"), kTextLeft, 400, 3300, 255)
        ->setAccessibleName(QStringLiteral("Copperkin, a coin for your desktop. Version %1.%2.%3")
                                .arg(version::kMajor)
                                .arg(version::kMinor)
                                .arg(version::kRevision));
    // Three numbers and two points, each as wide as a digit of the window's font.
    lblMajorVersion = addLabel(frame, QString(), 3540, 400, 240, 255, Qt::AlignRight | Qt::AlignTop);
    // From here each label starts where the one before it ends: 3540 + 240 = 3780, then 3840, 3945
    // and 4005. Widening one part means moving the ones to its right.
    addLabel(frame, QStringLiteral("."), 3780, 400, 60, 255);
    lblMinorVersion = addLabel(frame, QString(), 3840, 400, 105, 255);
    addLabel(frame, QStringLiteral("."), 3945, 400, 60, 255);
    lblRevisionNum = addLabel(frame, QString(), 4005, 400, 240, 255);
    addLabel(frame, QStringLiteral("Pictures, sounds and texts made for this program."), kTextLeft, 680, 7000, 255);

    txtAboutText = new QPlainTextEdit(frame);
    txtAboutText->setAccessibleName(QStringLiteral("About Copperkin"));
    txtAboutText->setReadOnly(true);
    txtAboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTwips(*txtAboutText, kTextLeft, kTextTop, kTextWidth, kTextHeight);
    // Qt delivers the mouse moves of a scroll area to its viewport, so a filter on the text box
    // itself would miss them.
    txtAboutText->viewport()->installEventFilter(this);
    // A right-click on the text opens the window's menu, not the text box's own.
    txtAboutText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtAboutText, &QPlainTextEdit::customContextMenuRequested, this, [this] { host.popupPrefsMenu(); });
    txtAboutText->verticalScrollBar()->installEventFilter(this);

    // Lies over the text box's scroll bar, which shows only while the pointer is on the text.
    fraScrollbarCover = new QFrame(frame);
    // Unfilled, the cover would let the scroll bar show through.
    fraScrollbarCover->setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a mouse button is held down.
    fraScrollbarCover->setMouseTracking(true);
    // The size hint is in pixels and the layout in twips, so it is converted before it enters the
    // sums below.
    const int barWidth = twipsX(txtAboutText->verticalScrollBar()->sizeHint().width());
    // Kept 30 twips inside the text box's edges to leave its border visible: the right edge falls
    // at 240 + 7755 - 30 = 7965, the top at 1030.
    placeTwips(*fraScrollbarCover, kTextLeft + kTextWidth - barWidth - 30, kTextTop + 30, barWidth, kTextHeight - 60);
    fraScrollbarCover->installEventFilter(this);

    // The step is 1700 + 240 = 1940, which puts the buttons at 240, 2180, 4120 and 6060; the last
    // ends at 7760, inside the text's right edge at 7995.
    const int step = kButtonWidth + 240;
    btnDonate = addButton(frame, QStringLiteral("&Donate"), kTextLeft, kButtonTop, kButtonWidth, kButtonHeight);
    btnUpdate = addButton(frame, QStringLiteral("&Update"), kTextLeft + step, kButtonTop, kButtonWidth, kButtonHeight);
    btnFacebook =
        addButton(frame, QStringLiteral("&Facebook"), kTextLeft + 2 * step, kButtonTop, kButtonWidth, kButtonHeight);
    btnAboutDebugInfo =
        addButton(frame, QStringLiteral("Debug &Info."), kTextLeft + 3 * step, kButtonTop, kButtonWidth, kButtonHeight);

    connect(btnAboutDebugInfo, &QPushButton::clicked, this, &AboutPanel::btnAboutDebugInfo_Click);
    connect(btnDonate, &QPushButton::clicked, this, &AboutPanel::btnDonate_Click);
    connect(btnFacebook, &QPushButton::clicked, this, &AboutPanel::btnFacebook_Click);
    connect(btnUpdate, &QPushButton::clicked, this, &AboutPanel::btnUpdate_Click);
    connect(frame, &Frame::MouseMove, fraScrollbarCover, &QWidget::show);
    // innerFrame is null on this panel, so the outer frame alone gets the menu.
    offersMenu(frame);

    tooltips = {
        {btnAboutDebugInfo, QStringLiteral("This gives access to the debugging tool")},
        {btnFacebook, QStringLiteral("This will link you to the our Copperkin program users Group.")},
        {btnUpdate, QStringLiteral("Here you can visit the update location where you can download new versions of the "
                                   "programs.")},
        {btnDonate, QStringLiteral("Buy me a Kofi! This button opens a browser window and connects to Kofi donation "
                                   "page")},
    };
    explainsItself(&Settings::enableTooltips, QStringLiteral("Help on the About Tab"),
                   QStringLiteral("The About tab tells you all about this program: who made it, with what, and how."));
}

// Hides the cover whichever of the three watched widgets (text viewport, scroll bar, cover) the
// pointer is on, so the bar beneath can be used. The event is not swallowed here: the base class
// decides, and hiding an already hidden cover does nothing.
bool AboutPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) fraScrollbarCover->hide();
    return Panel::eventFilter(watched, event);
}

void AboutPanel::btnAboutDebugInfo_Click()
{
    guarded({"btnAboutDebugInfo_Click", "Form planetPrefs"},
            [] { platform::messageBox("The debug mode is not yet enabled.", platform::MsgStyle::OkOnly, kAppTitle); });
}

void AboutPanel::btnDonate_Click()
{
    guarded({"btnDonate_Click", "Form planetPrefs"}, [this] { mnuCoffee_ClickEvent(host.owner()); });
}

void AboutPanel::btnFacebook_Click()
{
    guarded({"btnFacebook_Click", "Form planetPrefs"}, [this] { mnuFacebook_ClickEvent(host.owner()); });
}

void AboutPanel::btnUpdate_Click()
{
    guarded({"btnUpdate_Click", "Form planetPrefs"}, [this] { mnuLatest_ClickEvent(host.owner()); });
}

} // namespace copperkin::prefs

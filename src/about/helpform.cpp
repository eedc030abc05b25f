/*
 * Shows the help picture in a fixed-size dialog and hides it again on a click or a plain Escape.
 * Both ways end in picHelp_Click: the click arrives through an event filter on the label, the key
 * through the form's own handler. The words in the picture are also given to the label as
 * accessible text. showHelpFormCentred reads the screen measures from the global state, so they
 * must be filled before it runs.
 */
#include "about/helpform.h"

#include "about/picturetexts.h"
#include "core/paths.h"
#include "core/vberror.h"
#include "shell/sounds.h"
#include "state/globals.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QStringList>

namespace copperkin {
namespace {

// In twips; at 15 twips per pixel the client area comes to 680 by 517 pixels.
constexpr int kClientWidthTwips = 10200;
constexpr int kClientHeightTwips = 7755;

// The page's words as a screen reader reads them, in the order the eye takes them, then
// how it closes.
QString pageText()
{
    namespace text = picturetexts;
    QStringList lines{QString::fromUtf8(text::kHelpListHeading)};
    int number = 1;
    for (const char* item : text::kHelpList) lines << QStringLiteral("%1. %2").arg(number++).arg(QString::fromUtf8(item));
    for (const char* callout : {text::kHelpRefresh, text::kHelpWheel, text::kHelpMenu})
        lines << QString::fromUtf8(callout);
    for (const char* line : text::kHelpNote) lines << QString::fromUtf8(line);
    lines << QString::fromUtf8(text::kClosingSpoken);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

HelpForm& helpForm() { return toolkit::formInstance<HelpForm>().get(); }
bool helpFormLoaded() { return toolkit::formInstance<HelpForm>().loaded(); }
void unloadHelpForm() { toolkit::formInstance<HelpForm>().unload(); }

HelpForm::HelpForm()
{
    setWindowTitle(QStringLiteral("Copperkin One-Page Help"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const QSize client(kClientWidthTwips / twipsPerPixelX(), kClientHeightTwips / twipsPerPixelY());
    setFixedSize(client);
    picHelp = new QLabel(this);
    picHelp->setGeometry(0, 0, client.width(), client.height());
    picHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const std::string picture = resolvePath(programFolder(), "\\resources\\images\\help.png");
    picHelp->setPixmap(QPixmap(QString::fromStdString(picture)));
    picHelp->setCursor(Qt::PointingHandCursor);
    picHelp->setAccessibleName(windowTitle());
    picHelp->setAccessibleDescription(pageText());
    picHelp->installEventFilter(this);
}

bool HelpForm::eventFilter(QObject* watched, QEvent* event)
{
    // QLabel has no clicked signal, so the release of a mouse button over it counts as the click.
    // Returning true stops the event here.
    if (watched == picHelp && event->type() == QEvent::MouseButtonRelease) {
        picHelp_Click();
        return true;
    }
    return PlatformForm::eventFilter(watched, event);
}

void HelpForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        picHelp_Click();
    else
        PlatformForm::keyPressEvent(event);
}

void HelpForm::picHelp_Click()
{
    guarded({"picHelp_Click", "Form about"}, [this] {
        // Hiding keeps the form and its loaded picture for the next showing, until unloadHelpForm.
        hide();
        playWidgetSound("ting.wav");
    });
}

void showHelpFormCentred()
{
    // The sums are in twips: with a primary monitor 1920 pixels wide at the desktop's left edge
    // and 15 twips per pixel, 14400 - 5100 gives 9300 twips, which is pixel 620.
    HelpForm& form = helpForm();
    const GlobalState& g = globals();
    // Centred on the primary monitor, wherever it lies on the desktop.
    moveTwips(form, g.screenLeftPixels * twipsPerPixelX() + g.screenWidthTwips / 2 - widthTwips(form) / 2,
              g.screenTopPixels * twipsPerPixelY() + g.screenHeightTwips / 2 - heightTwips(form) / 2);
    form.show();
    // show() leaves a minimised window minimised, so that state is cleared separately.
    if (form.windowState() & Qt::WindowMinimized) form.setWindowState(Qt::WindowNoState);
    // Already open, perhaps behind other windows: brought to the front as well.
    form.raise();
    form.activateWindow();
}

} // namespace copperkin

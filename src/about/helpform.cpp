#include "about/helpform.h"

#include "core/paths.h"
#include "core/vberror.h"
#include "menu/shellactions.h"
#include "startup/globals.h"

#include <QEvent>
#include <QPixmap>

namespace copperkin {
namespace {

toolkit::FormInstance<HelpForm>& instance()
{
    static toolkit::FormInstance<HelpForm> form;
    return form;
}

constexpr int kClientWidthTwips = 10200;
constexpr int kClientHeightTwips = 7755;

int toPixels(int twips, std::int32_t twipsPerPixel) { return twipsPerPixel > 0 ? twips / twipsPerPixel : twips / 15; }

} // namespace

HelpForm& helpForm() { return instance().get(); }
bool helpFormLoaded() { return instance().loaded(); }
void unloadHelpForm() { instance().unload(); }

HelpForm::HelpForm()
{
    setWindowTitle(QStringLiteral("Copperkin One-Page Help"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const GlobalState& g = globals();
    const QSize client(toPixels(kClientWidthTwips, g.screenTwipsPerPixelX),
                       toPixels(kClientHeightTwips, g.screenTwipsPerPixelY));
    setFixedSize(client);
    picHelp = new QLabel(this);
    picHelp->setGeometry(0, 0, client.width(), client.height());
    picHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const std::string picture = resolvePath(programFolder(), "\\resources\\images\\help.png");
    picHelp->setPixmap(QPixmap(QString::fromStdString(picture)));
    picHelp->setCursor(Qt::PointingHandCursor);
    picHelp->installEventFilter(this);
}

bool HelpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picHelp && event->type() == QEvent::MouseButtonRelease) {
        picHelp_Click();
        return true;
    }
    return PlatformForm::eventFilter(watched, event);
}

void HelpForm::picHelp_Click()
{
    guarded({"picHelp_Click", "Form about"}, [this] {
        hide();
        playWidgetSound("ting.wav");
    });
}

void showHelpFormCentred()
{
    HelpForm& form = helpForm();
    const GlobalState& g = globals();
    const int twipsX = g.screenTwipsPerPixelX > 0 ? g.screenTwipsPerPixelX : 15;
    const int twipsY = g.screenTwipsPerPixelY > 0 ? g.screenTwipsPerPixelY : 15;
    const int topTwips = g.screenHeightTwips / 2 - form.frameGeometry().height() * twipsY / 2;
    const int leftTwips = g.screenWidthTwips / 2 - form.frameGeometry().width() * twipsX / 2;
    form.move(leftTwips / twipsX, topTwips / twipsY);
    form.show();
    if (form.windowState() & Qt::WindowMinimized) form.setWindowState(Qt::WindowNoState);
}

} // namespace copperkin

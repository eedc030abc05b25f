// Every text of the preferences window shows whole: at the design font, at the larger
// fonts the layout grows with, and when the window is larger than the screen and scrolls.
#include "prefs_fixture.h"

#include "prefs/controls.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <climits>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsTextFit = PrefsFixture;

QString described(const QWidget& control, const QString& text, QSize needed)
{
    return QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
        .arg(QString::fromLatin1(control.metaObject()->className()), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(control.width())
        .arg(control.height());
}

// Below its baseline a line keeps room that no letter reaches: a line may lose that much.
int unusedDescent(const QFontMetrics& metrics)
{
    const int inkBelowBaseline = metrics.tightBoundingRect(QStringLiteral("gjpqy,;")).bottom();
    return std::max(0, metrics.descent() - inkBelowBaseline - 1);
}

// What a control's text needs, and the room it has; empty sizes for a control without text.
std::pair<QSize, QSize> neededAndRoom(const QWidget& control)
{
    const QFontMetrics metrics(control.font());
    const QSize slack(0, unusedDescent(metrics));
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->pixmap().isNull()) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QSize text = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX), flags, label->text()).size();
        return {text - slack, room.size()};
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return {QSize(box->sizeHint().width(), metrics.height()) - slack, box->size()};
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return {metrics.size(Qt::TextShowMnemonic, button->text()) + QSize(margin, 0) - slack, button->size()};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return {metrics.size(Qt::TextShowMnemonic, frame->title()) - slack, frame->size()};
    return {};
}

QString shownText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    return {};
}

// The texts showing on the window's page that their room cuts, one line each.
std::string cutTexts(const PlanetPrefs& window)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || shownText(*control).isEmpty()) continue;
        const auto [needed, room] = neededAndRoom(*control);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << described(*control, shownText(*control), needed);
    }
    return cut.join(u'\n').toStdString();
}

QWidget& page(const PlanetPrefs& window) { return *window.findChild<QScrollArea*>()->widget(); }

TEST_F(PrefsTextFit, EveryTextOfEveryPanelShowsWholeAtEveryFontSize)
{
    for (const char* points : {"8", "11", "14", "20"}) {
        startWith({{"prefsFont", "times new roman"}, {"prefsFontSize", points}, {"lastSelectedTab", "general"}});
        PlanetPrefs& window = reopen();
        window.show();
        for (const prefs::Tab& tab : window.tabs) {
            window.picButtonMouseUpEvent(tab);
            EXPECT_EQ(cutTexts(window), "") << points << " pt, " << tab.value;
        }
    }
}

TEST_F(PrefsTextFit, LayoutGrowsWithTheFontUpToTheScreenThenScrolls)
{
    startWith({{"prefsFont", "times new roman"}, {"prefsFontSize", "8"}, {"lastSelectedTab", "about"}});
    PlanetPrefs& window = reopen();
    const QSize designed = window.size();
    EXPECT_EQ(page(window).size(), designed) << "the design font: the design layout, nothing to scroll";
    EXPECT_EQ(designed.width(), prefs::pixelsX(8910));

    // A larger font from the Font button: the page grows at once, the window with it as far as the screen lets.
    platform.fontDialogs->answers = {platform::FontChoiceResult{"times new roman", 400, false, false, 200, 0}};
    window.fonts->btnPrefsFont_Click();
    EXPECT_EQ(messages(), std::vector<std::string>());
    const QSize grown = page(window).size();
    EXPECT_GT(grown.width(), designed.width() * 2);
    EXPECT_LE(window.width(), platform.screens->screen.widthPixels);
    EXPECT_LT(window.height(), platform.screens->screen.heightPixels) << "the About panel at 20 pt is taller";
    EXPECT_LT(window.height(), grown.height());

    // Back to the design font: back to the design layout.
    platform.fontDialogs->answers = {platform::FontChoiceResult{"times new roman", 400, false, false, 80, 0}};
    window.fonts->btnPrefsFont_Click();
    EXPECT_EQ(window.size(), designed);
    EXPECT_EQ(page(window).size(), designed);
}

} // namespace

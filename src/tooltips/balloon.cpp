/*
 * Keeps a single balloon window for the program and remembers the control, text and title it was
 * made for. A repeated request with the same three leaves the living window alone; any other
 * deletes it, wraps the text and builds a new one.
 */
#include "tooltips/balloon.h"

#include "core/vberror.h"
#include "tooltips/balloonwindow.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace copperkin {

namespace {

constexpr int kNarrowestWrap = 40;
const QString kLineBreak = QStringLiteral("\r\n");

// The one balloon of the program and what it was made for.
struct Balloons {
    // Deleted here, never by a static destructor running after the application has ended.
    QPointer<BalloonWindow> window;
    QPointer<QWidget> lastParent; // a control deleted since never equals a new one
    QString lastText;
    QString lastTitle;
};

Balloons& balloons()
{
    static Balloons state;
    return state;
}

QString wrapLine(QString rest, int width)
{
    QString wrapped;
    while (rest.size() > width) {
        const qsizetype space = rest.lastIndexOf(u' ', width);
        // The search runs back from index width itself, so a space just after a full line counts:
        // with width 40, a space at index 40 leaves a line of 40 characters.
        if (space >= 0) {
            wrapped += rest.left(space) + kLineBreak;
            rest.remove(0, space + 1);
        } else {
            // No space to break at: a word of 100 characters at width 40 becomes 40, 40 and 20.
            wrapped += rest.left(width) + kLineBreak;
            rest.remove(0, width);
        }
    }
    return wrapped + rest;
}

} // namespace

void FormatTooltipText(QString& text, int& width)
{
    guarded({"FormatTooltipText", "Module modTooltips"}, [&] {
        if (width == 0) return;
        // width is a reference, so the caller sees the raised value too.
        width = std::max(width, kNarrowestWrap);
        // If the whole text fits, each of its lines does.
        if (text.size() <= width) return;
        QStringList lines = text.split(kLineBreak);
        for (QString& line : lines) line = wrapLine(line, width);
        text = lines.join(kLineBreak);
    });
}

void CreateToolTip(QWidget* parent, const QString& text, int icon, const QString& title, int textColour, int backColour,
                   bool centred, bool isBalloon, int wrapWidth, int initialDelay, int visibleTime)
{
    guarded({"CreateToolTip", "Module modTooltips"}, [&] {
        Balloons& state = balloons();
        // Only these three are compared; a new icon, colour or delay alone does not remake a
        // living balloon.
        if (state.window && title == state.lastTitle && text == state.lastText && parent == state.lastParent) return;
        if (!parent) throw VbError::objectNotSet();
        state.lastParent = parent;
        state.lastText = text;
        state.lastTitle = title;
        delete state.window;
        // Wrapping works on a copy, so lastText keeps the caller's wording and the comparison
        // above can match.
        QString wrapped = text;
        FormatTooltipText(wrapped, wrapWidth);
        state.window =
            new BalloonWindow(*parent, BalloonLook{wrapped, icon, title, textColour, backColour, centred, isBalloon},
                              initialDelay, visibleTime);
    });
}

void DestroyToolTip()
{
    // The remembered text stays, but the cleared window pointer makes the next CreateToolTip build
    // anew.
    guarded({"DestroyToolTip", "Form planetPrefs"}, [] { delete balloons().window; });
}

BalloonWindow* toolTipWindow() { return balloons().window; }

} // namespace copperkin

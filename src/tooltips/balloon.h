#pragma once
// Balloon help: a tooltip with an icon and a bold title, one at a time in the whole
// program. A control's mouse-move handler calls CreateToolTip on every move; the
// balloon is made again only when the control, the text or the title change, and
// shows itself once the pointer rests on the control.
#include <QString>

class QWidget;

namespace copperkin {

class BalloonWindow;

// The values every balloon of the program is made with.
namespace balloon {
inline constexpr int infoIcon = 1;
inline constexpr int systemColour = -1;
inline constexpr int wrapWidth = 50;
inline constexpr int initialDelayMs = 600;
inline constexpr int visibleMs = 7500;
} // namespace balloon

// parent: the control the balloon explains. text: lines separated by CR LF.
// icon: 1 the information icon, 0 none. title: bold, empty for none. Colours:
// 0x00BBGGRR, -1 the system's. centred: points at the middle of the control's
// lower edge, otherwise at the pointer. isBalloon: the balloon shape, otherwise a
// rectangle. wrapWidth: see FormatTooltipText. Delays in milliseconds.
void CreateToolTip(QWidget* parent, const QString& text, int icon, const QString& title, int textColour, int backColour,
                   bool centred, bool isBalloon, int wrapWidth, int initialDelay, int visibleTime);

// Wraps text in place so that no line is longer than width characters, breaking at
// the last space that fits (the space is dropped) or cutting a longer word. Lines
// are separated by CR LF. A width of 0 leaves the text alone; a width below 40 is
// raised to 40.
void FormatTooltipText(QString& text, int& width);

// Takes the balloon down and deletes it; the next CreateToolTip makes it again.
void DestroyToolTip();

// The balloon alive now, if any.
BalloonWindow* toolTipWindow();

} // namespace copperkin

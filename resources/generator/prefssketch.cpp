/*
 * Draws a mock preferences window from back to front: shadow, window and title bar, icon tabs, the
 * framed panel with its two rows, then the buttons. Positions are offsets from the frame's edges,
 * while text and controls keep fixed sizes, so a smaller frame crowds them instead of scaling
 * them. The helpers share the painter and leave their pen, brush and font set on it, so the order
 * of calls matters; only the whole sketch saves and restores the state.
 */
#include "prefssketch.h"

#include "fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor face{0xf0, 0xf0, 0xf0};
const QColor line{0x8a, 0x8a, 0x8a};
const QColor text{0x20, 0x20, 0x20};

// Sized in pixels, not points, so the text stays in proportion to the fixed offsets whatever the
// device's resolution.
QFont uiFont(int pixels, bool bold = false)
{
    QFont font(sansFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The caption takes the font already set on the painter, so the caller chooses it.
void button(QPainter& p, const QRectF& r, const QString& caption)
{
    p.setPen(line);
    p.setBrush(QColor(0xe4, 0xe4, 0xe4));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(text);
    p.drawText(r, Qt::AlignCenter, caption);
}

// One tab of the icon bar: a tinted tile with a simple sign on it, and its name below.
void tab(QPainter& p, const QRectF& tile, const QColor& tint, const QString& name, bool current)
{
    if (current) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xcc, 0xe4, 0xf7));
        // Drawn before the tile, and 13 units past its bottom, so that it also lies behind the
        // name, which ends 11 below.
        p.drawRect(tile.adjusted(-5, -3, 5, 13));
    }
    p.setPen(tint.darker(150));
    p.setBrush(tint);
    p.drawRoundedRect(tile, 4, 4);
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(tile.center(), tile.width() / 5, tile.width() / 5);
    p.setPen(text);
    p.setFont(uiFont(7));
    p.drawText(QRectF(tile.center().x() - 24, tile.bottom() + 1, 48, 10), Qt::AlignHCenter | Qt::AlignTop, name);
}

// A label, then a ticked check box with its caption.
void checkRow(QPainter& p, QPointF at, const QString& label, const QString& caption)
{
    p.setPen(text);
    // Text drawn at a point stands on its baseline, so 9 down puts the label beside the 10-unit
    // box.
    p.drawText(at + QPointF(0, 9), label);
    // A fixed distance from the row's start, not from the label's end, so the boxes of different
    // rows line up.
    const QPointF box = at + QPointF(86, 0);
    p.setPen(line);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box, QSizeF(10, 10)));
    p.setPen(QPen(text, 1.6));
    p.drawPolyline(QPolygonF({box + QPointF(2, 5), box + QPointF(4.5, 8), box + QPointF(8.5, 2)}));
    p.setPen(text);
    p.setFont(uiFont(8));
    p.drawText(box + QPointF(15, 9), caption);
    // The caption needed the smaller font; this puts back the size the next row's label expects.
    p.setFont(uiFont(9));
}

} // namespace

void paintPrefsSketch(QPainter& p, const QRectF& frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // A soft shadow under the window, as a screenshot pasted onto the sheet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10, 50));
    p.drawRect(frame.translated(4, 4));

    p.setPen(line);
    p.setBrush(face);
    p.drawRect(frame);
    const QRectF titleBar(frame.left(), frame.top(), frame.width(), 20);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawRect(titleBar);
    p.setPen(text);
    p.setFont(uiFont(10));
    p.drawText(titleBar.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Copperkin Preferences");
    p.drawText(titleBar.adjusted(0, 0, -8, 0), Qt::AlignVCenter | Qt::AlignRight, "x");

    const struct {
        const char* name;
        QColor tint;
    } tabs[] = {
        {"General", QColor(0x4f, 0x8f, 0xc7)},  {"Config.", QColor(0x6f, 0xa8, 0x5a)},
        {"Fonts", QColor(0xb8, 0x5a, 0x5a)},    {"Sounds", QColor(0x3f, 0xa8, 0xa0)},
        {"Position", QColor(0xc7, 0x8f, 0x3f)}, {"Develop", QColor(0x8a, 0x6f, 0xb8)},
        {"Window", QColor(0x7a, 0x7a, 0x7a)},   {"About", QColor(0xc0, 0x70, 0x42)},
    };
    // Eight equal columns between margins of 8: a frame 376 wide gives a step of 45, and each
    // 22-wide tile has 11.5 free on either side.
    const double step = (frame.width() - 16) / 8;
    for (int i = 0; i < 8; ++i) {
        const QRectF tile(frame.left() + 8 + i * step + (step - 22) / 2, frame.top() + 27, 22, 22);
        tab(p, tile, tabs[i].tint, tabs[i].name, i == 0);
    }

    const QRectF panel = frame.adjusted(8, 70, -8, -36);
    p.setPen(line);
    // Without this the panel would be filled with the tint left over from the last tab.
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
    p.setFont(uiFont(9, true));
    p.setPen(text);
    // Covers a stretch of the panel's top border so the title sits in a gap, as in a group box; it
    // has to come after the border.
    p.fillRect(QRectF(panel.left() + 8, panel.top() - 6, 48, 12), face);
    p.drawText(QRectF(panel.left() + 10, panel.top() - 7, 60, 14), Qt::AlignLeft | Qt::AlignVCenter, "General");

    p.setFont(uiFont(9));
    checkRow(p, QPointF(panel.left() + 12, panel.top() + 16), "Auto Start :", "Run this widget at Windows Startup *");
    checkRow(p, QPointF(panel.left() + 12, panel.top() + 42), "Stamp Functions :", "Double Click Enabled *");
    // This size also serves the three button captions below.
    p.setFont(uiFont(8));
    p.setPen(line.darker(130));
    p.drawText(QRectF(panel.left(), panel.bottom() - 22, panel.width(), 16), Qt::AlignCenter,
               "All controls marked with a * take effect immediately.");

    const double buttons = frame.bottom() - 28;
    button(p, QRectF(frame.left() + 10, buttons, 52, 20), "Help");
    button(p, QRectF(frame.right() - 124, buttons, 54, 20), "Save");
    // Ends 10 from the frame's right edge, the same margin as Help has on the left, and 6 after
    // Save.
    button(p, QRectF(frame.right() - 64, buttons, 54, 20), "Close");
    p.restore();
}

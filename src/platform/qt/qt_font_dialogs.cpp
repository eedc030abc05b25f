/*
 * Turns a font request into a QFont, opens Qt's own modal font dialog on it and translates the
 * choice back.
 */
#include "platform/qt/qt_seams.h"

#include <QFontDialog>

#include <cmath>

namespace copperkin::platform {

std::optional<FontChoiceResult> QtFontDialogs::chooseFont(const FontRequest& request)
{
    QFont initial(QString::fromStdString(request.faceName));
    // The sign is dropped, so -16 and 16 both open at 16 pixels; 0 keeps Qt's default size.
    if (request.height != 0) initial.setPixelSize(std::abs(request.height));
    if (request.weight > 0) initial.setWeight(QFont::Weight(std::clamp(request.weight, 1, 1000)));
    initial.setItalic(request.italic);
    initial.setUnderline(request.underline);

    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, initial, nullptr, QString(),
                                              QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    if (!confirmed) return std::nullopt;
    // A font set in pixels has no point size of its own: the screen's resolution gives it.
    const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : QFontInfo(chosen).pointSizeF();
    // Tenths are rounded to the nearest: 8.25 points gives 83. The request's colour comes back
    // unchanged, as the dialog offers none.
    return FontChoiceResult{chosen.family().toStdString(), chosen.weight(), chosen.italic(), chosen.underline(),
                            int(std::lround(points * 10)), request.colour};
}

} // namespace copperkin::platform

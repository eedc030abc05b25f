#include "platform/qt/qt_seams.h"

#include <QUrl>

namespace copperkin::platform {

void QtSounds::play(const std::string& path)
{
    // A fresh effect per sound: stopping and reusing one would wait for its reload.
    if (effect_) effect_->stop();
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    effect_->play();
}

} // namespace copperkin::platform

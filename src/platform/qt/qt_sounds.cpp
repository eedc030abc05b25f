#include "platform/qt/qt_seams.h"

#include <QFile>
#include <QUrl>
#include <QtEndian>

namespace copperkin::platform {
namespace {

// True for a RIFF/WAVE file whose format chunk is there and whose data chunk is
// all there. Qt's sample loader waits for ever for the rest of anything else, and
// while it waits every sound effect that lets go of its sample waits with it.
bool isCompleteWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    const qint64 size = file.size();
    bool haveFormat = false;
    for (qint64 at = 12; at + 8 <= size;) {
        file.seek(at);
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return false;
        const qint64 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) haveFormat = true;
        if (chunk.startsWith("data")) return haveFormat && at + 8 + length <= size;
        at += 8 + length + (length & 1);
    }
    return false;
}

} // namespace

void QtSounds::play(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    if (!isCompleteWav(file)) return;
    if (playing_) playing_->stop();
    // One effect per file for the whole run: replacing or deleting an effect waits
    // for the sample loader, which may still be busy with another sound.
    std::unique_ptr<QSoundEffect>& effect = effects_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
    }
    playing_ = effect.get();
    playing_->play();
}

} // namespace copperkin::platform

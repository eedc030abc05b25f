#include "platform/qt/qt_seams.h"

#include "platform/qt/sound_module.h"

#include <QDebug>
#include <QFile>
#include <QLibrary>
#include <QtEndian>

#include <utility>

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

QtSounds::QtSounds(QString modulePath) : modulePath_(std::move(modulePath)) {}

QtSounds::~QtSounds() = default;

Sounds* QtSounds::player()
{
    if (player_ || moduleTried_) return player_.get();
    moduleTried_ = true;
    QLibrary module(modulePath_);
    const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve(kMakeSoundPlayer));
    if (!make) {
        // An incomplete installation: the coin goes on without sound, and says why once.
        qWarning().noquote() << "Sounds are off:" << module.errorString();
        return nullptr;
    }
    // The module stays loaded for the rest of the run (QLibrary does not unload it
    // when this handle goes): the player's code lives there.
    player_.reset(make());
    return player_.get();
}

void QtSounds::play(const std::string& path)
{
    if (!isCompleteWav(QString::fromStdString(path))) return;
    if (Sounds* sounds = player()) sounds->play(path);
}

} // namespace copperkin::platform

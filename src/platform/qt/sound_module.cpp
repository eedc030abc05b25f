#include "platform/qt/sound_module.h"

#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace copperkin::platform {
namespace {

class EffectPlayer : public Sounds {
public:
    void play(const std::string& path) override
    {
        if (playing_) playing_->stop();
        // One effect per file for the whole run: replacing or deleting an effect waits
        // for the sample loader, which may still be busy with another sound.
        std::unique_ptr<QSoundEffect>& effect = effects_[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        }
        playing_ = effect.get();
        playing_->play();
    }

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace
} // namespace copperkin::platform

extern "C" Q_DECL_EXPORT copperkin::platform::Sounds* copperkin_make_sound_player()
{
    return new copperkin::platform::EffectPlayer;
}

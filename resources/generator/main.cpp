// Writes every picture and sound the program ships into the folder given as the only
// argument, laid out as the program expects them beside its executable.

#include "fonts.h"
#include "pictures.h"
#include "sounds.h"
#include "tabicons.h"
#include "wavfile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Written in the format the file name's suffix names; quality applies to JPEG.
bool writePicture(const QImage& image, const QString& path, int quality = -1)
{
    if (image.save(path, nullptr, quality)) return true;
    std::fprintf(stderr, "copperkin-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

// "<prefix>-icon-<scheme>-<size>.jpg" for every size, and "-600-clicked.jpg" pressed.
bool writeTabIcons(const QString& folder)
{
    constexpr int quality = 92; // no ringing visible round the copper edges
    for (const TabIcon& icon : tabIcons()) {
        for (const auto& [scheme, background] : {std::pair{"dark", darkPanel}, {"light", lightPanel}}) {
            const QString stem = folder + '/' + icon.prefix + "-icon-" + scheme + '-';
            for (const int size : tabIconSizes) {
                const QImage normal = icon.draw(tabIconPixels(size), background, false);
                if (!writePicture(normal, stem + QString::number(size) + ".jpg", quality)) return false;
            }
            const QImage pressed = icon.draw(tabIconPixels(tabIconSizes[0]), background, true);
            if (!writePicture(pressed, stem + QString::number(tabIconSizes[0]) + "-clicked.jpg", quality)) return false;
        }
    }
    return true;
}

bool writeSounds(const QString& folder)
{
    const std::pair<const char*, Sound (*)()> sounds[] = {
        {"till.wav", tillSound},
        {"lock.wav", lockSound},
        {"ting.wav", tingSound},
    };
    for (const auto& [name, make] : sounds) {
        const QString path = folder + '/' + name;
        if (!writeWav(make(), path)) {
            std::fprintf(stderr, "copperkin-artwork: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: copperkin-artwork OUTPUT-FOLDER\n");
        return 2;
    }
    if (!haveFonts()) return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString images = out.filePath("resources/images");
    const QString sounds = out.filePath("resources/sounds");
    if (!QDir().mkpath(images) || !QDir().mkpath(sounds)) {
        std::fprintf(stderr, "copperkin-artwork: cannot create folders in %s\n", argv[1]);
        return 1;
    }

    const bool ok = writePicture(coinPicture(), images + "/Copperkin.png") &&
                    writePicture(aboutPicture(), images + "/about.png") &&
                    writePicture(helpPicture(), images + "/help.png") && writeTabIcons(images) && writeSounds(sounds);
    return ok ? 0 : 1;
}

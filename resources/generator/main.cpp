// Writes every picture and sound the program ships into the folder given as the only
// argument, laid out as the program expects them beside its executable.

#include "pictures.h"
#include "sounds.h"
#include "wavfile.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool writePicture(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "copperkin-artwork: cannot write %s\n", qPrintable(path));
    return false;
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

// The lettering is laid out for DejaVu; a substitute font would overflow its boxes.
bool haveFonts()
{
    const QStringList families = QFontDatabase::families();
    if (families.contains("DejaVu Serif") && families.contains("DejaVu Sans")) return true;
    std::fprintf(stderr, "copperkin-artwork: the DejaVu fonts are missing (Debian: fonts-dejavu-extra)\n");
    return false;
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
                    writePicture(helpPicture(), images + "/help.png") && writeSounds(sounds);
    return ok ? 0 : 1;
}

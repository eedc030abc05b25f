// Writes every picture and sound the program ships into the folder given as the only
// argument, laid out as the program expects them beside its executable; with --icon, the
// program's icon file for Windows instead, and with --desktop-icons FOLDER NAME, the
// icon Linux desktops show, in the hicolor theme's folders.

#include "desktopicons.h"
#include "fonts.h"
#include "icofile.h"
#include "pictures.h"
#include "sounds.h"
#include "tabicons.h"
#include "wavfile.h"

#include <QByteArrayView>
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

// The coin at the sizes Windows shows a program's icon in (lists, menus, Explorer's views).
bool writeProgramIcon(const QString& path)
{
    const QImage coin = coinPicture();
    std::vector<QImage> sizes;
    for (const int side : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256})
        sizes.push_back(coin.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (writeIco(sizes, path)) return true;
    std::fprintf(stderr, "copperkin-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const bool icon = argc == 3 && QByteArrayView(argv[1]) == "--icon";
    const bool desktopIcons = argc == 4 && QByteArrayView(argv[1]) == "--desktop-icons";
    if (argc != 2 && !icon && !desktopIcons) {
        std::fprintf(stderr, "usage: copperkin-artwork OUTPUT-FOLDER\n       copperkin-artwork --icon FILE.ico\n"
                             "       copperkin-artwork --desktop-icons FOLDER NAME\n");
        return 2;
    }
    if (!haveFonts()) return 1;
    if (icon) return writeProgramIcon(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (desktopIcons)
        return writeDesktopIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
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

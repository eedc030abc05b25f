// Scaled copies kept on disk: read back pixel for pixel at the size they were made,
// and never for a changed picture, another size or a damaged file.
#include "support/temp_home.h"
#include "toolkit/copycache.h"
#include "toolkit/imagelist.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

#include <filesystem>

namespace copperkin::toolkit {
namespace {

using testing::TempHome;

constexpr QSize kDrawn(37, 37);

class CopyCache : public ::testing::Test {
protected:
    // A round picture with soft edges, so scaling and premultiplying both matter.
    static QImage picture(QColor colour)
    {
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(QPen(QColor(0, 0, 0, 90), 7));
        painter.drawEllipse(QRectF(4.5, 4.5, 111, 111));
        return image;
    }
    // The copy a decode gives.
    QImage decoded(const QSize& size) const
    {
        return QImage(path)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    static QImage drawn(const QString& file, const QSize& size)
    {
        ImageList list; // each list stands for a new run
        list.add(QStringLiteral("coin"), file);
        const QImage image = list.scaled(QStringLiteral("coin"), size);
        list.keepDrawnCopiesOnDisk(); // as its timer would a second later
        return image;
    }
    // The picture file as it is now; with no file, a stamp no copy matches.
    PictureStamp stamp() const
    {
        PictureStamp none;
        none.path = path;
        return stampPicture(path).value_or(none);
    }
    QString keptFile() const
    {
        const QStringList files = QDir(cachedCopyFolder()).entryList(QDir::Files);
        return files.size() == 1 ? cachedCopyFolder() + QLatin1Char('/') + files.front() : QString();
    }
    // Puts other bytes of the same length in the picture's file, keeping its time of change.
    void damagePictureKeepingItsLengthAndTime() const
    {
        const auto changed = std::filesystem::last_write_time(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(file.size(), 'x'));
        file.close();
        std::filesystem::last_write_time(path.toStdString(), changed);
    }

    TempHome home;
    const QString path = QString::fromStdString(home.path()) + QStringLiteral("/coin.png");
};

TEST_F(CopyCache, TheNextRunAtTheSameSizeReadsTheKeptCopyPixelForPixel)
{
    ASSERT_TRUE(picture(QColor(184, 115, 51)).save(path));
    const QImage first = drawn(path, kDrawn);
    EXPECT_EQ(first, decoded(kDrawn));
    ASSERT_FALSE(keptFile().isEmpty());

    // A run that reads the kept copy leaves it as it is.
    const auto written = std::filesystem::last_write_time(keptFile().toStdString());
    std::filesystem::last_write_time(keptFile().toStdString(), written - std::chrono::seconds(5));
    EXPECT_EQ(drawn(path, kDrawn), first);
    EXPECT_EQ(std::filesystem::last_write_time(keptFile().toStdString()), written - std::chrono::seconds(5));

    // Only the kept copy can give the picture now: its file no longer decodes.
    damagePictureKeepingItsLengthAndTime();
    ImageList list;
    list.add(QStringLiteral("coin"), path);
    EXPECT_EQ(list.size(QStringLiteral("coin")), QSize(120, 120)) << "the picture's own size comes with the copy";
    EXPECT_EQ(list.scaled(QStringLiteral("coin"), kDrawn), first);
    EXPECT_TRUE(list.scaled(QStringLiteral("coin"), QSize(40, 40)).isNull()) << "another size decodes the file";
}

TEST_F(CopyCache, TheCopyKeptIsTheOneDrawnLastEvenWhenItWasStillHeld)
{
    ASSERT_TRUE(picture(QColor(184, 115, 51)).save(path));
    ImageList list;
    list.add(QStringLiteral("coin"), path);
    list.scaled(QStringLiteral("coin"), kDrawn);
    list.scaled(QStringLiteral("coin"), QSize(40, 40)); // a wheel notch up
    EXPECT_FALSE(readCachedCopy(stamp(), QSize(40, 40))) << "nothing written while the size may still change";
    list.keepDrawnCopiesOnDisk();
    ASSERT_TRUE(readCachedCopy(stamp(), QSize(40, 40)));
    list.scaled(QStringLiteral("coin"), kDrawn); // and back down, from memory
    QTest::qWait(1500);                          // the size holds
    const std::optional<CachedCopy> kept = readCachedCopy(stamp(), kDrawn);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->image, decoded(kDrawn));
}

TEST_F(CopyCache, APictureChangedWhileItsCopyAwaitsTheDiskIsNotGivenThatCopy)
{
    ASSERT_TRUE(picture(QColor(184, 115, 51)).save(path));
    ImageList list;
    list.add(QStringLiteral("coin"), path);
    list.scaled(QStringLiteral("coin"), kDrawn);
    const auto changed = std::filesystem::last_write_time(path.toStdString());
    ASSERT_TRUE(picture(QColor(40, 90, 200)).save(path));
    std::filesystem::last_write_time(path.toStdString(), changed + std::chrono::seconds(1));
    list.keepDrawnCopiesOnDisk(); // the old picture's copy, written after the change

    EXPECT_FALSE(readCachedCopy(stamp(), kDrawn));
    EXPECT_EQ(drawn(path, kDrawn), decoded(kDrawn));
}

TEST_F(CopyCache, AChangedPictureIsDecodedAgainAndReplacesTheKeptCopy)
{
    ASSERT_TRUE(picture(QColor(184, 115, 51)).save(path));
    drawn(path, kDrawn);
    const auto changed = std::filesystem::last_write_time(path.toStdString());
    ASSERT_TRUE(picture(QColor(40, 90, 200)).save(path));
    std::filesystem::last_write_time(path.toStdString(), changed + std::chrono::seconds(1));

    EXPECT_EQ(drawn(path, kDrawn), decoded(kDrawn));
    const std::optional<CachedCopy> kept = readCachedCopy(stamp(), kDrawn);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->image, decoded(kDrawn));
    EXPECT_EQ(QDir(cachedCopyFolder()).entryList(QDir::Files).size(), 1) << "one copy per picture";
}

TEST_F(CopyCache, ADamagedKeptCopyIsIgnoredAndMadeAgain)
{
    ASSERT_TRUE(picture(QColor(184, 115, 51)).save(path));
    drawn(path, kDrawn);
    QFile kept(keptFile());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray whole = kept.readAll();
    kept.close();

    const struct {
        const char* name;
        QByteArray bytes;
    } damages[] = {
        {"cut short", whole.left(whole.size() - 100)},
        {"one byte too many", whole + 'x'},
        {"a pixel changed", whole.left(whole.size() - 1) + char(whole.back() ^ 1)},
        {"not a copy at all", QByteArray(whole.size(), 'x')},
        {"empty", QByteArray()},
    };
    for (const auto& damage : damages) {
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(damage.bytes);
        kept.close();
        EXPECT_FALSE(readCachedCopy(stamp(), kDrawn)) << damage.name;
        EXPECT_EQ(drawn(path, kDrawn), decoded(kDrawn)) << damage.name;
        EXPECT_TRUE(readCachedCopy(stamp(), kDrawn)) << damage.name << ": made again";
    }
}

TEST_F(CopyCache, AMissingPictureOrAnUnwritableFolderOnlyCostsTheDecode)
{
    EXPECT_TRUE(drawn(path, kDrawn).isNull()) << "no picture, nothing drawn, nothing kept";
    EXPECT_TRUE(keptFile().isEmpty());

    ASSERT_TRUE(picture(QColor(184, 115, 51)).save(path));
    QDir().mkpath(QFileInfo(cachedCopyFolder()).path());
    QFile blocker(cachedCopyFolder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(drawn(path, kDrawn), decoded(kDrawn));
    EXPECT_FALSE(readCachedCopy(stamp(), kDrawn));

    // A kept copy of a picture since removed is not drawn.
    ASSERT_TRUE(blocker.remove());
    drawn(path, kDrawn);
    ASSERT_TRUE(readCachedCopy(stamp(), kDrawn));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(drawn(path, kDrawn).isNull());
}

} // namespace
} // namespace copperkin::toolkit

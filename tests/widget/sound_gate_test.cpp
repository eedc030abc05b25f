// Sounds play only when enableSounds is exactly "1" and the file is there, and
// playing never waits.
#include "coin_fixture.h"

#include "coin/cwplanet.h"
#include "menu/menuform.h"
#include "platform/qt/qt_seams.h"
#include "shell/sounds.h"
#include "state/globals.h"

#include <QApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>

using namespace copperkin;
using copperkin::testing::CoinFixture;
using copperkin::testing::TempHome;

namespace {

using SoundGate = CoinFixture;

TEST_F(SoundGate, OnlyExactlyOnePlays)
{
    for (const auto& [enableSounds, plays] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"true", false}, {"0", false}, {"", false}, {" 1", false}}) {
        startWith({{"enableSounds", enableSounds}});
        // An empty value takes the default at start-up; the gate reads what is in force now.
        setSettings({{"enableSounds", enableSounds}});
        platform.sounds->played.clear();
        playWidgetSound("lock.wav");
        const std::vector<std::string> expected{std::string(COPPERKIN_PROGRAM_DIR) + "/resources/sounds/lock.wav"};
        EXPECT_EQ(platform.sounds->played, plays ? expected : std::vector<std::string>{}) << '"' << enableSounds << '"';
        stop();
    }
}

TEST_F(SoundGate, MissingSoundFileIsSilentAndTheCommandStillWorks)
{
    // A program folder with every sound but the lock's.
    const std::string folder = home.path() + "/program";
    std::filesystem::create_directories(folder + "/resources/sounds");
    for (const char* kept : {"till.wav", "ting.wav"})
        std::filesystem::copy_file(std::string(COPPERKIN_PROGRAM_DIR) + "/resources/sounds/" + kept,
                                   folder + "/resources/sounds/" + kept);
    startWith({{"enableSounds", "1"}, {"preventDragging", "0"}});
    setProgramFolder(folder);

    menuForm().mnuLockWidget->trigger();
    EXPECT_TRUE(planet().Locked());
    EXPECT_EQ(fileSetting("preventDragging"), "1");
    EXPECT_TRUE(platform.sounds->played.empty());

    menuForm().mnuTurnFunctionsOn->trigger();
    EXPECT_EQ(platform.sounds->played, std::vector<std::string>{folder + "/resources/sounds/ting.wav"});
}

// Lets Qt's sample loader, which works in a thread of its own, get on with it.
void letTheLoaderWork()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// With no audio device a started sound reports itself playing for ever, and a file
// that is not a complete WAV never finishes loading. Neither may hold anything up:
// not the next sound, not a sound cutting another off, not the player going away.
// A held-up call waits for ever or for seconds; a free one takes milliseconds.
TEST(QtSounds, NeitherAStuckFileNorAMissingDeviceHoldsAnythingUp)
{
    constexpr qint64 kLongMs = 500;
    const std::string sounds = std::string(COPPERKIN_PROGRAM_DIR) + "/resources/sounds/";
    const TempHome home;
    const std::string text = home.path() + "/text.wav", truncated = home.path() + "/truncated.wav";
    TempHome::write(text, "plain text, not a RIFF file");
    TempHome::write(truncated, TempHome::read(sounds + "ting.wav").substr(0, 200));

    auto player = std::make_unique<platform::QtSounds>(QStringLiteral(COPPERKIN_PROGRAM_DIR "/copperkin-sound"));
    QElapsedTimer took;
    for (const std::string& path :
         std::vector<std::string>{sounds + "till.wav", text, truncated, home.path() + "/missing.wav",
                                  sounds + "ting.wav", sounds + "lock.wav", sounds + "lock.wav", sounds + "till.wav"}) {
        took.start();
        player->play(path); // cuts the sound before off
        EXPECT_LT(took.elapsed(), kLongMs) << "playing " << path;
        letTheLoaderWork();
    }
    took.start();
    player.reset(); // lets go of every sound
    EXPECT_LT(took.elapsed(), kLongMs) << "the player going away";
}

std::vector<QString> warnings;
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) warnings.push_back(message);
}

// An installation without the player module plays nothing, says so once, and holds nothing up.
TEST(QtSounds, WithoutItsModuleSaysSoOnce)
{
    const std::string ting = std::string(COPPERKIN_PROGRAM_DIR) + "/resources/sounds/ting.wav";
    platform::QtSounds player(QStringLiteral(COPPERKIN_PROGRAM_DIR "/no-such-module"));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    player.play(ting);
    player.play(ting);
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings.front().startsWith(QStringLiteral("Sounds are off:"))) << warnings.front().toStdString();
}

} // namespace

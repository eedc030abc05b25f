// A copy of the program killed (kill -9) at random moments while it writes the
// settings file: every file left behind is the old or the new one whole, with every
// key, and the temporary files of interrupted writes go at the next start.
// COPPERKIN_KILL_ROUNDS sets the number of kills (a longer run by hand).
#include "core/paths.h"
#include "core/sharedfile.h"
#include "settings/inifile.h"

#include "support/temp_home.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace copperkin;
using copperkin::testing::TempHome;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Software\\Copperkin";
constexpr int kDefaultRounds = 2000;

int rounds()
{
    const char* text = std::getenv("COPPERKIN_KILL_ROUNDS");
    return text ? std::atoi(text) : kDefaultRounds;
}

// The file at a given count: forty keys with long values around the counter, so a
// write takes long enough for kills to land inside it.
std::string fileAt(long count)
{
    std::string content = std::string("[") + kSection + "]\r\n";
    for (int k = 0; k < 40; ++k) {
        content += "key" + std::to_string(k) + "=" + std::string(200, static_cast<char>('a' + k % 26)) + "\r\n";
        if (k == 20) content += "count=" + std::to_string(count) + "\r\n";
    }
    return content;
}

// The writing copy: cleans up as the program does at start, then counts up for ever.
[[noreturn]] void writeUntilKilled(const std::string& file)
{
    startSharedFile(file);
    for (;;) {
        const long count = std::atol(ini::readFileValue(file, kSection, "count").c_str());
        ini::writeFileValue(file, kSection, "count", std::to_string(count + 1));
    }
}

int temporaryFiles(const std::string& folder)
{
    int found = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        found += entry.path().filename().string().starts_with("settings.ini.tmp");
    return found;
}

// Read without the lock, which a reader polling this often would keep from the writer.
long countIn(const std::string& file)
{
    std::string content;
    readWholeFile(file, content);
    return std::atol(ini::readValue(content, kSection, "count").c_str());
}

// How long a freshly started writer takes to finish a few writes (start-up included).
std::chrono::microseconds timeToWrite(const std::string& file, int writes)
{
    const long before = countIn(file);
    const auto start = std::chrono::steady_clock::now();
    const pid_t writer = fork();
    if (writer == 0) writeUntilKilled(file);
    while (countIn(file) < before + writes) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
}

} // namespace

TEST(InterruptedWrite, EveryFileLeftByAKilledWriterIsWholeAndItsTemporariesGo)
{
    TempHome home;
    const std::string folder = home.path() + "/Copperkin", file = folder + "/settings.ini";
    TempHome::write(file, fileAt(0));
    // Kills spread from the writer's start to the end of its second write.
    std::vector<std::chrono::microseconds> samples;
    for (int i = 0; i < 5; ++i) samples.push_back(timeToWrite(file, 2));
    std::sort(samples.begin(), samples.end());
    const auto window = samples[samples.size() / 2];
    startSharedFile(file);
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delay(0, window.count());

    long lastCount = countIn(file);
    int killedMidWrite = 0, advanced = 0;
    const int total = rounds();
    for (int round = 0; round < total; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) writeUntilKilled(file);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        std::string content;
        ASSERT_TRUE(readWholeFile(file, content)) << "round " << round;
        const long count = std::atol(ini::readValue(content, kSection, "count").c_str());
        ASSERT_EQ(content, fileAt(count)) << "torn file after round " << round;
        ASSERT_GE(count, lastCount) << "an earlier file came back in round " << round;
        advanced += count > lastCount;
        lastCount = count;
        killedMidWrite += temporaryFiles(folder) > 0;
    }
    std::cout << total << " kills: " << killedMidWrite << " in the middle of a write, " << advanced
              << " after at least one whole write; count " << lastCount << "\n";
    EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write; the test proved nothing";
    EXPECT_GT(advanced, 0);

    startSharedFile(file);
    EXPECT_EQ(temporaryFiles(folder), 0);
}

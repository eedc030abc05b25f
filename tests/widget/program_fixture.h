#pragma once
// The whole program started the way it starts for real, but inside a test: a
// temporary home, the platform seams answered by test doubles, the message loop
// marked as running so the start-up sequence returns instead of entering it.
#include "support/fake_platform.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <string>

namespace copperkin::testing {

class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    // Writes the settings file before the start.
    void givenSettings(const std::string& content);
    // Runs the start-up sequence with the given command-line text.
    void start(const std::string& arguments = "");
    // Takes everything down again, as a reload does, and deletes what was unloaded.
    void stop();
    // Lets Qt deliver posted events and delete what was unloaded.
    static void settle();

    std::string settingsText() const { return TempHome::read(home.settingsFile()); }

public:
    TempHome home;
    FakePlatform platform;
    int processEnds = 0;
};

} // namespace copperkin::testing

// Opening things on this desktop: xdg-open's exit status is the outcome, told from
// the event loop once the opener has finished. A script stands in for xdg-open.
#include "platform/qt/qt_seams.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace copperkin;
using copperkin::testing::TempHome;

namespace {

// Runs the real shell against a script named xdg-open in a temporary folder placed first on the
// PATH, so the script is found before an installed opener. The old PATH is put back when the test
// ends.
class DesktopShell : public ::testing::Test {
protected:
    DesktopShell() : oldPath_(qgetenv("PATH"))
    {
        // The old PATH stays behind the folder because the script itself needs dirname from it.
        qputenv("PATH", QByteArray::fromStdString(home.path()) + ':' + oldPath_);
    }
    ~DesktopShell() override { qputenv("PATH", oldPath_); }

    // An opener that notes what it was given and ends with the status.
    void openerEndingWith(int status)
    {
        const std::string opener = home.path() + "/xdg-open";
        // The script writes its first argument, with no line break added, to a file beside itself,
        // so the text read back can be compared exactly.
        TempHome::write(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\nexit " +
                                    std::to_string(status) + "\n");
        // Without the owner's execute permission the script could not be run.
        QFile::setPermissions(QString::fromStdString(opener), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::string opened() const { return TempHome::read(home.path() + "/opened"); }

    // Opens the target; nullopt when no outcome came within five seconds.
    std::optional<int> open(const std::string& target)
    {
        std::optional<int> outcome;
        shell.execute({0, "open", target, "", "", 1}, [&outcome](int result) { outcome = result; });
        // Taken before any events are processed, so it is true only if the callback ran inside
        // execute.
        answeredAtOnce = outcome.has_value();
        QElapsedTimer waited;
        waited.start();
        while (!outcome && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return outcome;
    }

    TempHome home;
    platform::QtShell shell;
    bool answeredAtOnce = false;

private:
    QByteArray oldPath_;
};

TEST_F(DesktopShell, OpenersExitStatusIsTheOutcome)
{
    const struct {
        int status;
        bool succeeds;
    } cases[] = {{0, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        openerEndingWith(c.status);
        const std::optional<int> outcome = open(home.path());
        ASSERT_TRUE(outcome) << c.status;
        // Outcomes above 32 mean success, as with ShellExecute on Windows.
        EXPECT_EQ(*outcome > 32, c.succeeds) << c.status;
        EXPECT_FALSE(answeredAtOnce) << "the event loop runs while the opener does";
        EXPECT_EQ(opened(), home.path()) << c.status;
    }
}

TEST_F(DesktopShell, AddressesGoToTheOpenerAsTheyAre)
{
    openerEndingWith(0);
    // No answer in time counts as 0 and fails the check; the checks for failure use 99 for the
    // same reason.
    EXPECT_GT(open("https://copperkin.example.org/source").value_or(0), 32);
    EXPECT_EQ(opened(), "https://copperkin.example.org/source");
}

TEST_F(DesktopShell, MissingFileOrOpenerFails)
{
    openerEndingWith(0);
    EXPECT_LE(open(home.path() + "/no such file").value_or(99), 32);
    EXPECT_EQ(opened(), "") << "the opener is not asked";

    QFile::remove(QString::fromStdString(home.path() + "/xdg-open"));
    // The folder now stands alone on the PATH, so an opener installed on the machine cannot be
    // found either.
    qputenv("PATH", QByteArray::fromStdString(home.path()));
    EXPECT_LE(open(home.path()).value_or(99), 32) << "no opener on the PATH";
}

} // namespace

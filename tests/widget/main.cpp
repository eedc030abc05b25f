// One application object for every widget test, on the offscreen platform, and the whole
// run in a temporary home, so nothing the program does later (a timer that fires after
// a test's own home is gone) can reach the user's folders.
#include "startup/application.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    const copperkin::testing::TempHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    copperkin::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

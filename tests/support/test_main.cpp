// The main of every test program: the whole run lives in a temporary home, so no test,
// nor anything left running after one, can reach the user's own folders.
#include "support/temp_home.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    const copperkin::testing::TempHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

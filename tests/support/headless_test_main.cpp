// main() of every headless test program: the user's folders are temporary
// ones of the run (test_home.h) before any test runs.
#include <gtest/gtest.h>

#include "tests/support/test_home.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const CTestUserFolders folders("headless");
    return RUN_ALL_TESTS();
}

/*
 * As superuser returns the rerun's status; otherwise runs the tests here.
 */
#include "OrdinaryUser.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (const std::optional<int> status = rerunAsOrdinaryUser(argv))
        return *status;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Registers FastVerifiers during static initialisation, before the tests run; googletest then owns
 * it.
 */
#include "gridtesting.h"

namespace {
[[maybe_unused]] testing::Environment *const fastVerifiers =
    testing::AddGlobalTestEnvironment(new gridtesting::FastVerifiers);
}

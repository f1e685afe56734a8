#pragma once

#include "standalone/gearoll/gearoll.h"

#include "tests/support/standaloneprogram.h"

#include <gtest/gtest.h>

// Gearoll started in a folder of its own, with the build's templates in Baset beside it; message boxes and
// file dialogs answered from scripts.
class GearollProgram : public testing::Test, public testsupport::StandaloneProgram
{
protected:
    GearollProgram() : StandaloneProgram(gearoll::descriptor()) {}
};

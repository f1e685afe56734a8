#pragma once

#include "tests/support/errorof.h"

namespace chartstest {

using testsupport::errorOf;

} // namespace chartstest

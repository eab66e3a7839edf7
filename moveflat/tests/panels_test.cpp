#include "moveflat/panels.h"
#include <gtest/gtest.h>
namespace moveflat { namespace { TEST(Panels, Placeholder) {} } }

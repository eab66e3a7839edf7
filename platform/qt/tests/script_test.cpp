#include <gtest/gtest.h>
#include "platform/qt/script.h"
using namespace suite;
using namespace suite::qt;
TEST(ScriptParse, Placeholder) { bool e; EXPECT_EQ(parseLine("caption", 1, e).kind, CommandKind::Caption); }

#include <gtest/gtest.h>

#include <string>

#include "common/convert.h"
#include "common/data_path.h"
#include "common/run_time_error.h"

namespace {

TEST(Convert, TypedIntegers) {
  struct Case { const char* text; int value; };
  for (const Case& c : std::initializer_list<Case>{
           {"12", 12}, {"  -7 ", -7}, {"+3", 3}, {"\t40", 40},
           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}}) {
    EXPECT_EQ(suite::StrToInt(c.text), c.value) << c.text;
  }
  for (const char* bad : {"", "  ", "abc", "1.5", "1e3", "12x", "-", "2147483648", "99999999999"}) {
    try {
      suite::StrToInt(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const suite::RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

TEST(Convert, TypedReals) {
  struct Case { const char* text; double value; };
  for (const Case& c : std::initializer_list<Case>{
           {"1.5", 1.5}, {" -0.25 ", -0.25}, {"3", 3.0}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
           {"2.5E-1", 0.25}}) {
    EXPECT_DOUBLE_EQ(suite::StrToFloat(c.text), c.value) << c.text;
  }
  for (const char* bad : {"", "x", "1,5", "inf", "nan", "0x10", "1e", "1e400", "--1", "."}) {
    try {
      suite::StrToFloat(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const suite::RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid floating point value");
    }
  }
}

TEST(DataPath, SeparatorAppendedAndLimitKept) {
  const std::string s79(79, 'a'), s80(80, 'a'), s81(81, 'a');
  struct Case { std::string text; int limit; const char* folder; };
  const Case cases[] = {
      {"/data", 80, "/data/"},
      {"/data/", 80, "/data/"},
      {"C:\\data\\", 80, "C:\\data\\"},
      {"/data", 0, "/data/"},
  };
  for (const Case& c : cases) {
    auto r = suite::acceptDataPath(c.text, c.limit);
    ASSERT_TRUE(r.folder) << c.text;
    EXPECT_EQ(*r.folder, c.folder);
  }
  // 79 characters leave room for the separator; 80 do not and are refused
  // rather than cut; 80 ending in a separator fit. A longer text is refused
  // too: cut, it would name another folder (its parent, when the cut ends on
  // a separator).
  EXPECT_EQ(*suite::acceptDataPath(s79, 80).folder, s79 + "/");
  EXPECT_FALSE(suite::acceptDataPath(s80, 80).folder);
  EXPECT_FALSE(suite::acceptDataPath(s80, 80).message.empty());
  EXPECT_EQ(*suite::acceptDataPath(s79 + "/", 80).folder, s79 + "/");
  EXPECT_FALSE(suite::acceptDataPath(s81, 80).folder);
  EXPECT_FALSE(suite::acceptDataPath(s79 + "/" + "tail", 80).folder);
  // An empty or blank text would name the root folder.
  for (const char* blank : {"", "   "}) {
    EXPECT_FALSE(suite::acceptDataPath(blank, 80).folder);
    EXPECT_EQ(suite::acceptDataPath(blank, 0).message, "Please type the data folder");
  }
  // No limit: any length.
  EXPECT_EQ(*suite::acceptDataPath(s81, 0).folder, s81 + "/");
  const std::string proposed = suite::proposedDataPath();
  ASSERT_FALSE(proposed.empty());
  EXPECT_EQ(proposed.back(), '/');
}

}  // namespace

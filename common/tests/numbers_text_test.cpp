// Rounding, number forms, number-by-number reading, FileStem and the
// uniform generator.
#include <gtest/gtest.h>

#include <random>

#include "common/file_stem.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/text_reader.h"
#include "common/tests/test_files.h"
#include "common/run_time_error.h"

namespace suite {
namespace {

// Round sends exact halves to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2, 0.5 → 0) and other
// values to the nearest; Trunc and Div cut toward zero, so -0.7 → 0 and -7 div 2 = -3.5 → -3.
TEST(Numbers, RoundIsHalfToEvenTruncAndDivTowardZero) {
  struct Case { double x; long long round, trunc; };
  for (const Case& c : {Case{2.5, 2, 2}, Case{3.5, 4, 3}, Case{-2.5, -2, -2}, Case{-3.5, -4, -3},
                        Case{0.5, 0, 0}, Case{1.5, 2, 1}, Case{2.6, 3, 2}, Case{-0.7, -1, 0}}) {
    EXPECT_EQ(Round(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
  EXPECT_EQ(Div(-48, 4), -12);
  EXPECT_EQ(Div(-7, 2), -3);
  EXPECT_EQ(Div(7, -2), -3);
}

struct FixedCase { double x; int decimals; const char* text; };

// Halfway cases go to the even digit, 0.125 → 0.12 and 0.375 → 0.38, and a value that rounds to
// zero loses its minus sign: -0.001 and -0.0 print without one.
TEST(Format, FixedPoint) {
  for (const FixedCase& c : {FixedCase{-0.2149, 2, "-0.21"}, FixedCase{100, 2, "100.00"},
                             FixedCase{0.5, 2, "0.50"}, FixedCase{2000, 0, "2000"},
                             FixedCase{2.0731, 3, "2.073"}, FixedCase{0.125, 2, "0.12"},
                             FixedCase{0.375, 2, "0.38"}, FixedCase{2.5, 0, "2"},
                             FixedCase{-0.001, 2, "0.00"}, FixedCase{-0.0, 1, "0.0"},
                             FixedCase{-1234.5678, 1, "-1234.6"}}) {
    EXPECT_EQ(fixed(c.x, c.decimals), c.text) << c.x;
  }
}

// Digits beyond the significant limit print as zeros, so 123456.789 → 123456.80 with 7. Once the
// integer part alone has more digits than the limit the text turns to E form, 12345678.9 →
// 1.234568E7. Decimals are applied first, so 0.1346 keeps 3.
TEST(Format, FixedPointWithSignificantDigitLimit) {
  struct Case { double x; int decimals, significant; const char* text; };
  for (const Case& c : {Case{12345.678, 2, 7, "12345.68"}, Case{123456.789, 2, 7, "123456.80"},
                        Case{1234567.8, 2, 7, "1234568.00"}, Case{12345678.9, 2, 7, "1.234568E7"},
                        Case{-0.21, 2, 7, "-0.21"}, Case{-0.0001, 2, 7, "0.00"},
                        Case{0, 2, 7, "0.00"}, Case{123456.7, 1, 5, "1.2346E5"},
                        Case{99999.4, 1, 5, "99999.0"}, Case{0.1346, 3, 5, "0.135"}}) {
    EXPECT_EQ(fixedSignificant(c.x, c.decimals, c.significant), c.text) << c.x;
  }
}

// At most 15 significant digits, so the float 0.1 widened to double shows 0.100000001490116; E
// form without a plus sign or padding takes over below 0.0001 and at 1e15, while 123456789012345
// still prints whole.
TEST(Format, ShortestDecimalForm) {
  struct Case { double x; const char* text; };
  for (const Case& c : {Case{30, "30"}, Case{0.5, "0.5"}, Case{12.25, "12.25"}, Case{0.1, "0.1"},
                        Case{-2.5, "-2.5"}, Case{0, "0"}, Case{2500, "2500"},
                        Case{static_cast<double>(0.1f), "0.100000001490116"},
                        Case{0.0001, "0.0001"}, Case{0.00001, "1E-5"}, Case{-1.5e-7, "-1.5E-7"},
                        Case{123456789012345, "123456789012345"}, Case{1e15, "1E15"},
                        Case{1.0 / 3, "0.333333333333333"}}) {
    EXPECT_EQ(shortest(c.x), c.text) << c.x;
  }
}

// One digit before the point, a sign place that is a space for non-negative values, and a signed
// four-digit exponent. Halfway digits go to even, 2550 → 2.6 and 2450 → 2.4, and 9960 rounds up
// into the next power, giving 1.0E+0004.
TEST(Format, ScientificForms) {
  struct Case { double x; int decimals; const char* text; };
  for (const Case& c : {Case{1000, 14, " 1.00000000000000E+0003"},
                        Case{static_cast<double>(0.1f), 14, " 1.00000001490116E-0001"},
                        Case{-0.25, 14, "-2.50000000000000E-0001"},
                        Case{0, 14, " 0.00000000000000E+0000"},
                        Case{1800, 1, " 1.8E+0003"}, Case{2518, 1, " 2.5E+0003"},
                        Case{9960, 1, " 1.0E+0004"}, Case{2550, 1, " 2.6E+0003"},
                        Case{2450, 1, " 2.4E+0003"}, Case{-330, 1, "-3.3E+0002"}}) {
    EXPECT_EQ(scientific(c.x, c.decimals), c.text) << c.x;
  }
  EXPECT_EQ(scientific23(0.1f), " 1.00000001490116E-0001");
  // A negative value keeps the 23 characters, its minus taking the sign place.
  EXPECT_EQ(scientific23(-12345.5f).size(), 23u);
}

TEST(Format, RightAlignedFields) {
  EXPECT_EQ(rightAligned(0, 6), "     0");
  EXPECT_EQ(rightAligned(2000, 6), "  2000");
  EXPECT_EQ(rightAligned(-48, 5), "  -48");
  EXPECT_EQ(rightAligned("1234567", 3), "1234567");  // never cut
  // fixedField takes the width first and then the decimals; -0.1346 fills all 7 places.
  EXPECT_EQ(fixedField(0, 7, 4), " 0.0000");
  EXPECT_EQ(fixedField(-0.1346, 7, 4), "-0.1346");
}

using test_files::fileBytes;
using test_files::tempDir;

// Removes the scratch folder that every test of this binary writes into.
class ScratchCleanup : public ::testing::Environment {
 public:
  void TearDown() override { std::filesystem::remove_all(tempDir()); }
};
// Registered during static initialisation, before main runs; Google Test takes ownership of the
// environment and runs its TearDown once, after every test has finished.
const auto* const cleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// line() ends with CRLF, an empty line() writes a bare CRLF and write() adds no line end; the
// older, longer content leaves no tail behind.
TEST(TextWriter, WritesCrLfLinesAnewAndReportsFailures) {
  const auto path = tempDir() / "out.txt";
  {
    // The temporary stream is destroyed at the end of this statement, so the old content is on
    // disk before the TextWriter opens the file.
    std::ofstream(path) << "an older and much longer content";
  }
  TextWriter w(path.string());
  w.line("first");
  w.line();
  w.write("last");
  w.close();
  EXPECT_EQ(fileBytes(path), "first\r\n\r\nlast");

  try {
    // A missing folder fails in the constructor itself, before any line is written.
    TextWriter bad((tempDir() / "no such folder" / "x.txt").string());
    FAIL() << "created a file in a missing folder";
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "I/O error 3");
  }
}

// Numbers end at white space, so the words after 12 and -3.5e2 are left for skipLine; spaces, tabs
// and empty lines before a number are skipped, and readReal takes +7 with its sign.
TEST(TextReader, SkipsBlanksTabsAndEmptyLinesBeforeNumbers) {
  auto r = TextReader::fromString(" \t 12 rest of line\r\n\r\n\n\t-3.5e2 x\n+7\n");
  EXPECT_EQ(r.readInt(), 12);
  r.skipLine();
  EXPECT_DOUBLE_EQ(r.readReal(), -350.0);
  r.skipLine();
  EXPECT_DOUBLE_EQ(r.readReal(), 7.0);  // an integer where a real is expected
  r.skipLine();
  EXPECT_TRUE(r.eof());
}

// A lone CR also ends a line, and seekEof reports the end even with a line end still unread.
TEST(TextReader, TwoNumbersOnOneLineAndLineEndsOfEitherKind) {
  for (const char* text : {"25   -48\n1\n", "25   -48\r\n1\r\n", "25\t-48\r1"}) {
    auto r = TextReader::fromString(text);
    EXPECT_EQ(r.readInt(), 25) << text;
    EXPECT_EQ(r.readInt(), -48) << text;
    r.skipLine();
    EXPECT_EQ(r.readInt(), 1) << text;
    EXPECT_TRUE(r.seekEof()) << text;
  }
}

// readInt refuses a decimal point, an exponent and 99999999999, which lies beyond its range;
// readReal refuses a field with letters, a comma, nan, inf or hex, and fragments such as ".", "1e"
// and "-". Both refuse empty or blank text, all with the bare message.
TEST(TextReader, FieldsThatAreNotNumbersAreInvalidNumericInput) {
  struct Case { const char* text; bool asInt; };
  for (const Case& c : {Case{"4.0", true}, Case{"4.", true}, Case{"1e3", true}, Case{"abc", true},
                        Case{"", true}, Case{"   \r\n", true}, Case{"99999999999", true},
                        Case{"12abc", false}, Case{"1,5", false}, Case{"nan", false},
                        Case{"inf", false}, Case{"0x10", false}, Case{".", false},
                        Case{"1e", false}, Case{"-", false}, Case{"", false}}) {
    auto r = TextReader::fromString(c.text);
    try {
      if (c.asInt)
        r.readInt();
      else
        r.readReal();
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const RunTimeError& e) {
      EXPECT_STREQ(e.what(), "Invalid numeric input") << c.text;
    }
  }
}

// A bare fraction and a trailing point are reals, and the padded E form with a signed four-digit
// exponent, as scientific writes it, reads back.
TEST(TextReader, RealForms) {
  struct Case { const char* text; double value; };
  for (const Case& c : {Case{"100", 100}, Case{"100.00", 100}, Case{"-37", -37}, Case{".5", 0.5},
                        Case{"5.", 5}, Case{"1.8E+0003", 1800},
                        Case{" 1.00000001490116E-0001", 0.100000001490116}}) {
    EXPECT_DOUBLE_EQ(TextReader::fromString(c.text).readReal(), c.value) << c.text;
  }
}

// readLine keeps the first 80 bytes, drops the rest of that line with its line end, and keeps
// bytes as they are without checking their encoding; an empty line yields an empty string and the
// reader moves on.
TEST(TextReader, ReadLineCutsAndSkipsTheRest) {
  const std::string longTitle(81, 'T');
  auto r = TextReader::fromString(longTitle + "X\r\n4\r\n");
  EXPECT_EQ(r.readLine(80), std::string(80, 'T'));
  EXPECT_EQ(r.readInt(), 4);
  auto bytes = TextReader::fromString("Caf\xc3\xa9 \xff\n");
  EXPECT_EQ(bytes.readLine(80), "Caf\xc3\xa9 \xff");  // kept as bytes
  EXPECT_TRUE(bytes.eof());
  auto empty = TextReader::fromString("\n2");
  EXPECT_EQ(empty.readLine(80), "");
  EXPECT_EQ(empty.readInt(), 2);
}

// A missing file and a folder are refused with different messages; a real file opens, and the sum
// makes the order in which the two reads run irrelevant.
TEST(TextReader, FilesThatCannotBeOpenedAreIoErrors) {
  struct Case { std::string path; std::string error; };
  for (const Case& c : {Case{(tempDir() / "missing.sig").string(), "I/O error 2"},
                        Case{tempDir().string(), tempDir().string() + " is a folder, not a file"}}) {
    try {
      TextReader::open(c.path);
      ADD_FAILURE() << c.path;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
  const auto path = tempDir() / "two.txt";
  test_files::writeBytes(path, "1\r\n2");
  auto r = TextReader::open(path.string());
  EXPECT_EQ(r.readInt() + r.readInt(), 3);
}

// Both separators count, the stem runs from the last one to the first full stop after it, and it
// is empty when the name starts with a full stop or is missing.
TEST(FileStem, NameWithoutFolderAndExtension) {
  struct Case { const char* path; const char* stem; };
  for (const Case& c : {// the name between the last separator and the first full stop after it
                        Case{"/data/model.sgy", "model"}, Case{"C:\\data\\model.sgy", "model"},
                        Case{"C:\\model.sgy", "model"}, Case{"/data/model.v2.sgy", "model"},
                        Case{"data\\sub/x.sig", "x"}, Case{"data/ricker30.sig", "ricker30"},
                        // a full stop in a folder name does not spoil the stem
                        Case{"/home/u/my.data/gather.cmp", "gather"},
                        Case{"C:\\DATA.OLD\\GATHER.SGY", "GATHER"},
                        Case{"/a.b/c.d\\model.mod", "model"},
                        // a bare file name lies in the working folder: its stem too
                        Case{"model.sgy", "model"}, Case{"model", "model"},
                        // a name without a full stop is kept whole
                        Case{"/data/model", "model"}, Case{"/my.data/model", "model"},
                        Case{"/data/.sig", ""}, Case{"/data/", ""}, Case{"", ""}}) {
    EXPECT_EQ(FileStem(c.path), c.stem) << c.path;
  }
}

// GeocastSeed gives the same sequence as seed 12345, and each next() equals an mt19937 output
// divided by 2^32, which keeps it in [0, 1); below(n) stays in [0, n), and below(0) returns 0.
TEST(UniformRandom, SeededSequenceIsTheMersenneTwisterOverTwoToThe32) {
  UniformRandom a(UniformRandom::GeocastSeed), b(12345);
  std::mt19937 reference(12345);
  for (int i = 0; i < 1000; ++i) {
    const double u = a.next();
    EXPECT_EQ(u, reference() / 4294967296.0);
    EXPECT_EQ(u, b.next());
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
  }
  UniformRandom c(1);
  for (int i = 0; i < 1000; ++i) {
    const int k = c.below(7);
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 7);
  }
  EXPECT_EQ(c.below(0), 0);
}

}  // namespace
}  // namespace suite

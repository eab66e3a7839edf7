// Calibration, the lithology sequence rules, the depth-click rules and the
// blocks a finished CP appends to the DigitisingFile.
#include <gtest/gtest.h>

#include "common/run_time_error.h"
#include "geocast/calibration.h"
#include "geocast/measuring.h"

namespace geocast {
namespace {

// Ground corners (0, 0) and (3000, 300) that lie 750 and 300 pixels apart give xScale 3000 / 750 =
// 4 and yScale 300 / 300 = 1 m per pixel; computeScales must run after all eight fields are set.
Calibration referenceCalibration() {
  // (0, 0) and (3000, 300) clicked at (100, 50) and (850, 350).
  Calibration c;
  c.leftX = 0;
  c.leftY = 0;
  c.rightX = 3000;
  c.rightY = 300;
  c.px1 = 100;
  c.py1 = 50;
  c.px2 = 850;
  c.py2 = 350;
  computeScales(c);
  return c;
}

TEST(Calibration, ScalesMessagesAndPixelMapping) {
  Calibration c = referenceCalibration();
  EXPECT_FLOAT_EQ(c.xScale, 4.0f);
  EXPECT_FLOAT_EQ(c.yScale, 1.0f);
  // The accuracies quoted are the two scales to two decimals.
  EXPECT_EQ(calibrationCompleteMessage(c),
            "Calibration complete: X accuracy is +/-4.00m, Y accuracy is +/-1.00m.  Please go on "
            "to Section/ Measure");
  EXPECT_EQ(recalibrationCompleteMessage(c), "Re-Calibration complete: accuracy is +/-4.00m.");
  // Pixel (400, 200) lies 300 and 150 pixels from the first click: 300 × 4 = 1200 m and 150 × 1 =
  // 150 m.
  EXPECT_EQ(toMetres(c, 400, 200), (MetrePoint{1200, 150}));
  EXPECT_EQ(toMetres(c, 100, 50), (MetrePoint{0, 0}));
}

// Rounding is half to even, not half up: 2.5 goes down to 2, and 3.5 goes up to 4.
TEST(Calibration, MappingRoundsHalvesToEven) {
  Calibration c;
  c.xScale = 0.5f;
  c.yScale = 0.5f;
  EXPECT_EQ(toMetres(c, 5, 3), (MetrePoint{2, 2}));  // 2.5 and 1.5
  EXPECT_EQ(toMetres(c, 7, 1), (MetrePoint{4, 0}));  // 3.5 and 0.5
}

// Only a point strictly right of and strictly below the first passes; (101, 51) is the nearest one
// accepted.
TEST(Calibration, SecondPointMustLieBelowAndRightOfTheFirst) {
  Calibration c;
  c.px1 = 100;
  c.py1 = 50;
  EXPECT_NE(secondPointRefusal(c, 100, 300), "");  // one column
  EXPECT_NE(secondPointRefusal(c, 800, 50), "");   // one row
  EXPECT_NE(secondPointRefusal(c, 50, 300), "");   // clicked in the wrong order
  EXPECT_NE(secondPointRefusal(c, 800, 20), "");
  EXPECT_EQ(secondPointRefusal(c, 101, 51), "");
}

// expected is the number of depth clicks, one per interface, so units minus one; clearBox marks
// refusals that also empty the box, true for too few units and for unknown lithology numbers but
// not for slash errors or a blank text. A trailing slash is dropped.
TEST(Sequence, TextsAcceptedAndRefused) {
  struct Case {
    const char* text;
    int lithologies;
    bool accepted;
    const char* sequenceOrMessage;
    int expected;
    bool cleared;
  };
  const char* const kSlashes = "Please check the Lithology Sequence for '//' or '12' errors";
  const Case cases[] = {
      {"1/3", 3, true, "1/3", 1, false},
      {"1/3/", 3, true, "1/3", 1, false},
      {"1/2", 3, true, "1/2", 1, false},
      {"1/2/4/2/3/", 4, true, "1/2/4/2/3", 4, false},
      {"1//3", 3, false, kSlashes, 0, false},
      {"12/3", 3, false, kSlashes, 0, false},
      {"1/23", 3, false, kSlashes, 0, false},
      {"1/3//", 3, false, kSlashes, 0, false},
      {"", 3, false, "Lithology sequence is blank: please review", 0, false},
      {"1/", 3, false, "Lithology sequence must have at least 2 units", 0, true},
      {"1/7", 5, false,
       "Lithology number 2 is greater than any specified in the model: please review the sequence.",
       0, true},
      {"0/1", 5, false,
       "Lithology number 1 is not one specified in the model: please review the sequence.", 0,
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const SequenceCheck r = checkSequence(k.text, k.lithologies);
    EXPECT_EQ(r.accepted, k.accepted);
    EXPECT_EQ(r.accepted ? r.sequence : r.message, k.sequenceOrMessage);
    EXPECT_EQ(r.expected, k.expected);
    EXPECT_EQ(r.clearBox, k.cleared);
  }
}

// "1" and 21 "/2" make 22 units, so 21 interfaces.
TEST(Sequence, TwentyOneInterfacesPassTwentyTwoAreRefused) {
  std::string s = "1";
  for (int k = 0; k < 21; ++k) s += "/2";
  EXPECT_TRUE(checkSequence(s, 3).accepted);
  EXPECT_FALSE(checkSequence(s + "/1", 3).accepted);
}

// A letter where a unit number belongs throws RunTimeError instead of returning a refusal.
TEST(Sequence, LetterAtAUnitPositionIsTheConversionError) {
  EXPECT_THROW(checkSequence("1/a", 3), suite::RunTimeError);
}

// Review is asked when the unit count goes from 3 to 5 or back, not when it changes by one.
TEST(Sequence, ReviewWhenTheUnitCountChangesByTwo) {
  EXPECT_TRUE(needsReview("1/2/3", "1/2/4/2/3"));
  EXPECT_FALSE(needsReview("1/2/3", "1/2/4/3"));
  EXPECT_FALSE(needsReview("1/2/4/3", "1/2/3"));
  EXPECT_TRUE(needsReview("1/2/4/2/3", "1/2/3"));
}

// At xScale 2 a click within 6 m of the first click's distance passes and 7 m is refused; an equal
// depth passes, a shallower one is refused, and depths up to rightY itself pass.
TEST(Clicks, SideDepthOrderAndCalibrationLimit) {
  const float xScale = 2, rightY = 500;
  const std::vector<MetrePoint> one{{100, 200}};
  EXPECT_EQ(clickRefusal({}, {900, 900}, xScale, rightY), "");  // the first is never tested
  EXPECT_EQ(clickRefusal(one, {106, 250}, xScale, rightY), "");
  EXPECT_EQ(clickRefusal(one, {94, 250}, xScale, rightY), "");
  EXPECT_EQ(clickRefusal(one, {107, 250}, xScale, rightY),
            "Too far off the CP: please repeat that depth");
  EXPECT_EQ(clickRefusal(one, {100, 200}, xScale, rightY), "");  // a pinch-out's two interfaces
  EXPECT_EQ(clickRefusal(one, {100, 199}, xScale, rightY),
            "This depth is less than the last: please repeat");
  EXPECT_EQ(clickRefusal(one, {100, 500}, xScale, rightY), "");
  EXPECT_EQ(clickRefusal(one, {100, 501}, xScale, rightY),
            "This depth is beyond the calibration: please repeat");
  // Side before depth: a click wrong both ways names the side.
  EXPECT_EQ(clickRefusal(one, {110, 100}, xScale, rightY),
            "Too far off the CP: please repeat that depth");
}

// 100.5 rounds to 100, and 101.5 to 102.
TEST(Clicks, MeanDistanceRoundsHalvesToEven) {
  EXPECT_EQ(meanDistance({{100, 0}, {101, 0}}), 100);
  EXPECT_EQ(meanDistance({{101, 0}, {102, 0}}), 102);
}

// A block is the CP number, the click count, each click as distance and depth to one decimal, then
// the sequence.
TEST(Blocks, UnchangedSequenceWritesTheCpAlone) {
  const PreviousCp prev{0, {100, 200}, "1/2/3"};
  const CpBlocks b = cpBlocks(2, "1/2/3", {{500, 110}, {501, 210}}, prev);
  EXPECT_EQ(b.blocks, 1);
  EXPECT_EQ(b.lines, (std::vector<std::string>{"2", "2", "500.0 110.0", "501.0 210.0", "1/2/3"}));
}

// For CP 1 the remembered CP is not compared, so a changed sequence still gives a single block.
TEST(Blocks, FirstCpIgnoresTheEarlierMemory) {
  const PreviousCp prev{0, {100}, "1/2"};
  EXPECT_EQ(cpBlocks(1, "1/2/3", {{0, 10}, {0, 20}}, prev).blocks, 1);
}

TEST(Blocks, UnitStartingHereAddsKindBAtThisCp) {
  // The wedge of unit 4 starts between units 2 and 3.
  const PreviousCp prev{0, {100, 200}, "1/2/3"};
  // The kind B block, numbered 2, keeps the old sequence 1/2/3 at this CP: its distance is the
  // mean 1000.67 rounded to 1001 and printed as an integer, and the coincident 190 pair becomes
  // one depth. This CP then follows as number 3.
  const CpBlocks b = cpBlocks(2, "1/2/4/3", {{1000, 110}, {1001, 190}, {1001, 190}}, prev);
  EXPECT_EQ(b.refusal, "");
  EXPECT_EQ(b.blocks, 2);
  EXPECT_EQ(b.lines, (std::vector<std::string>{"2", "2", "1001  110.0", "1001  190.0", "1/2/3",
                                               "3", "3", "1000.0 110.0", "1001.0 190.0",
                                               "1001.0 190.0", "1/2/4/3"}));
}

TEST(Blocks, UnitEndingHereAddsKindAAtThePreviousCp) {
  const PreviousCp prev{1000, {110, 190, 190}, "1/2/4/3"};
  // The kind A block sits at the previous CP's distance 1000 with its depths minus the pinched
  // duplicate 190, under the new sequence; this CP then takes number 5.
  const CpBlocks b = cpBlocks(4, "1/2/3", {{2000, 120}, {2000, 230}}, prev);
  EXPECT_EQ(b.blocks, 2);
  EXPECT_EQ(b.lines, (std::vector<std::string>{"4", "2", "1000  110.0", "1000  190.0", "1/2/3",
                                               "5", "2", "2000.0 120.0", "2000.0 230.0", "1/2/3"}));
}

TEST(Blocks, UnitOutOfOrderCannotBeConnected) {
  // 3/1 has no match for its second unit after 3 in 1/2/3.
  const PreviousCp prev{0, {100, 200}, "1/2/3"};
  const CpBlocks b = cpBlocks(2, "3/1", {{500, 150}}, prev);
  // A refused CP gives no block at all.
  EXPECT_EQ(b.blocks, 0);
  EXPECT_TRUE(b.lines.empty());
  EXPECT_NE(b.refusal, "");
}

TEST(Blocks, FortyCpsAtMost) {
  const PreviousCp prev{0, {100}, "1/2"};
  // CP numbers run up to 40; number 41 is refused.
  EXPECT_EQ(cpBlocks(40, "1/2", {{10, 100}}, prev).blocks, 1);
  EXPECT_NE(cpBlocks(41, "1/2", {{10, 100}}, prev).refusal, "");
  // Two blocks from CP 40 would make 41.
  EXPECT_NE(cpBlocks(40, "1/2/3", {{10, 100}, {10, 100}}, prev).refusal, "");
}

}  // namespace
}  // namespace geocast

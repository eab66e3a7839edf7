/*
 * Tests for checkSettings, which reads the eight edit boxes of the display settings against an
 * opened SEG-Y file, reports each problem through a callback, repairs the offending box and
 * finishes with "Display Settings are OK". Each check runs on the fixture's state, and settings
 * and remembered carry over between calls to run(). The tests cover the limits of every box, the
 * cutting of trace counts to what the file holds, the AGC window bound, colour styles that need
 * two traces, the reload flags and the failure on a box that is not a number.
 */
#include "plotwin/display_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace plotwin {
namespace {

using ::testing::ElementsAre;

class PlotwinCheck : public ::testing::Test {
 protected:
  PlotwinCheck() {
    segy.traceCount = 120;
    segy.sampleCount = 500;
    segy.sampleInterval = 4;
    // Slot 0 is unused; then come amplitude, vertical scale, horizontal scale, start trace, traces
    // to show, AGC % and AGC window, as the messages of EachLimitHasItsMessageAndRepair show.
    boxes.edit = {"", "1", "1", "1", "1", "500", "0", "15"};
  }
  // Only the message list is cleared, so each call's messages stand alone while the settings stay
  // from the run before.
  void run() {
    messages.clear();
    checkSettings(boxes, settings, segy, remembered,
                  [this](const std::string& m) { messages.push_back(m); });
  }
  OpenedSegy segy;
  SettingsBoxes boxes;
  DisplaySettings settings;
  RememberedRange remembered;
  std::vector<std::string> messages;
};

TEST_F(PlotwinCheck, DefaultsPassAfterTheTraceCountIsCut) {
  run();
  // The default 500 traces to show exceed the file's 120, so the count is cut before the final
  // message.
  EXPECT_THAT(messages, ElementsAre("Only 120 traces are available to show",
                                    "Display Settings are OK"));
  EXPECT_EQ(boxes.edit[5], "120");
  EXPECT_EQ(settings.tracesToShow, 120);
  EXPECT_DOUBLE_EQ(settings.amplitudeFactor, 0.25);
  EXPECT_DOUBLE_EQ(settings.verticalScale, 0.5);
  EXPECT_TRUE(settings.checked);
  EXPECT_TRUE(settings.reloadTraces);
  EXPECT_FALSE(settings.agcOn);
}

TEST_F(PlotwinCheck, WithoutTracesNothingIsCheckedAndTheLoopEnds) {
  segy.traceCount = 0;
  run();
  EXPECT_THAT(messages, ElementsAre("Please open SEGY file first"));
  EXPECT_FALSE(settings.checked);
}

TEST_F(PlotwinCheck, EachLimitHasItsMessageAndRepair) {
  struct Case {
    int box;
    std::string value;
    std::string message;
    std::string repair;
  } cases[] = {
      {1, "12.5", "Please use an amplitude factor no greater than 12%", "1"},
      {2, "8.5", "Please use a vertical scale factor no greater than 8%", "1"},
      {3, "41", "Please use a horizontal scale factor no greater than 40%", "40"},
      {4, "121", "Your start trace number exceeds total number of traces", "1"},
      {6, "101", "AGC % cannot exceed 100", "0"},
      {7, "1001", "AGC window is too long: try default 15 samples?", "15"},
      {4, "0", "The start trace number must be at least 1", "1"},
      {4, "-3", "The start trace number must be at least 1", "1"},
      {5, "0", "The number of traces to display must be at least 1", "1"},
      {1, "-1", "Please use an amplitude factor of 0 or more", "1"},
      {2, "0", "Please use a vertical scale factor greater than 0", "1"},
      {3, "-2", "Please use a horizontal scale factor greater than 0", "1"},
      {7, "0", "AGC window is too short: try default 15 samples?", "15"},
      {6, "-5", "AGC % cannot be below 0", "0"},
  };
  // Each case starts from a valid set of 100 traces, so only the box under test raises a message.
  // After repairing it the check carries on and still ends with the OK message.
  for (const auto& c : cases) {
    boxes.edit = {"", "1", "1", "1", "1", "100", "0", "15"};
    boxes.edit[c.box] = c.value;
    std::vector<std::string> seen;
    checkSettings(boxes, settings, segy, remembered,
                  [&](const std::string& m) { seen.push_back(m); });
    ASSERT_GE(seen.size(), 2u) << c.value;
    EXPECT_EQ(seen.front(), c.message) << c.box << " " << c.value;
    EXPECT_EQ(seen.back(), "Display Settings are OK");
    EXPECT_EQ(boxes.edit[c.box], c.repair) << c.box << " " << c.value;
    EXPECT_TRUE(settings.checked);
  }
}

TEST_F(PlotwinCheck, LimitsThemselvesPass) {
  boxes.edit = {"", "12", "8", "40", "120", "1", "100", "1000"};
  run();
  EXPECT_THAT(messages, ElementsAre("Display Settings are OK"));
  // Amplitude is the box over 4 (12 -> 3), horizontal scale the box over 2 (40 -> 20), and AGC
  // 100% gives a fraction of 1.0.
  EXPECT_DOUBLE_EQ(settings.amplitudeFactor, 3);
  EXPECT_DOUBLE_EQ(settings.horizontalScale, 20);
  EXPECT_TRUE(settings.agcOn);
  EXPECT_DOUBLE_EQ(settings.agcFraction, 1.0);
}

TEST_F(PlotwinCheck, OnlyTheAvailableTracesAreShown) {
  // Available traces are traceCount - start + 1: 120 - 100 + 1 = 21 and 120 - 120 + 1 = 1.
  for (auto [start, n] : {std::pair{"100", "21"}, {"120", "1"}}) {
    boxes.edit[4] = start;
    boxes.edit[5] = "50";
    run();
    EXPECT_EQ(messages.front(), std::string("Only ") + n + " traces are available to show");
    EXPECT_EQ(boxes.edit[5], n);
    EXPECT_EQ(settings.tracesToShow, std::stoi(n));
  }
}

TEST_F(PlotwinCheck, StartBeyondTheFileThenTooManyTraces) {
  boxes.edit[4] = "200";
  boxes.edit[5] = "600";
  run();
  // The start is repaired to 1 first, then 600 is cut to 500, and then to the 120 the file holds.
  EXPECT_THAT(messages,
              ElementsAre("Your start trace number exceeds total number of traces",
                          "Can only show up to 500 traces at a time",
                          "Only 120 traces are available to show", "Display Settings are OK"));
  EXPECT_EQ(boxes.edit[4], "1");
  EXPECT_EQ(boxes.edit[5], "120");
}

TEST_F(PlotwinCheck, AgcWindowComparesSamplesWithHalfTheTraceInMilliseconds) {
  segy.sampleCount = 100;
  // The bound is sampleCount x sampleInterval / 2: 100 x 1 / 2 = 50 and 100 x 4 / 2 = 200, both
  // inclusive.
  for (auto [dt, window, ok] : {std::tuple{1, "50", true}, {1, "51", false}, {4, "200", true},
                                {4, "201", false}}) {
    segy.sampleInterval = dt;
    boxes.edit = {"", "1", "1", "1", "1", "100", "0", window};
    run();
    EXPECT_EQ(messages.size() == 1, ok) << dt << " " << window;
  }
  // A trace too short for 15 samples gets a window it can take.
  segy.sampleCount = 20;
  segy.sampleInterval = 1;
  boxes.edit[7] = "15";
  run();
  // Half of 20 samples at 1 ms is 10, so the default 15 does not fit and the box gets 10.
  EXPECT_EQ(boxes.edit[7], "10");
}

TEST_F(PlotwinCheck, ColourStylesNeedTwoTraces) {
  segy.traceCount = 1;
  boxes.edit[5] = "1";
  // With only one trace, style 1 falls back to style 0, Variable area, with its wiggle flag.
  boxes.style = 1;
  run();
  EXPECT_THAT(messages, ElementsAre("You need to display at least 2 traces for this Display Style",
                                    "Display Settings are OK"));
  EXPECT_EQ(settings.tracesToShow, 1);  // a one-trace file shows one trace
  EXPECT_EQ(settings.style, DisplayStyle::VariableArea);
  EXPECT_EQ(boxes.style, 0);
  EXPECT_TRUE(settings.flags.wiggle);

  segy.traceCount = 120;
  boxes.edit[5] = "10";
  // Style 4 is grey shades, not colour, and polarity 1 clears normal polarity.
  boxes.style = 4;
  boxes.polarity = 1;
  run();
  EXPECT_EQ(settings.style, DisplayStyle::GreyShades);
  EXPECT_TRUE(settings.flags.grey);
  EXPECT_FALSE(settings.flags.colour);
  EXPECT_FALSE(settings.normalPolaritySelected);
}

TEST_F(PlotwinCheck, ChangesAgainstTheRememberedValuesAskForReloading) {
  boxes.edit[5] = "100";
  // These match boxes 4 to 7, so the first run needs no reload.
  remembered = {1, 100, 0, 15};
  run();
  EXPECT_FALSE(settings.reloadTraces);
  EXPECT_FALSE(settings.reloadForAgc);
  // An AGC change asks only for the AGC reload, not for reading the traces again.
  boxes.edit[6] = "50";
  run();
  EXPECT_FALSE(settings.reloadTraces);
  EXPECT_TRUE(settings.reloadForAgc);
  // It stays set until the traces are loaded.
  boxes.edit[6] = "0";
  run();
  EXPECT_TRUE(settings.reloadForAgc);
}

TEST_F(PlotwinCheck, ABoxThatIsNotANumberLeavesTheSettingsUnchecked) {
  // The flag is set beforehand, so the test shows that a failed check clears it.
  settings.checked = true;
  boxes.edit[2] = "abc";
  try {
    run();
    FAIL();
  } catch (const suite::RunTimeError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  EXPECT_FALSE(settings.checked);
  // Box 1 is read before box 2, so its value is already stored when box 2 fails.
  EXPECT_DOUBLE_EQ(settings.amplitudeFactor, 0.25);  // read before the failure
  boxes.edit[2] = "1";
  // The traces-to-show box takes whole numbers only.
  boxes.edit[5] = "1.5";
  EXPECT_THROW(run(), suite::RunTimeError);
  EXPECT_FALSE(settings.checked);
}

}  // namespace
}  // namespace plotwin

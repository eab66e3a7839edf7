// Digitising a cross-section as a student does it: lithologies, the bitmap,
// calibration clicks, CPs measured in the MEASURE window, FINISH; with the
// files written into a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "geocast/geocast_app.h"
#include "platform/app_fixture.h"

namespace geocast {
namespace {

namespace fs = std::filesystem;

// A shell whose bitmaps always load: a small picture with one black pixel.
class BitmapShell : public suite::FakeShell {
 public:
  // Refuses any path containing "broken", which is how a test gets an invalid bitmap. Every other
  // path gives a 40 by 20 picture with one black pixel at (3, 4), so no bitmap file has to exist
  // in the folder.
  bool loadPicture(suite::Picture& p, const std::string& path) override {
    if (path.find("broken") != std::string::npos) return false;
    p.width = 40;
    p.height = 20;
    canvas(p).setPixel(3, 4, suite::colors::Black);
    return true;
  }
};

// Each test gets its own GeocastApp, a BitmapShell driving it, and the fixture's folder dir, where
// the digitising files are written.
class Digitising : public suite::test::AppFixture<GeocastApp, BitmapShell> {
 protected:
  // The data path is set before any step because Geological model / Create refuses without one
  // (see geocast_app_test). Pointing it at dir makes the app write Wedge.txt and Wedge.mod where
  // digitisingFile() and the FINISH test read them.
  void SetUp() override {
    shell.attach(app);
    shell.show(main());
    dataPathVia({"Configure", "Set Data Path"}, app.setDataPath);
    setDataPath(dir.string());
  }

  // Returns the messages that choosing this menu path in the model creation window produces.
  std::vector<std::string> said(const std::vector<std::string>& path) {
    return shell.messagesOf(app.modelCreation.window, path);
  }
  // Clears the message log first, so only the messages of this one click are returned.
  std::vector<std::string> clickSaid(suite::Button& b) {
    shell.messages.clear();
    shell.click(b);
    return shell.messages;
  }
  // A mouse-down on Image1, the section image, which the app treats as a calibration or depth
  // click according to its state. Like clickSaid, it returns only the messages this click
  // produced.
  std::vector<std::string> press(int x, int y) {
    shell.messages.clear();
    shell.mouseDown(app.modelCreation.Image1, x, y);
    return shell.messages;
  }
  // Model "Wedge" with lithologies 1..count (2000, 2500, ... m/s).
  void lithologies(int count = 4) {
    // Velocities are 2000 + 500k for k = 0..count-1: count 4 gives 2000, 2500, 3000 and 3500 m/s.
    // An ASSERT failing here leaves only this helper, not the calling test.
    ASSERT_TRUE(shell.choose(app.main.window, {"Geological model", "Create"}));
    ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Lithologies", "New"}));
    app.lithologies.Edit1.text = "Wedge";
    for (int k = 0; k < count; ++k) app.lithologies.velocity[k].text = std::to_string(2000 + 500 * k);
    shell.click(app.lithologies.CheckButton);
    ASSERT_TRUE(app.lithologiesDefined);
  }
  void openBitmap(const std::string& name = "section.bmp") {
    // The answer is queued before the menu item is chosen, so the shell's open dialog returns it.
    // BitmapShell loads any name not containing "broken".
    shell.openAnswers.push_back((dir / name).string());
    ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Open Bitmap"}));
  }
  // (0, 0) and (3000, 300) at pixels (100, 50) and (850, 350): 4 m and 1 m per pixel.
  std::vector<std::string> calibrate() {
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value. The x scale comes from 3000 m over 850 - 100 = 750 pixels, which is 4 m per pixel.
    // The y scale comes from 300 m over 350 - 50 = 300 pixels, which is 1 m per pixel. The
    // messages of the second click are returned, which is where calibration completes.
    EXPECT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Calibrate"}));
    CalibrationForm& f = app.calibrationTable;
    f.Edit1.text = "0";
    f.Edit2.text = "0";
    f.Edit3.text = "3000";
    f.Edit4.text = "300";
    shell.click(f.OKButton);
    press(100, 50);
    return press(850, 350);
  }
  // Brings the app to the state every measuring test starts from: model defined, bitmap open,
  // calibrated, MEASURE shown.
  void ready() {
    lithologies();
    openBitmap();
    calibrate();
    ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Measure"}));
  }
  // Types the lithology sequence into Edit2 and OKs it, returning what the app says.
  std::vector<std::string> sequence(const std::string& text) {
    app.measure.Edit2.text = text;
    return clickSaid(app.measure.OKButton);
  }
  // A CP at pixel column x with depths at pixel rows ys (1 m per pixel from row 50).
  void measureCp(const std::string& seq, int x, const std::vector<int>& ys) {
    sequence(seq);
    for (int y : ys) press(x, y);
  }
  // The digitising file takes the model's name and lies in the data folder.
  std::string digitisingFile() { return dir.read("Wedge.txt"); }
};

// Shows the order of preconditions: Calibrate needs lithologies, then the bitmap, and Measure
// needs calibration. Once those are met, Calibrate says nothing and just shows the table.
TEST_F(Digitising, PreconditionsOfCalibrateAndMeasure) {
  ASSERT_TRUE(shell.choose(app.main.window, {"Geological model", "Create"}));
  EXPECT_EQ(app.modelCreation.window.caption, " GEOLOGICAL MODEL/CREATE ");
  EXPECT_EQ(app.modelCreation.Image1.width, 3072);
  EXPECT_EQ(app.modelCreation.Image1.height, 1152);
  EXPECT_EQ(said({"Section", "Calibrate"}),
            std::vector<std::string>{"Please set up Lithologies first"});
  EXPECT_EQ(said({"Section", "Measure"}), std::vector<std::string>{"Please Calibrate first"});
  lithologies();
  EXPECT_TRUE(app.modelCreated) << "Lithologies / New sets it";
  EXPECT_EQ(said({"Section", "Calibrate"}),
            std::vector<std::string>{"Please open the section's bitmap image first"});
  openBitmap();
  EXPECT_TRUE(app.bitmapOpened);
  EXPECT_EQ(said({"Section", "Calibrate"}), std::vector<std::string>{});
  EXPECT_TRUE(app.calibrationTable.window.visible);
}

// The black pixel at the picture's own (3, 4) shows it is drawn at the top left unscaled. The
// refusal uses a second app on the same shell with nothing else set up.
TEST_F(Digitising, BitmapIsDrawnUnscaledAtTheTopLeftAndABrokenOneRefused) {
  lithologies();
  openBitmap();
  suite::RecordingCanvas& c = shell.recording(app.modelCreation.Image1);
  EXPECT_EQ(c.pixel(3, 4), suite::colors::Black);
  EXPECT_EQ(c.pixel(4, 4), suite::colors::White);
  shell.errors.clear();
  GeocastApp fresh{shell};
  shell.openAnswers.push_back((dir / "broken.bmp").string());
  ASSERT_TRUE(shell.choose(fresh.modelCreation.window, {"Section", "Open Bitmap"}));
  EXPECT_EQ(shell.errors, std::vector<std::string>{"Bitmap image is not valid"});
  EXPECT_FALSE(fresh.bitmapOpened);
}

// The table opens with 9999 in Edit1, and OK refuses while any of the four values is left
// unedited. After calibrating, pixel (400, 200) maps to ((400 - 100) * 4, 200 - 50) = (1200, 150).
// The Aqua pixels lie near each calibration click.
TEST_F(Digitising, CalibrationTableAndClicks) {
  lithologies();
  openBitmap();
  ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Calibrate"}));
  CalibrationForm& f = app.calibrationTable;
  EXPECT_EQ(f.Edit1.text, "9999");
  f.Edit1.text = "0";
  EXPECT_EQ(clickSaid(f.OKButton),
            std::vector<std::string>{"Please complete all calibration points"});
  EXPECT_TRUE(f.OKButton.enabled);

  const std::vector<std::string> done = calibrate();
  EXPECT_EQ(done, std::vector<std::string>{
                      "Calibration complete: X accuracy is +/-4.00m, Y accuracy is +/-1.00m.  "
                      "Please go on to Section/ Measure"});
  EXPECT_TRUE(app.calibrated);
  EXPECT_TRUE(f.OKButton.enabled);
  EXPECT_FALSE(f.window.visible);
  EXPECT_EQ(toMetres(app.calibration, 400, 200), (MetrePoint{1200, 150}));
  suite::RecordingCanvas& c = shell.recording(app.modelCreation.Image1);
  EXPECT_EQ(c.pixel(100 + 12, 50 + 1), suite::colors::Aqua);
  EXPECT_EQ(c.pixel(850 - 1, 350 - 6), suite::colors::Aqua);
  // A third click before Measure repeats the completion with the same scales.
  EXPECT_EQ(press(10, 10), done);
}

// Pressing OK reuses the values already in the table. The refused click at (200, 400) shares the
// column of (200, 60), and the old calibration stays. The accepted pair is (200, 60) and (950,
// 360): 3000 m over 750 pixels is again 4 m per pixel.
TEST_F(Digitising, SecondCalibrationPointInTheFirstOnesColumnIsRefusedAndTheOldOneHolds) {
  lithologies();
  openBitmap();
  calibrate();
  ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Calibrate"}));
  shell.click(app.calibrationTable.OKButton);
  press(200, 60);
  const std::vector<std::string> refused = press(200, 400);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].find("different pixel columns and rows"), std::string::npos);
  EXPECT_FLOAT_EQ(app.calibration.xScale, 4.0f) << "the calibration before still holds";
  EXPECT_EQ(app.calibration.px1, 100);
  press(950, 360);
  EXPECT_EQ(app.calibration.px1, 200);
  EXPECT_FLOAT_EQ(app.calibration.xScale, 4.0f);
}

// A trailing slash is accepted: "1/3/" is two units, so one interface and one depth. Clicks on the
// section are refused until a sequence is OKed.
TEST_F(Digitising, SequenceAcceptedAsksForItsDepths) {
  ready();
  EXPECT_EQ(app.measure.window.caption, "MEASURE");
  EXPECT_EQ(app.measure.Edit1.text, "1");
  EXPECT_FALSE(app.measure.NextButton.enabled);
  EXPECT_FALSE(app.measure.FinishButton.enabled);
  EXPECT_EQ(press(400, 100), std::vector<std::string>{"Please OK Lithological Sequence"});
  EXPECT_EQ(sequence("1/3/"), std::vector<std::string>{"Click on 1 depths at CP 1"});
  EXPECT_FALSE(app.measure.OKButton.enabled);
  EXPECT_TRUE(app.measure.AbortButton.enabled);
}

// "1//3" is kept in Edit2 for editing. "1/7" is cleared because only 4 lithologies exist; the
// message names position 2, where the 7 stands, not the value. At CP 1 there is no earlier CP to
// go back to.
TEST_F(Digitising, RefusedSequenceTextsLeaveTheCpWaiting) {
  ready();
  EXPECT_EQ(sequence("1//3"), std::vector<std::string>{
                                  "Please check the Lithology Sequence for '//' or '12' errors"});
  EXPECT_EQ(app.measure.Edit2.text, "1//3") << "kept for editing";
  EXPECT_EQ(sequence("1/7"),
            std::vector<std::string>{"Lithology number 2 is greater than any specified in the "
                                     "model: please review the sequence."});
  EXPECT_EQ(app.measure.Edit2.text, "");
  EXPECT_FALSE(app.sequenceAccepted);
  EXPECT_TRUE(app.measure.OKButton.enabled);
  EXPECT_EQ(clickSaid(app.measure.PreviousButton), std::vector<std::string>{"No previous CP exists"});
}

// Four units need three depths. The first click fixes the CP's column, and later clicks must lie
// within 12 m of it and be no shallower than the last. Once three depths are in, a further click
// is answered with completion even though row 360 lies beyond the calibration. The third depth is
// stored as (1200, 350 - 50) = (1200, 300).
TEST_F(Digitising, DepthClicksAndTheirRules) {
  ready();
  sequence("1/2/3/4");
  EXPECT_EQ(press(400, 100), std::vector<std::string>{});
  // 4 m per pixel: three pixels (12 m) to the side are within Round(3 * 4) = 12 m, four are not.
  EXPECT_EQ(press(403, 99), std::vector<std::string>{"This depth is less than the last: please repeat"});
  EXPECT_EQ(press(403, 100), std::vector<std::string>{}) << "the same depth twice is a pinch-out";
  EXPECT_EQ(press(404, 120),
            std::vector<std::string>{"Too far off the CP: please repeat that depth"});
  EXPECT_EQ(press(400, 351),
            std::vector<std::string>{"This depth is beyond the calibration: please repeat"});
  EXPECT_EQ(press(400, 350), std::vector<std::string>{"NEXT CP (or another OPTION)"});
  EXPECT_EQ(press(400, 360),
            std::vector<std::string>{"Depths completed: NEXT CP (or another OPTION)"});
  EXPECT_TRUE(app.measure.NextButton.enabled);
  EXPECT_TRUE(app.measure.ScrollButton.enabled);
  EXPECT_FALSE(app.measure.FinishButton.enabled) << "not at CP 1";
  EXPECT_EQ(app.measure.Edit2.text, "");
  ASSERT_EQ(app.clicks.size(), 3u);
  EXPECT_EQ(app.clicks[2], (MetrePoint{1200, 300}));
  EXPECT_EQ(shell.recording(app.modelCreation.Image1).pixel(400, 350), suite::colors::Red);
}

// Abort waits for one more click. That click erases every cross drawn for this CP and records no
// depth itself.
TEST_F(Digitising, AbortTurnsTheCrossesWhiteAndTheClickIsNoDepth) {
  ready();
  sequence("1/2/3");
  press(400, 100);
  press(400, 200);
  EXPECT_EQ(clickSaid(app.measure.AbortButton),
            std::vector<std::string>{"First, click anywhere on the section to delete current depths"});
  EXPECT_EQ(press(600, 300), std::vector<std::string>{
                                 "Now edit or OK the Lithology Sequence and re-measure the depths"});
  suite::RecordingCanvas& c = shell.recording(app.modelCreation.Image1);
  EXPECT_EQ(c.pixel(400, 100), suite::colors::White);
  EXPECT_EQ(c.pixel(400, 200), suite::colors::White);
  EXPECT_EQ(c.pixel(600, 300), suite::colors::White) << "no cross at the aborting click";
  EXPECT_TRUE(app.clicks.empty());
  EXPECT_TRUE(app.measure.OKButton.enabled);
  EXPECT_FALSE(app.measure.AbortButton.enabled);
}

// Each block written is the CP number, the depth count, one "distance depth" line per depth, then
// the sequence. The Previous click at CP 2 says nothing and puts CP 1's sequence back into Edit2.
// Finish is enabled only from CP 2 on, once all that CP's depths are in.
TEST_F(Digitising, NextCpWritesOneBlockOrTwoAndFinishIsOfferedFromCpTwo) {
  ready();
  const std::string header = digitisingFile();
  measureCp("1/2/3", 400, {100, 200});
  shell.click(app.measure.NextButton);
  EXPECT_EQ(digitisingFile(), header + "1\r\n2\r\n1200.0 50.0\r\n1200.0 150.0\r\n1/2/3\r\n");
  EXPECT_EQ(app.fileCpNumber, 2);
  EXPECT_EQ(app.measure.Edit1.text, "2");
  EXPECT_EQ(clickSaid(app.measure.PreviousButton), std::vector<std::string>{});
  EXPECT_EQ(app.measure.Edit2.text, "1/2/3");

  // A wedge of unit 4 starts between units 2 and 3.
  measureCp("1/2/4/3", 600, {110, 190});
  EXPECT_FALSE(app.measure.FinishButton.enabled);
  press(600, 190);
  EXPECT_TRUE(app.measure.FinishButton.enabled);
  const std::string before = digitisingFile();
  shell.click(app.measure.NextButton);
  // The pinch-out makes Next write two blocks. Block 2 has CP 1's sequence "1/2/3" at the new
  // distance 2000 m with the depths 60 and 140. Block 3 is the user's CP with all three depths.
  EXPECT_EQ(digitisingFile(), before +
                                  "2\r\n2\r\n2000  60.0\r\n2000  140.0\r\n1/2/3\r\n"
                                  "3\r\n3\r\n2000.0 60.0\r\n2000.0 140.0\r\n2000.0 140.0\r\n1/2/4/3\r\n");
  EXPECT_EQ(app.fileCpNumber, 4) << "two blocks";
  EXPECT_EQ(app.cpNumber, 3) << "one CP of the user's";
}

// Two units more than the previous CP open the review window. Its Review button leads to the
// pinch-out help, and closing that returns to MEASURE with OK enabled.
TEST_F(Digitising, TwoMoreUnitsAskForAReviewAndThePinchOutHelp) {
  ready();
  measureCp("1/2/3", 400, {100, 200});
  shell.click(app.measure.NextButton);
  EXPECT_EQ(sequence("1/2/4/2/3"), std::vector<std::string>{});
  EXPECT_TRUE(app.review.window.visible);
  shell.click(app.review.ReviewButton);
  EXPECT_FALSE(app.review.window.visible);
  EXPECT_TRUE(app.pinchOuts.window.visible);
  EXPECT_FALSE(shell.recording(app.pinchOuts.Image1).ops.empty()) << "the illustration is drawn";
  shell.click(app.pinchOuts.CloseButton);
  EXPECT_TRUE(app.measure.OKButton.enabled);
  // The corrected sequence connects; no review for one unit more.
  EXPECT_EQ(sequence("1/2/2/3"), std::vector<std::string>{"Click on 3 depths at CP 2"});
  EXPECT_FALSE(app.review.window.visible);
}

// The three depths clicked under the five-unit sequence stay. The corrected four-unit sequence
// needs exactly three, so the CP completes at once and Next and Finish are both offered.
TEST_F(Digitising, ACorrectedSequenceKeepsItsDepthsAndCanCompleteThem) {
  ready();
  measureCp("1/2/3", 400, {100, 200});
  shell.click(app.measure.NextButton);
  measureCp("1/2/4/2/3", 600, {100, 150, 200});
  shell.click(app.review.ReviewButton);
  shell.click(app.pinchOuts.CloseButton);
  EXPECT_EQ(sequence("1/2/2/3"),
            (std::vector<std::string>{"Click on 3 depths at CP 2", "NEXT CP (or another OPTION)"}));
  EXPECT_TRUE(app.measure.NextButton.enabled);
  EXPECT_TRUE(app.measure.FinishButton.enabled);
}

// Carry On keeps the sequence that caused the review and asks for its depths: "1/2/3/4" needs 3.
TEST_F(Digitising, CarryOnAsksForTheDepths) {
  ready();
  measureCp("1/2", 400, {100});
  shell.click(app.measure.NextButton);
  sequence("1/2/3/4");
  ASSERT_TRUE(app.review.window.visible);
  EXPECT_EQ(clickSaid(app.review.CarryOnButton), std::vector<std::string>{"Click on 3 depths at CP 2"});
  EXPECT_FALSE(app.review.window.visible);
}

// "3/1" cannot be joined to CP 1's "1/2/3". Next then writes nothing, keeps the CP number and its
// one click, and stays enabled so the sequence can be changed.
TEST_F(Digitising, UnconnectableSequenceIsRefusedAndTheCpKept) {
  ready();
  measureCp("1/2/3", 400, {100, 200});
  shell.click(app.measure.NextButton);
  measureCp("3/1", 600, {150});
  const std::string before = digitisingFile();
  const std::vector<std::string> said = clickSaid(app.measure.NextButton);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("cannot be connected"), std::string::npos);
  EXPECT_EQ(digitisingFile(), before);
  EXPECT_EQ(app.cpNumber, 2);
  EXPECT_EQ(app.clicks.size(), 1u);
  EXPECT_TRUE(app.measure.NextButton.enabled);
}

// Recalibration reports one accuracy. CP 1, measured before the scroll, still counts, so numbering
// goes on at 2 after Measure is chosen again.
TEST_F(Digitising, ScrollSectionRecalibratesAndTheNumberingGoesOn) {
  ready();
  measureCp("1/2/3", 400, {100, 200});
  EXPECT_EQ(clickSaid(app.measure.ScrollButton),
            std::vector<std::string>{
                "Scroll the image to a new position, then re-calibrate and continue measuring"});
  EXPECT_TRUE(app.calibrationTable.window.visible);
  press(100, 50);
  EXPECT_EQ(press(850, 350), (std::vector<std::string>{
                                 "Re-Calibration complete: accuracy is +/-4.00m.",
                                 "Continue by clicking on Section/ Measure on the menu and then "
                                 "enter the Lithology Sequence for the next CP"}));
  ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Measure"}));
  EXPECT_EQ(app.fileCpNumber, 2);
  EXPECT_EQ(app.cpNumber, 2);
  // Measure chosen again while MEASURE is shown keeps the count too.
  ASSERT_TRUE(shell.choose(app.modelCreation.window, {"Section", "Measure"}));
  EXPECT_EQ(app.fileCpNumber, 2);
}

// The finish dialog defaults to No (index 1), which returns to MEASURE. Yes (index 0) writes
// Wedge.mod into the data folder and closes MEASURE, model creation and the dialog. Afterwards the
// model counts as present, so Seismic section / Parameters / New opens with no message.
TEST_F(Digitising, FinishYesWritesTheModelAndClosesTheWindows) {
  ready();
  measureCp("1/2/3", 400, {100, 200});
  shell.click(app.measure.NextButton);
  measureCp("1/2/3", 700, {120, 220});
  shell.click(app.measure.FinishButton);
  EXPECT_TRUE(app.finish.window.visible);
  EXPECT_EQ(app.finish.RadioGroup1.itemIndex, 1) << "No";
  shell.click(app.finish.OKButton);
  EXPECT_FALSE(app.finish.window.visible);
  EXPECT_TRUE(app.measure.window.visible);
  EXPECT_FALSE(app.measure.FinishButton.enabled) << "until the next CP's depths are complete";
  measureCp("1/2/3", 900, {130, 230});
  shell.click(app.measure.FinishButton);
  shell.select(app.finish.RadioGroup1, 0);
  shell.click(app.finish.OKButton);
  EXPECT_EQ(shell.lastMessage(), "Geological Model data saved in " + (dir / "Wedge.mod").string());
  EXPECT_FALSE(app.measure.window.visible);
  EXPECT_FALSE(app.modelCreation.window.visible);
  EXPECT_FALSE(app.finish.window.visible);
  ASSERT_TRUE(fs::exists(dir / "Wedge.mod"));
  // The section's parameters can follow at once.
  EXPECT_EQ(shell.messagesOf(app.main.window, {"Seismic section", "Parameters", "New"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace geocast

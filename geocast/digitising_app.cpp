// GEOCAST's digitising: the model-creation window with its image and menu,
// the calibration, and the measuring of control points in the MEASURE window
// up to FINISH.
#include <algorithm>
#include <vector>

#include "common/convert.h"
#include "common/run_time_error.h"
#include "geocast/digitising_drawing.h"
#include "geocast/geocast_app.h"

namespace geocast {

namespace {

// Font of the two headings, CONTROL POINT (CP) DATA and OPTIONS, in MEASURE.
const suite::Font kHeading{"MS Sans Serif", 13, suite::colors::Red, true};

}  // namespace

ModelCreationForm::ModelCreationForm() {
  window.maximized = true;
  window.background = suite::colors::White;
  Image1.name = "Image1";
  // The image takes the fixed digitising size rather than the 1024 x 768 window, so a large scan
  // keeps its pixels.
  Image1.width = kDigitisingWidth;
  Image1.height = kDigitisingHeight;
  Image1.fill = true;
  window.controls = {&Image1};
}

CalibrationForm::CalibrationForm() {
  window.stayOnTop = true;
  window.fixedSize = true;
  place(Label1, "Label1", "Left Point", {40, 8, 110, 16});
  place(Label2, "Label2", "Right Point", {190, 8, 110, 16});
  place(Label3, "Label3", "X", {20, 33, 12, 16});
  place(Edit1, "Edit1", {40, 30, 110, 21});
  place(Label4, "Label4", "Y", {20, 63, 12, 16});
  place(Edit2, "Edit2", {40, 60, 110, 21});
  place(Label5, "Label5", "X", {172, 33, 12, 16});
  place(Edit3, "Edit3", {190, 30, 110, 21});
  place(Label6, "Label6", "Y", {172, 63, 12, 16});
  place(Edit4, "Edit4", {190, 60, 110, 21});
  place(Label7, "Label7", "Enter coordinates of two reference points, one ", {12, 96, 320, 16});
  place(Label8, "Label8", "at top left and one at bottom right of the image,", {12, 114, 320, 16});
  place(Label9, "Label9", "then click OK and follow prompts.", {12, 132, 320, 16});
  place(OKButton, "OKButton", "OK", {132, 170, 75, 25});
  // "9999" marks a box as unset: CalibrationOKClick refuses while any box still reads 9999, so all
  // four must be overwritten.
  for (suite::EditBox* e : {&Edit1, &Edit2, &Edit3, &Edit4}) e->text = "9999";
  window.controls = {&Label1, &Label2, &Label3, &Edit1, &Label4, &Edit2, &Label5,
                     &Edit3,  &Label6, &Edit4,  &Label7, &Label8, &Label9, &OKButton};
}

MeasureForm::MeasureForm() {
  window.stayOnTop = true;
  window.fixedSize = true;
  place(Label1, "Label1", "CONTROL POINT (CP) DATA", {16, 10, 200, 16}, kHeading);
  place(Label2, "Label2", "OPTIONS", {300, 10, 120, 16}, kHeading);
  place(Label3, "Label3", "CP No.", {16, 44, 90, 16});
  place(Edit1, "Edit1", {120, 40, 60, 21});
  Edit1.readOnly = true;
  place(Label4, "Label4", "LITHOLOGY", {16, 80, 100, 16});
  place(Label5, "Label5", "SEQUENCE", {16, 96, 100, 16});
  place(Edit2, "Edit2", {120, 86, 130, 21});
  place(Label6, "Label6", "Enter New e.g 1/3/2/4/", {120, 110, 150, 16});
  place(OKButton, "OKButton", "OK", {120, 140, 75, 25});
  place(PreviousButton, "PreviousButton", "As Previous CP", {120, 180, 130, 25});
  place(AbortButton, "AbortButton", "Abort + Re-do", {300, 40, 140, 25});
  place(ScrollButton, "ScrollButton", "Scroll Section", {300, 80, 140, 25});
  place(NextButton, "NextButton", "NEXT CP", {300, 120, 140, 25});
  place(FinishButton, "FinishButton", "Finish", {300, 180, 140, 25});
  window.controls = {&Label1, &Label2, &Label3,         &Edit1,       &Label4,
                     &Label5, &Edit2,  &Label6,         &OKButton,    &PreviousButton,
                     &AbortButton,     &ScrollButton,   &NextButton,  &FinishButton};
}

FinishForm::FinishForm() {
  window.stayOnTop = true;
  window.fixedSize = true;
  // FinishOKClick finishes only when item 0, "Yes", is chosen.
  place(RadioGroup1, "RadioGroup1", "Finish Now?", {"Yes", "No"}, {20, 10, 120, 100}, 1);
  place(OKButton, "OKButton", "OK", {42, 130, 75, 25});
  window.controls = {&RadioGroup1, &OKButton};
}

ReviewForm::ReviewForm() {
  window.fixedSize = true;
  Memo1.name = "Memo1";
  Memo1.font = suite::Font{"Times New Roman", 20};
  Memo1.bounds = {8, 8, 484, 200};
  Memo1.lines = {"The number of interfaces has changed by more than one",
                 "since the last Control Point.  You may be starting or",
                 "stopping a lensoid unit at a pinch-out.  If the unit",
                 "is the deepest in a sequence then click CARRY ON.  If",
                 "the unit is elsewhere in the sequence, or there is",
                 "some other problem, click REVIEW."};
  place(CarryOnButton, "CarryOnButton", "CARRY ON", {90, 230, 110, 30});
  place(ReviewButton, "ReviewButton", "REVIEW", {300, 230, 110, 30});
  window.controls = {&Memo1, &CarryOnButton, &ReviewButton};
}

PinchOutsForm::PinchOutsForm() {
  window.fixedSize = true;
  Image1.name = "Image1";
  Image1.fill = false;
  Image1.width = kPinchOutPictureWidth;
  Image1.height = kPinchOutPictureHeight;
  // Centred in the 500-pixel window: (500 - 210) / 2 = 145.
  Image1.bounds = {(500 - kPinchOutPictureWidth) / 2, 8, kPinchOutPictureWidth,
                   kPinchOutPictureHeight};
  Memo1.name = "Memo1";
  Memo1.font = suite::Font{"Courier New", 13};
  Memo1.bounds = {8, 322, 484, 180};
  Memo1.lines = {"HANDLING PINCH-OUTS",
                 "Unit 4 is encased in Unit 2.  Lithological sequence",
                 "1/2/3/ cannot connect directly to 1/2/4/2/3/, so define",
                 "an extra CP and insert a dummy interface there,",
                 "which generates no reflection.  The next sequence",
                 "becomes 1/2/2/3/ which will connect OK to 1/2/4/2/3.",
                 "",
                 "Click Close to return to the MEASURE window and",
                 "review the lithological sequence."};
  place(CloseButton, "CloseButton", "Close", {212, 512, 75, 25});
  window.controls = {&Image1, &Memo1, &CloseButton};
}

// Binds the menu, the image click and every button of the digitising windows to GeocastApp
// handlers. The forms hold only controls, and all digitising state stays in GeocastApp.
void GeocastApp::setUpDigitising() {
  modelCreation.window.menu = {
      suite::menuItem("Lithologies", nullptr,
                      {suite::menuItem("New", [this] { LithologiesNew1Click(); })}),
      suite::menuItem("Section", nullptr,
                      {suite::menuItem("Open Bitmap", [this] { OpenBitmap1Click(); }),
                       suite::menuItem("Calibrate", [this] { Calibrate1Click(); }),
                       suite::menuItem("Measure", [this] { Measure1Click(); })}),
      suite::menuItem("Exit", [this] { ExitCreation1Click(); }),
  };
  // One image handler serves calibration and measuring alike; ImageMouseDown picks the step from
  // the mode flags, and the mouse button is ignored.
  modelCreation.Image1.onMouseDown = [this](int x, int y, suite::MouseButton) {
    ImageMouseDown(x, y);
  };
  calibrationTable.OKButton.onClick = [this] { CalibrationOKClick(); };
  // The table is given its size again each time it is shown.
  calibrationTable.window.onShow = [this] {
    calibrationTable.window.width = 340;
    calibrationTable.window.height = 220;
  };
  measure.OKButton.onClick = [this] { MeasureOKClick(); };
  measure.PreviousButton.onClick = [this] { AsPreviousClick(); };
  measure.AbortButton.onClick = [this] { AbortClick(); };
  measure.ScrollButton.onClick = [this] { ScrollSectionClick(); };
  measure.NextButton.onClick = [this] { NextCpClick(); };
  measure.FinishButton.onClick = [this] { FinishClick(); };
  finish.OKButton.onClick = [this] { FinishOKClick(); };
  review.CarryOnButton.onClick = [this] { CarryOnClick(); };
  review.ReviewButton.onClick = [this] { ReviewClick(); };
  pinchOuts.CloseButton.onClick = [this] { PinchOutsCloseClick(); };
  // The illustration is drawn again from fixed coordinates on every paint.
  pinchOuts.Image1.onPaint = [this] { drawPinchOutIllustration(shell_.canvas(pinchOuts.Image1)); };
}

// ------------------------------------------------------------ model creation

void GeocastApp::LithologiesNew1Click() {
  modelCreated = true;
  showLithologies();
}

// A cancelled dialog changes nothing. A file the shell cannot load throws RunTimeError, and the
// image and bitmapOpened keep their earlier state.
void GeocastApp::OpenBitmap1Click() {
  // BMP as scanners write it, and the PNG and JPEG files of today's scanners.
  std::optional<std::string> path = shell_.openDialog(
      {.title = "Open Bitmap", .initialDir = dataFolder, .defaultExt = "bmp",
       .filter = "*.bmp|*.bmp|*.png|*.png|*.jpg; *.jpeg|*.jpg;*.jpeg|Pictures|*.bmp;*.png;*.jpg;*.jpeg"});
  if (!path) return;
  suite::Picture loaded;
  loaded.name = "loaded";
  if (!shell_.loadPicture(loaded, *path)) throw suite::RunTimeError("Bitmap image is not valid");
  // Drawn unscaled from the top-left corner into the fixed-size image; a
  // larger picture is cut at the image's edges.
  suite::Canvas& from = shell_.canvas(loaded);
  suite::Canvas& to = shell_.canvas(modelCreation.Image1);
  to.brush = {suite::colors::White, false};
  // The whole image is cleared first, so a smaller picture leaves white around it rather than the
  // previous section.
  to.fillRect(0, 0, to.width(), to.height());
  const int w = std::min(from.width(), to.width());
  const int h = std::min(from.height(), to.height());
  // max guards the buffer size against a negative width. Pixels are copied one row at a time
  // through this buffer.
  std::vector<suite::Color> row(static_cast<size_t>(std::max(w, 0)));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) row[static_cast<size_t>(x)] = from.pixel(x, y);
    to.drawPixels(0, y, w, 1, row.data());
  }
  // Calibrate refuses until this is set.
  bitmapOpened = true;
  shell_.update();
}

void GeocastApp::Calibrate1Click() {
  // Lithologies are checked before the bitmap, so only the first missing step is reported.
  if (suite::refuse(shell_, !lithologiesDefined, "Please set up Lithologies first")) return;
  if (suite::refuse(shell_, !bitmapOpened, "Please open the section's bitmap image first")) return;
  // The click count starts again, so the next image click is taken as the first calibration point.
  // Measuring clicks are ignored until Measure is chosen again.
  calibrationClicks = 0;
  calibrating = true;
  measuring = false;
  shell_.show(calibrationTable.window);
}

// The typed values go only into boxValues here; the two image clicks still have to be made before
// calibrationStep copies them into the calibration.
void GeocastApp::CalibrationOKClick() {
  CalibrationForm& f = calibrationTable;
  // Read in order; a value that is not a number stops at it, the ones read
  // before it delivered.
  suite::EditBox* boxes[4] = {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4};
  bool unset = false;
  for (int k = 0; k < 4; ++k) {
    const float v = static_cast<float>(suite::StrToFloat(boxes[k]->text));
    boxValues[static_cast<size_t>(k)] = v;
    // Any box whose value still reads 9999, the preset, counts as unset.
    if (v == 9999.0f) unset = true;
  }
  if (suite::refuse(shell_, unset, "Please complete all calibration points")) return;
  shell_.message("Now click on the two Calibration Points");
  // OK stays disabled while the two points are clicked; calibrationStep enables it again.
  f.OKButton.enabled = false;
}

void GeocastApp::ImageMouseDown(int x, int y) {
  // Both flags are tested, but Calibrate, Scroll Section and Measure each clear the other mode, so
  // at most one step runs per click.
  if (calibrating || recalibrating) calibrationStep(x, y);
  if (measuring) measuringStep(x, y);
}

void GeocastApp::calibrationStep(int x, int y) {
  suite::Canvas& c = shell_.canvas(modelCreation.Image1);
  // A first click is only recorded and marked in aqua.
  if (calibrationClicks == 0) {
    firstCalibrationClick = {x, y};
    calibrationClicks = 1;
    drawCross(c, x, y, suite::colors::Aqua);
    return;
  }
  if (calibrationClicks == 1) {
    // The trial carries only the first click, which is all that secondPointRefusal reads besides
    // the new pixel. A refused click leaves calibrationClicks at 1, so the next click is tried
    // again as the second point.
    Calibration trial;
    trial.px1 = firstCalibrationClick.x;
    trial.py1 = firstCalibrationClick.y;
    const std::string refusal = secondPointRefusal(trial, x, y);
    if (suite::refuse(shell_, !refusal.empty(), refusal)) return;
    secondCalibrationClick = {x, y};
    calibrationClicks = 2;
    drawCross(c, x, y, suite::colors::Aqua);
  }
  // The new calibration takes over only now; until here the one before held.
  calibrationTable.OKButton.enabled = true;
  calibrated = true;
  shell_.hide(calibrationTable.window);
  calibration.leftX = boxValues[0];
  calibration.leftY = boxValues[1];
  calibration.rightX = boxValues[2];
  calibration.rightY = boxValues[3];
  calibration.px1 = firstCalibrationClick.x;
  calibration.py1 = firstCalibrationClick.y;
  calibration.px2 = secondCalibrationClick.x;
  calibration.py2 = secondCalibrationClick.y;
  computeScales(calibration);
  // The app keeps its own copies of the scales for code that reads them outside the calibration.
  xScale = calibration.xScale;
  yScale = calibration.yScale;
  // The flag that started the clicks chooses the message. recalibrating stays set until Measure is
  // chosen, which is how Measure1Click knows to keep the file's CP numbering.
  if (calibrating) {
    shell_.message(calibrationCompleteMessage(calibration));
  } else {
    shell_.message(recalibrationCompleteMessage(calibration));
    shell_.message(
        "Continue by clicking on Section/ Measure on the menu and then enter the Lithology "
        "Sequence for the next CP");
  }
}

void GeocastApp::Measure1Click() {
  if (suite::refuse(shell_, !calibrated, "Please Calibrate first")) return;
  calibrating = false;
  measuring = true;
  // Chosen again while MEASURE is shown, the CP count goes on.
  const bool shown = measure.window.visible;
  // A recalibration after Scroll Section keeps fileCpNumber, so later CP blocks go on numbering in
  // the same digitising file.
  if (!recalibrating && !shown) fileCpNumber = 1;
  recalibrating = false;
  // Only a MEASURE window that is not yet shown starts from CP 1 with no clicks. Scroll Section
  // leaves the window shown, so measuring picks up where it stopped.
  if (!shown) {
    clicks.clear();
    cpNumber = 1;
    measure.Edit1.text = std::to_string(cpNumber);
    enterSequenceState();
    // Set after enterSequenceState, which disables it, so Scroll Section is offered at the first
    // CP.
    measure.ScrollButton.enabled = true;
  }
  shell_.show(measure.window);
}

void GeocastApp::ExitCreation1Click() { shell_.hide(modelCreation.window); }

// ------------------------------------------------------------------ MEASURE

void GeocastApp::setSequenceControls(bool enabled) {
  MeasureForm& f = measure;
  for (suite::Control* c : std::initializer_list<suite::Control*>{
           &f.OKButton, &f.PreviousButton, &f.Label3, &f.Label4, &f.Label5, &f.Label6})
    c->enabled = enabled;
}

// The state at the start of each CP: a sequence must be OKed before any depth click counts, and
// every option but the sequence controls is off.
void GeocastApp::enterSequenceState() {
  MeasureForm& f = measure;
  sequenceAccepted = false;
  abortRequested = false;
  setSequenceControls(true);
  f.AbortButton.enabled = false;
  f.NextButton.enabled = false;
  f.ScrollButton.enabled = false;
  f.FinishButton.enabled = false;
}

void GeocastApp::MeasureOKClick() {
  MeasureForm& f = measure;
  // On refusal only the message is shown, and the box is cleared when checkSequence asks for it.
  // The CP state is left as it was.
  const SequenceCheck r = checkSequence(f.Edit2.text, lithologyTable.count);
  if (!r.accepted) {
    shell_.message(r.message);
    if (r.clearBox) f.Edit2.text.clear();
    return;
  }
  currentSequence = r.sequence;
  expectedCount = r.expected;
  // With no previous CP the comparison is made against an empty sequence.
  const std::string previous = previousCp ? previousCp->sequence : std::string();
  // From the second CP written to this file on, a change that needsReview flags opens the review
  // window in place of the depth prompt. CarryOnClick gives the prompt later.
  if (fileCpNumber > 1 && needsReview(previous, currentSequence))
    shell_.show(review.window);
  else
    shell_.message(depthsPrompt());
  // Once accepted, the sequence controls and the next, scroll and finish options stay off until
  // the depths complete. Abort is the way back to editing.
  sequenceAccepted = true;
  f.NextButton.enabled = false;
  f.ScrollButton.enabled = false;
  f.FinishButton.enabled = false;
  f.AbortButton.enabled = true;
  setSequenceControls(false);
  // A sequence corrected after its depths were clicked keeps them; when they
  // already complete it, the CP can be written at once instead of waiting
  // for a click that every later press refuses.
  if (!clicks.empty() && static_cast<int>(clicks.size()) == expectedCount) depthsComplete();
  else if (static_cast<int>(clicks.size()) > expectedCount)
    shell_.message("More depths are clicked than this sequence has interfaces: please use Abort + Re-do");
}

// Reached when the clicked depths match the expected count.
void GeocastApp::depthsComplete() {
  MeasureForm& f = measure;
  shell_.message("NEXT CP (or another OPTION)");
  f.NextButton.enabled = true;
  f.ScrollButton.enabled = true;
  // The box is cleared so that the next CP's sequence is typed afresh or taken with As Previous.
  f.Edit2.text.clear();
  // cpNumber above 1 means writeCp has already succeeded once, so Finish appears only when a
  // second CP is ready.
  if (cpNumber > 1) f.FinishButton.enabled = true;
}

// For example, "Click on 3 depths at CP 2".
std::string GeocastApp::depthsPrompt() const {
  return "Click on " + std::to_string(expectedCount) + " depths at CP " + std::to_string(cpNumber);
}

void GeocastApp::AsPreviousClick() {
  // fileCpNumber 1 means nothing has been written to this file yet.
  if (suite::refuse(shell_, fileCpNumber == 1 || !previousCp, "No previous CP exists")) return;
  measure.Edit2.text = previousCp->sequence;
}

// The depths are dropped at once, but their red marks stay until the next image click, which
// measuringStep uses to paint them white. That click is not taken as a depth.
void GeocastApp::AbortClick() {
  abortRequested = true;
  clicks.clear();
  shell_.message("First, click anywhere on the section to delete current depths");
}

void GeocastApp::measuringStep(int x, int y) {
  MeasureForm& f = measure;
  // Checked first, so no depth counts before a sequence is OKed. After an abort the clicks are
  // empty, so the next test lets the erasing click through.
  if (suite::refuse(shell_, !sequenceAccepted, "Please OK Lithological Sequence")) return;
  if (suite::refuse(shell_, static_cast<int>(clicks.size()) >= expectedCount,
                    "Depths completed: NEXT CP (or another OPTION)"))
    return;
  if (abortRequested) {
    suite::Canvas& c = shell_.canvas(modelCreation.Image1);
    for (const suite::Point& m : marks) drawCross(c, m.x, m.y, suite::colors::White);
    shell_.message("Now edit or OK the Lithology Sequence and re-measure the depths");
    f.NextButton.enabled = false;
    f.ScrollButton.enabled = false;
    f.AbortButton.enabled = false;
    f.FinishButton.enabled = false;
    setSequenceControls(true);
    abortRequested = false;
    return;
  }
  // The cap counts the marks drawn on the image, not the metre clicks.
  if (static_cast<int>(marks.size()) >= MaxClicksPerCp) {
    shell_.message("No more than " + std::to_string(MaxClicksPerCp) +
                   " depths can be clicked at one CP: please click NEXT CP");
    return;
  }
  // clicks hold metres for the file; marks hold the pixels only so that they can be painted over
  // later.
  const MetrePoint p = toMetres(calibration, x, y);
  const std::string refusal = clickRefusal(clicks, p, calibration.xScale, calibration.rightY);
  // A refused click adds no depth and no mark.
  if (suite::refuse(shell_, !refusal.empty(), refusal)) return;
  clicks.push_back(p);
  marks.push_back({x, y});
  drawCross(shell_.canvas(modelCreation.Image1), x, y, suite::colors::Red);
  // Exactly the expected count completes the CP; the test above refuses any later click.
  if (static_cast<int>(clicks.size()) == expectedCount) depthsComplete();
}

// Returns the outcome so that callers can tell a refused CP from a full model or an unaccepted
// sequence.
GeocastApp::CpWrite GeocastApp::writeCp() {
  MeasureForm& f = measure;
  if (suite::refuse(shell_, !sequenceAccepted,
                    "Please OK the Lithology Sequence"))
    return CpWrite::NotAccepted;
  // Made whole before anything changes, so a refused CP stays as it was.
  const CpBlocks b = cpBlocks(fileCpNumber, currentSequence, clicks, previousCp);
  // The refusal is shown either way. Scroll Section and Finish stop only on Refused, so with the
  // model full they go on.
  if (suite::refuse(shell_, !b.refusal.empty(),
                    b.refusal))
    return b.modelFull ? CpWrite::ModelFull : CpWrite::Refused;
  // The number on screen rises by one, while the file's CP number rises by the block count
  // cpBlocks reports.
  enterSequenceState();
  ++cpNumber;
  f.Edit1.text = std::to_string(cpNumber);
  // Appended, so blocks written before, including those from before a scroll, stay in the file.
  appendLines(modelFile(".txt"), b.lines);
  fileCpNumber += b.blocks;
  // The CP just written becomes the reference for the next cpBlocks call, needsReview and As
  // Previous.
  PreviousCp prev;
  prev.meanDistance = meanDistance(clicks);
  for (const MetrePoint& c : clicks) prev.depths.push_back(c.depth);
  prev.sequence = currentSequence;
  previousCp = prev;
  clicks.clear();
  marks.clear();
  f.Edit2.text.clear();
  return CpWrite::Written;
}

void GeocastApp::NextCpClick() { writeCp(); }

void GeocastApp::ScrollSectionClick() {
  // On NotAccepted or ModelFull the window still goes on to recalibration.
  if (writeCp() == CpWrite::Refused) return;
  shell_.message("Scroll the image to a new position, then re-calibrate and continue measuring");
  // The calibration table is shown again with its click count at 0, so the next two image clicks
  // recalibrate.
  calibrationClicks = 0;
  recalibrating = true;
  calibrating = false;
  measuring = false;
  shell_.show(calibrationTable.window);
}

void GeocastApp::FinishClick() {
  // A CP that cannot be connected is kept for review; with the model full,
  // finishing is what is left to do.
  if (writeCp() == CpWrite::Refused) return;
  shell_.show(finish.window);
}

void GeocastApp::FinishOKClick() {
  // Any choice other than item 0, "Yes", only closes FINISH, and measuring goes on.
  if (finish.RadioGroup1.itemIndex != 0) {
    shell_.hide(finish.window);
    return;
  }
  // If finishModel fails, every window stays open and modelCreated is unchanged.
  if (!finishModel()) return;
  modelCreated = true;
  shell_.hide(measure.window);
  shell_.hide(modelCreation.window);
  shell_.hide(finish.window);
}

// The sequence was already accepted in MeasureOKClick, so carrying on only gives the depth prompt.
void GeocastApp::CarryOnClick() {
  shell_.message(depthsPrompt());
  shell_.hide(review.window);
}

// The pinch-out help replaces the review window. Its Close button re-enables the sequence controls
// so that the sequence can be corrected.
void GeocastApp::ReviewClick() {
  shell_.hide(review.window);
  shell_.show(pinchOuts.window);
}

void GeocastApp::PinchOutsCloseClick() {
  setSequenceControls(true);
  shell_.hide(pinchOuts.window);
}

}  // namespace geocast

// GEOCAST's command flow from the lithologies to the section, driven as a
// user drives it, with files in a folder of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "geocast/geocast_app.h"
#include "platform/app_fixture.h"

namespace geocast {
namespace {

namespace fs = std::filesystem;

// Ends every line, the last one included, with CR LF, so expected text can match the app's files
// byte for byte; an empty list gives an empty string.
std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// A model file as the app reads it: name, two lithologies at 2000 and 3000 m/s, two CPs at 0 and
// 1000 m whose one interface lies at 500 and 600 m between units 1 and 2, and a 700 ms section.
const char* const kModel =
    "Wedge\r\n2\r\n1   2000 2.07\r\n2   3000 2.29\r\n2\r\n      0  1\r\n  1   500  2\r\n"
    "   1000  1\r\n  1   600  2\r\n700\r\n";

// Drives GeocastApp as a user would: menu paths go through choose, open dialogs take their answers
// from shell.openAnswers in order, buttons are pressed with shell.click, and what the app says
// collects in shell.messages, with errors kept apart in shell.errors. Each test gets its own
// folder, dir.
class GeocastFlow : public suite::test::AppFixture<GeocastApp> {
 protected:
  // Sets the app's data path to dir by way of the Configure / Set Data Path route, so every file a
  // test reads or writes lands there; the ASSERT stops a test whose folder was not taken.
  void SetUp() override {
    shell.attach(app);
    shell.show(main());
    dataPathVia({"Configure", "Set Data Path"}, app.setDataPath);
    setDataPath(dir.string());
    ASSERT_EQ(app.dataFolder, dir.folder());
  }

  // Clears the messages first so the result holds only what this one menu choice said; a choice
  // that fails is recorded as a failure but its messages still come back.
  std::vector<std::string> run(std::vector<std::string> p) {
    shell.messages.clear();
    EXPECT_TRUE(choose(p));
    return shell.messages;
  }
  // The path must be queued before the menu choice, as the open dialog that the choice raises
  // takes its answer from shell.openAnswers.
  void openModel(const std::string& name, const std::string& text) {
    dir.write(name, text);
    shell.openAnswers.push_back(dir.path(name));
    ASSERT_TRUE(choose({"Geological model", "Open"}));
  }
  // A wavelet with a single spike at time 0 (1 ms).
  void loadSpike(int before = 2, int after = 2) {
    // Title, sample interval 1, then the sample count and the first time in ms, then one amplitude
    // per ms: with the defaults "5   -2" and 0, 0, 1, 0, 0, which the app keeps as firstMs -2 with
    // the peak scaled to 1000.
    std::vector<std::string> lines = {"spike", "1",
                                      std::to_string(before + after + 1) + "   " +
                                          std::to_string(-before)};
    for (int i = -before; i <= after; ++i) lines.push_back(i == 0 ? "1.0" : "0.0");
    dir.write("spike.sig", crlf(lines));
    shell.openAnswers.push_back(dir.path("spike.sig"));
    ASSERT_TRUE(choose({"Seismic section", "Wavelet"}));
  }
  // Types the four boxes and clicks Check before OK, because OK refuses until Check has been
  // clicked.
  void checkParameters(const char* trace, const char* sample, const char* peak,
                       const char* coherence) {
    ASSERT_TRUE(choose({"Seismic section", "Parameters", "New"}));
    SectionParametersForm& f = app.sectionParameters;
    f.Edit1.text = trace;
    f.Edit2.text = sample;
    f.Edit3.text = peak;
    f.Edit4.text = coherence;
    shell.click(f.CheckButton);
    shell.click(f.OKButton);
  }
  LithologiesForm& lith() { return app.lithologies; }
  // Fills all nine velocity boxes, blanking those past the list so a value from an earlier case
  // cannot linger, and returns only what this one Check said.
  std::vector<std::string> checkLithologies(const std::string& name,
                                            const std::vector<std::string>& velocities) {
    lith().Edit1.text = name;
    for (int k = 0; k < 9; ++k)
      lith().velocity[k].text = k < static_cast<int>(velocities.size()) ? velocities[k] : "";
    shell.messages.clear();
    shell.click(lith().CheckButton);
    return shell.messages;
  }
};

// Checks the form's caption and size, then each case's messages; every refusal ends with the same
// request to edit and check again.
TEST_F(GeocastFlow, LithologyCheckMessages) {
  app.showLithologies();
  EXPECT_EQ(lith().window.caption, "LITHOLOGIES");
  EXPECT_EQ(lith().window.width, 245);
  EXPECT_EQ(lith().window.height, 495);
  const std::string again = "Please edit data and click Check again";
  struct Case {
    std::string name;
    std::vector<std::string> velocities;
    std::vector<std::string> messages;
  };
  // The gap rule holds whether the first box or a middle one is blank; Range shows both bounds
  // reported by one check, and Edges that 1000 and 10000 themselves pass.
  for (const Case& c : {
           Case{"One", {"2000"}, {"Please supply at least one other lithology", again}},
           Case{"Gap", {"", "2000", "2300"}, {"There is a gap in the order of lithologies", again}},
           Case{"Gap3", {"2000", "", "2300"}, {"There is a gap in the order of lithologies", again}},
           Case{"Range",
                {"999", "10001"},
                {"No velocity less than 1000 m/s can be accepted",
                 "No velocity greater than 10000 m/s can be accepted", again}},
           Case{"Edges", {"1000", "10000"}, {"Data are OK"}},
           Case{"", {"2000", "2300"}, {"Please supply a model name", again}},
           Case{"../x", {"2000", "2300"}, {"Please supply a model name without / or \\", again}},
       }) {
    // Reset for each case so a pass in an earlier case cannot make a later one look passed; the
    // flag must then be true exactly when the last message is "Data are OK".
    app.lithologiesDefined = false;
    EXPECT_EQ(checkLithologies(c.name, c.velocities), c.messages) << c.name;
    EXPECT_EQ(app.lithologiesDefined, c.messages.back() == "Data are OK") << c.name;
  }
}

TEST_F(GeocastFlow, APassingCheckFillsDensitiesAndStartsTheDigitisingFile) {
  app.showLithologies();
  // Two density boxes are emptied so the check has to fill them; 2.073 and 2.147 equal 0.31 ×
  // V^0.25 for 2000 and 2300 m/s.
  lith().density[2].text = "";
  lith().density[1].text = "";
  // The name typed as "Pinchout1" is stored as "Pinchout", both in the box and as the model name.
  EXPECT_EQ(checkLithologies("Pinchout1", {"2000", "2300"}), std::vector<std::string>{"Data are OK"});
  EXPECT_EQ(lith().Edit1.text, "Pinchout");
  EXPECT_EQ(app.geoModelName, "Pinchout");
  EXPECT_EQ(lith().density[0].text, "2.073");
  EXPECT_EQ(lith().density[1].text, "2.147");
  EXPECT_EQ(app.lithologyTable.count, 2);
  // The digitising file starts with the name, the lithology count and one row per lithology,
  // velocity and density to two decimals, so 2.147 is written as 2.15.
  EXPECT_EQ(dir.read("Pinchout.txt"),
            crlf({"Pinchout", "2", "1  2000.00   2.07", "2  2300.00   2.15"}));

  // A typed density is kept as typed.
  lith().density[2].text = "2.5";
  EXPECT_EQ(checkLithologies("Pinchout", {"2000", "2300", "2600"}),
            std::vector<std::string>{"Data are OK"});
  EXPECT_EQ(lith().density[2].text, "2.5");
  // Box indices start at 0 and the table's at 1: density box 2 is lithology 3.
  EXPECT_EQ(app.lithologyTable.density[3], 2.5f);

  // A row cleared after a check: its old velocity gets no density.
  lith().density[2].text = "";
  EXPECT_EQ(checkLithologies("Pinchout", {"2000", "2300"}), std::vector<std::string>{"Data are OK"});
  EXPECT_EQ(lith().density[2].text, "");
  // The count drops back to 2, so each check rebuilds the table from the boxes as they stand.
  EXPECT_EQ(app.lithologyTable.count, 2);

  // Close after a passing check reports completion and hides the window.
  shell.messages.clear();
  shell.click(lith().CloseButton);
  EXPECT_EQ(shell.messages, std::vector<std::string>{"Lithological data complete: go on to Section"});
  EXPECT_FALSE(lith().window.visible);
}

// A velocity that is not an integer stops the check with a conversion error in shell.errors rather
// than a message, so the flag stays false and Frac.txt is never written.
TEST_F(GeocastFlow, AVelocityThatIsNotAnIntegerStopsTheCheck) {
  app.showLithologies();
  checkLithologies("Frac", {"2000.5", "2300"});
  EXPECT_EQ(shell.errors, std::vector<std::string>{"'2000.5' is not a valid integer value"});
  EXPECT_FALSE(app.lithologiesDefined);
  EXPECT_FALSE(fs::exists(dir / "Frac.txt"));
}

TEST_F(GeocastFlow, OpeningAModelShowsItsReport) {
  openModel("wedge.mod", kModel);
  EXPECT_TRUE(app.modelOpened);
  EXPECT_FALSE(app.modelCreated);
  EXPECT_EQ(app.geoModelName, "Wedge");
  EXPECT_TRUE(app.report.window.visible);
  EXPECT_EQ(app.report.window.caption, "Geological Model");
  ASSERT_GE(app.report.Memo1.lines.size(), 60u);
  EXPECT_EQ(app.report.Memo1.lines[0], "Wedge");
  EXPECT_EQ(app.report.Memo1.lines[5], "2 Control Points");
  ASSERT_EQ(shell.openDialogs.size(), 1u);
  EXPECT_EQ(shell.openDialogs[0].filter, "*.mod|*.mod");
  EXPECT_EQ(shell.openDialogs[0].initialDir, app.dataFolder);

  // A refused model leaves the one in memory and the flags as they were.
  app.modelOpened = false;
  openModel("bad.mod", "Bad\r\n10\r\n");
  // More than nine lithologies is refused, with the file's count quoted in the message.
  EXPECT_EQ(shell.lastMessage(), "This model has 10 lithologies: at most 9 can be used");
  EXPECT_EQ(app.model.name, "Wedge");
  EXPECT_FALSE(app.modelOpened);
}

// Each failing box goes back to its default, 20 m, 2 ms, 0.02 and 70, while passing boxes keep
// their typed values; every check ends with "Section Parameters OK" and sets parametersSet,
// failures included. The bounds are inclusive: 10 and 200 m, 0 and 0.3, 0 and 100.
TEST_F(GeocastFlow, ParameterCheckPutsEachFailingValueBackToItsDefault) {
  openModel("wedge.mod", kModel);
  ASSERT_TRUE(choose({"Seismic section", "Parameters", "New"}));
  SectionParametersForm& f = app.sectionParameters;
  EXPECT_TRUE(f.window.visible);
  EXPECT_EQ(f.window.width, 630);
  EXPECT_EQ(f.window.height, 155);
  const std::string ok = "Section Parameters OK";
  struct Case {
    std::array<const char*, 4> boxes;  // as typed
    std::vector<std::string> messages;
    SectionParameters after;
  };
  for (const Case& c : {
           Case{{"20", "2", "0.015", "70"}, {ok}, {20, 2, 0.015f, 70}},
           Case{{"5", "2", "0.015", "70"},
                {"Trace Interval should be between 10 and 200 m", ok},
                {20, 2, 0.015f, 70}},
           Case{{"10", "1", "0.3", "100"}, {ok}, {10, 1, 0.3f, 100}},
           Case{{"200", "4", "0", "0"}, {ok}, {200, 4, 0, 0}},
           Case{{"201", "3", "0.31", "100.5"},
                {"Trace Interval should be between 10 and 200 m",
                 "Sample Interval should be 1, 2 or 4 ms", "Noise amplitude should not be >0.3",
                 "% Noise trace-to-trace should not be >100", ok},
                {20, 2, 0.02f, 70}},
           Case{{"20", "8", "0.015", "70"}, {"Sample Interval should be 1, 2 or 4 ms", ok}, {20, 2, 0.015f, 70}},
           Case{{"20", "0", "-0.01", "-5"},
                {"Sample Interval should be 1, 2 or 4 ms", "Noise amplitude should not be negative",
                 "% Noise trace-to-trace should not be negative", ok},
                {20, 2, 0.02f, 70}},
       }) {
    f.Edit1.text = c.boxes[0];
    f.Edit2.text = c.boxes[1];
    f.Edit3.text = c.boxes[2];
    f.Edit4.text = c.boxes[3];
    shell.messages.clear();
    shell.click(f.CheckButton);
    EXPECT_EQ(shell.messages, c.messages) << c.boxes[0] << " " << c.boxes[1];
    EXPECT_EQ(app.parameters.traceInterval, c.after.traceInterval);
    EXPECT_EQ(app.parameters.sampleInterval, c.after.sampleInterval);
    EXPECT_EQ(app.parameters.peakNoise, c.after.peakNoise);
    EXPECT_EQ(app.parameters.coherence, c.after.coherence);
    EXPECT_TRUE(app.parametersSet);
  }
  // The boxes show what the last case left: its typed 20, and the default 0.02 put back in place
  // of -0.01.
  EXPECT_EQ(f.Edit1.text, "20");
  EXPECT_EQ(f.Edit3.text, "0.02");
}

TEST_F(GeocastFlow, OkNeedsACheckAndThenWritesTheBoxesAsTheyStand) {
  openModel("wedge.mod", kModel);
  ASSERT_TRUE(choose({"Seismic section", "Parameters", "New"}));
  SectionParametersForm& f = app.sectionParameters;
  shell.messages.clear();
  shell.click(f.OKButton);
  EXPECT_EQ(shell.messages, std::vector<std::string>{"Please check the parameters first"});
  shell.click(f.CheckButton);
  // A box changed after Check is not checked again: OK writes 500, outside the 10 to 200 m that
  // Check accepts.
  f.Edit1.text = "500";
  shell.click(f.OKButton);
  EXPECT_FALSE(f.window.visible);
  EXPECT_EQ(app.parameters.traceInterval, 500);
  // The .par file holds the name, trace interval and sample interval, then noise and coherence to
  // three decimals.
  EXPECT_EQ(dir.read("Wedge.par"), crlf({"Wedge", "500", "2", "  0.015", " 70.000"}));
  // Showing the window again starts from the defaults, unchecked.
  ASSERT_TRUE(choose({"Seismic section", "Parameters", "New"}));
  EXPECT_EQ(f.Edit1.text, "20");
  shell.messages.clear();
  shell.click(f.OKButton);
  EXPECT_EQ(shell.lastMessage(), "Please check the parameters first");
}

TEST_F(GeocastFlow, LastUsedAfterDigitisingWritesDefaultsThenReadsThemBack) {
  // A digitising file with two one-interface CPs at 0 and 1000 m; finishModel turns it into
  // Dig.mod and sets modelCreated.
  dir.write("Dig.txt", crlf({"Dig", "2", "1  2000.00   2.07", "2  3000.00   2.29", "1", "1",
                         "0.0 500.0", "1/2", "2", "1", "1000.0 600.0", "1/2"}));
  app.geoModelName = "Dig";
  app.finishModel();
  EXPECT_EQ(shell.lastMessage(), "Geological Model data saved in " + dir.path("Dig.mod"));
  EXPECT_TRUE(app.modelCreated);

  // This first Last Used runs with modelCreated set: the submenu reads Dig.mod back, which clears
  // modelCreated, and the missing Dig.par is written from the defaults.
  EXPECT_EQ(run({"Seismic section", "Parameters", "Last Used"}),
            (std::vector<std::string>{"No parameter file available for this model: defaults applied",
                                      "Parameters file created OK"}));
  EXPECT_TRUE(app.modelOpened) << "opening the submenu read the model back";
  EXPECT_FALSE(app.modelCreated);
  EXPECT_EQ(app.model.cps.size(), 2u);
  EXPECT_EQ(dir.read("Dig.par"), crlf({"Dig", "20", "2", "  0.020", " 70.0"}));

  // Other values are put in first so the read-back can be seen to restore the file's values.
  app.parameters = SectionParameters{99, 4, 0.1f, 1};
  EXPECT_EQ(run({"Seismic section", "Parameters", "Last Used"}),
            std::vector<std::string>{"Parameters file read OK"});
  EXPECT_EQ(app.parameters.traceInterval, 20);
  EXPECT_EQ(app.parameters.sampleInterval, 2);
  EXPECT_EQ(app.parameters.peakNoise, 0.02f);
  EXPECT_EQ(app.parameters.coherence, 70.0f);

  // The last run comes after the read-back cleared modelCreated; with the file gone it gets only
  // the advice to use New.
  fs::remove(dir / "Dig.par");
  EXPECT_EQ(run({"Seismic section", "Parameters", "Last Used"}),
            std::vector<std::string>{"No parameters file exists; use New"});
}

// With modelCreated set but no Unfinished.mod in the folder, opening the submenu tries to read the
// model, reports "I/O error 2" among the errors and leaves modelOpened false.
TEST_F(GeocastFlow, TheParametersSubmenuReportsAModelNotYetFinished) {
  app.modelCreated = true;
  app.geoModelName = "Unfinished";
  shell.errors.clear();
  ASSERT_TRUE(choose({"Seismic section", "Parameters"}));
  EXPECT_EQ(shell.errors, std::vector<std::string>{"I/O error 2"});
  EXPECT_FALSE(app.modelOpened);
}

// finishModel here leaves modelOpened true from the wedge opened before, yet the submenu must
// still read Flat.mod back, as its name, the first CP's two interfaces and its top unit 2 show.
TEST_F(GeocastFlow, AModelDigitisedAfterAnotherWasOpenedIsReadBackBeforeSynthesis) {
  openModel("wedge.mod", kModel);
  dir.write("Flat.txt", crlf({"Flat", "2", "1  2000.00   2.07", "2  2500.00   2.19", "1", "2",
                          "0.0 100.0", "0.0 200.0", "2/1/2", "2", "2", "400.0 100.0",
                          "400.0 200.0", "2/1/2"}));
  app.geoModelName = "Flat";
  app.finishModel();
  ASSERT_TRUE(app.modelOpened);
  ASSERT_TRUE(choose({"Seismic section", "Parameters"}));
  EXPECT_EQ(app.model.name, "Flat");
  EXPECT_EQ(app.model.cps[0].n, 2);
  EXPECT_EQ(app.model.cps[0].lithology[1], 2);
}

// The wavelet dialog is filtered to .sig files; amplitudes are kept scaled by 1000, and firstMs is
// the time of the first sample.
TEST_F(GeocastFlow, AWaveletMustHaveA1MsInterval) {
  openModel("wedge.mod", kModel);
  loadSpike();
  ASSERT_TRUE(app.waveletLoaded);
  EXPECT_EQ(shell.openDialogs.back().filter, "*.sig|*.sig");
  EXPECT_EQ(app.wavelet->path, dir.path("spike.sig"));
  EXPECT_EQ(app.wavelet->firstMs, -2);
  EXPECT_EQ(app.wavelet->samples[2], 1000.0f);

  // A 2 ms sample interval is refused, and the spike stays loaded.
  dir.write("w2.sig", crlf({"two ms", "2", "3 0", "1", "2", "1"}));
  shell.openAnswers.push_back(dir.path("w2.sig"));
  EXPECT_EQ(run({"Seismic section", "Wavelet"}),
            std::vector<std::string>{"Wavelet's sample interval must be 1 ms: please check data"});
  EXPECT_EQ(app.wavelet->path, dir.path("spike.sig")) << "the wavelet before stays in force";

  // 201 samples go past the limit of 200 that the message quotes; again the earlier wavelet stays.
  std::vector<std::string> big = {"long", "1", "201 0"};
  for (int i = 0; i < 201; ++i) big.push_back("1");
  dir.write("long.sig", crlf(big));
  shell.openAnswers.push_back(dir.path("long.sig"));
  std::vector<std::string> said = run({"Seismic section", "Wavelet"});
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("200"), std::string::npos) << said[0];
  EXPECT_EQ(app.wavelet->path, dir.path("spike.sig"));
}

// The wedge from 0 to 1000 m at 20 m makes 1000 / 20 + 1 = 51 traces; the progress bar ends at 51
// and is hidden, and more than two shell updates show the screen was refreshed during the run.
TEST_F(GeocastFlow, CreateWritesTheListingAndTheSectionTheSameEachTime) {
  openModel("wedge.mod", kModel);
  checkParameters("20", "2", "0.015", "70");
  loadSpike();
  EXPECT_EQ(run({"Seismic section", "Create"}),
            (std::vector<std::string>{"Total number of traces = 51",
                                      "Click OK to write SEG-Y file......may take a few seconds",
                                      "FINISHED: the section is saved in " + app.dataFolder +
                                          "Wedge.SGY"}));
  EXPECT_FALSE(app.main.ProgressBar1.visible);
  EXPECT_EQ(app.main.ProgressBar1.position, 51);
  EXPECT_GT(shell.updates, 2);
  // 700 ms at 2 ms: 351 samples a trace.
  EXPECT_EQ(fs::file_size(dir / "Wedge.sgy"), 3600u + 51u * (240u + 4u * 351u));
  const std::string first = dir.read("Wedge.sgy");
  const std::string listing = dir.read("Wedge.tmp");
  // Trace 1 is CP 1: one interface, two units, at 500 m.
  const std::string head = crlf({"Wedge", "2", "  1  2000.0 2.07", "  2  3000.0 2.29", "51", "1",
                  "  2000.0    2.07", "  3000.0    2.29", "   500.0"});
  EXPECT_EQ(listing.substr(0, head.size()), head);

  // A second Create must give identical files, listing included.
  run({"Seismic section", "Create"});
  EXPECT_EQ(dir.read("Wedge.sgy"), first) << "the noise starts from the same seed";
  EXPECT_EQ(dir.read("Wedge.tmp"), listing);
}

// Equal velocities and densities give no reflection and the noise is 0, yet every sample the file
// holds is exactly 0.001f.
TEST_F(GeocastFlow, WithoutNoiseOrContrastEverySampleIs0Point001) {
  openModel("same.mod",
            "Same\r\n2\r\n1 2000 2.07\r\n2 2000 2.07\r\n2\r\n0 1\r\n1 300 2\r\n"
            "100 1\r\n1 350 2\r\n500\r\n");
  checkParameters("20", "4", "0", "70");
  loadSpike();
  run({"Seismic section", "Create"});
  const std::string file = dir.read("Same.sgy");
  const std::size_t ns = 126, traces = 6;  // 500 ms at 4 ms; 0 to 100 m at 20 m
  ASSERT_EQ(file.size(), 3600 + traces * (240 + 4 * ns));
  for (std::size_t t = 0; t < traces; ++t)
    for (std::size_t k = 0; k < ns; ++k) {
      float x;
      // Samples are copied out as 4-byte floats in the host's layout, so the check expects the app
      // to write them that way.
      std::memcpy(&x, file.data() + 3600 + t * (240 + 4 * ns) + 240 + 4 * k, 4);
      ASSERT_EQ(x, 0.001f) << "trace " << t + 1 << " sample " << k;
    }
}

// Wide's CPs at 0 and 20020 m give 20020 / 20 + 1 = 1002 traces, two over the limit; the count is
// still reported before the refusal, and no .sgy file appears.
TEST_F(GeocastFlow, CreateRefusesSectionsBeyondAThousandTraces) {
  openModel("wide.mod",
            "Wide\r\n2\r\n1 2000 2.07\r\n2 3000 2.29\r\n2\r\n0 1\r\n1 500 2\r\n"
            "20020 1\r\n1 500 2\r\n700\r\n");
  checkParameters("20", "2", "0.015", "70");
  loadSpike();
  EXPECT_EQ(run({"Seismic section", "Create"}),
            (std::vector<std::string>{
                "Total number of traces = 1002",
                "A section can have at most 1000 traces: please use a larger trace interval"}));
  EXPECT_FALSE(fs::exists(dir / "Wide.sgy"));
}

// Since OK writes the boxes unchecked, Create applies the sample-interval rule itself and stops
// before any section file is made.
TEST_F(GeocastFlow, CreateRefusesIntervalsThatCannotMakeASection) {
  openModel("wedge.mod", kModel);
  loadSpike();
  ASSERT_TRUE(choose({"Seismic section", "Parameters", "New"}));
  shell.click(app.sectionParameters.CheckButton);
  app.sectionParameters.Edit2.text = "0";  // OK takes it unchecked
  shell.click(app.sectionParameters.OKButton);
  EXPECT_EQ(run({"Seismic section", "Create"}),
            std::vector<std::string>{"Sample Interval should be 1, 2 or 4 ms"});
  EXPECT_FALSE(fs::exists(dir / "Wedge.sgy"));
}

}  // namespace
}  // namespace geocast

// The desktop commands: MOVEFLAT's File > Velocity Spectrum and PLOTWIN's
// Analyse menu, and how PLOTWIN opens every kind of file they write (kind
// message, header report, title box).
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/analysis.h"
#include "moveflat/moveflat_app.h"
#include "platform/fake_shell.h"
#include "plotwin/plotwin_app.h"
#include "plotwin/section_drawing.h"
#include "test_gathers.h"

namespace analysis {
namespace {

using suite::FakeShell;

// True when any message so far contains `text` as a substring.
bool said(const FakeShell& shell, const std::string& text) {
  return std::any_of(shell.messages.begin(), shell.messages.end(),
                     [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

// A PlotwinApp driven through a FakeShell, with its data path set to a temporary folder of its
// own.
class PlotwinAnalyse : public ::testing::Test {
 protected:
  testing::TempFolder folder{"analysis_plotwin"};
  FakeShell shell;
  std::unique_ptr<plotwin::PlotwinApp> app = std::make_unique<plotwin::PlotwinApp>(shell);

  void SetUp() override {
    // The trailing slash is added to the folder path before it is typed in as the data path.
    shell.setDataPath(app->form1.window, {"Configure", "Data Path"}, app->form2.Edit1,
                      app->form2.OKButton, folder.path.string() + "/");
    shell.choose(app->form1.window, {"Configure", "Settings"});
    shell.click(app->form10.Button1);
  }
  // Queues the path as the next file-dialog answer, and clears the messages so that said() sees
  // only what this open reports.
  void open(const std::string& path) {
    shell.openAnswers.push_back(path);
    shell.messages.clear();
    shell.choose(app->form1.window, {"File", "Open"});
  }
  std::vector<std::string> title() {
    return plotwin::titleLines(app->segy, app->settings, app->dataPolarityNormal);
  }
  // Line `line` (0-based) of the header report in form3.
  const std::string& memo(int line) { return app->form3.Memo1.lines[line]; }
  // A section of 20 sine traces at 30 Hz, 4 ms.
  std::string sineFile() {
    const std::string path = folder.file("sine.sgy");
    // 250 samples at 4 ms give a Nyquist frequency of 125 Hz and, in the spectra, 126 samples.
    suite::writeSuiteSegy(path, suite::geocastHeader("sine", "w.sig", 25, 0.5, 50, 4, 250),
                          testing::sineSection(20, 250, 4, 30, 100).traces);
    return path;
  }
};

TEST_F(PlotwinAnalyse, SpectraAreWrittenAndOpenedAtOnce) {
  open(sineFile());
  struct Case {
    std::string item, file, line;
  } cases[] = {{"Amplitude Spectra", "sineSA.sgy", "Traces are amplitude spectra"},
               {"Power Spectra", "sineSP.sgy", "Traces are power spectra"},
               {"Phase Spectra", "sineSH.sgy", "Traces are phase spectra"}};
  for (const Case& c : cases) {
    // The sine file is reopened each round, because the Analyse command of the round before leaves
    // its spectra file open.
    open(folder.file("sine.sgy"));
    shell.messages.clear();
    shell.choose(app->form1.window, {"Analyse", c.item});
    EXPECT_TRUE(said(shell, "written to " + folder.file(c.file))) << c.item;
    EXPECT_TRUE(said(shell, "...... is a section of spectra")) << c.item;
    // The output is named stem + SA, SP or SH; the stem check drops the 4 characters of ".sgy".
    EXPECT_EQ(app->segy.stem, c.file.substr(0, c.file.size() - 4));
    EXPECT_EQ(app->segy.kind, plotwin::SectionKind::SpectraSection);
    // 126 samples cover 0 to 125 Hz at 1 Hz per sample.
    EXPECT_EQ(memo(50), " No. of Samples       = 126");
    EXPECT_EQ(memo(51), " Sample Interval (Hz) = 1");
    const auto t = title();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "BANDSPLIT SECTION");
    EXPECT_EQ(t[2], c.line);
  }
}

TEST_F(PlotwinAnalyse, SingleFrequencyAsksAndChecksTheFrequency) {
  open(sineFile());
  shell.choose(app->form1.window, {"Analyse", "Single Frequency"});
  ASSERT_TRUE(app->form11.window.visible);
  // 126 Hz is one above Nyquist, so the form must refuse it and no file may appear.
  app->form11.Edit1.text = "126";
  shell.click(app->form11.Button1);
  EXPECT_EQ(shell.lastMessage(), "The frequency must be from 1 Hz to 125 Hz, the Nyquist frequency of this file");
  EXPECT_FALSE(testing::fs::exists(folder.file("sineF126A.sgy")));
  app->form11.Edit1.text = "30";
  app->form11.RadioGroup1.itemIndex = 1;  // Power
  shell.messages.clear();
  shell.click(app->form11.Button1);
  // On success the form closes, and the written file, named stem + F + frequency + kind letter, is
  // opened.
  EXPECT_FALSE(app->form11.window.visible);
  EXPECT_TRUE(said(shell, "...... is a single-frequency section"));
  EXPECT_EQ(app->segy.stem, "sineF30P");
  const auto t = title();
  ASSERT_GE(t.size(), 4u);
  // The frequency is left-justified in four characters, hence "30  ".
  EXPECT_EQ(t[2], "Fixed Frequency = 30  ");
  EXPECT_EQ(t[3], "Traces are power");
  EXPECT_EQ(memo(51), " Sample Interval (ms) = 4");
  // Spectra of spectra are refused.
  shell.choose(app->form1.window, {"Analyse", "Amplitude Spectra"});
  EXPECT_EQ(shell.lastMessage(),
            "This file is a band-split section already: spectra are made of seismic sections and gathers");
}

TEST_F(PlotwinAnalyse, NeedsAnOpenFile) {
  shell.choose(app->form1.window, {"Analyse", "Power Spectra"});
  EXPECT_EQ(shell.lastMessage(), "Please open SEGY file first");
  shell.choose(app->form1.window, {"Analyse", "Single Frequency"});
  // With no file open, the frequency form must stay hidden.
  EXPECT_FALSE(app->form11.window.visible);
}

TEST_F(PlotwinAnalyse, VelocitySpectraOpenWithTheirTitleBox) {
  // 12 traces, 50 m apart, each holding one Gaussian pulse 12 ms wide at t = sqrt(0.6² +
  // x²/2000²). For example, x = 550 gives sqrt(0.435625), about 0.66 s.
  Gather g;
  g.sampleIntervalMs = 4;
  for (int i = 0; i < 12; ++i) {
    std::vector<float> t(300);
    const double x = i * 50.0;
    for (int k = 0; k < 300; ++k) {
      const double te = std::sqrt(0.6 * 0.6 + x * x / (2000.0 * 2000));
      t[k] = static_cast<float>(1000 * std::exp(-std::pow((k * 0.004 - te) / 0.012, 2)));
    }
    g.traces.push_back(t);
    g.offsets.push_back(x);
  }
  for (bool raw : {false, true}) {
    VelocityOptions o;
    o.rawStack = raw;
    // Semblance files end in VS and raw-stack files in RS.
    const std::string path = folder.file(raw ? "gRS.sgy" : "gVS.sgy");
    writeSpectrumFile(path, velocitySpectrumFile(g, o, "g"));
    open(path);
    EXPECT_TRUE(said(shell, raw ? "...... is a velocity spectrum (Raw Stack)"
                                : "...... is a velocity spectrum"));
    EXPECT_EQ(app->segy.rawStack, raw);
    // Default VelocityOptions span 1500 to 4500 m/s.
    EXPECT_EQ(memo(48), " Start velocity     = 1500");
    EXPECT_EQ(memo(49), " Stop velocity      = 4500");
    const auto t = title();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0], "VELOCITY SPECTRUM");
    EXPECT_EQ(t[2], raw ? "Constant-velocity stacks " : "Semblance of NMO stacks  ");
    EXPECT_EQ(t[3], "1500 to 4500 m/s");
    EXPECT_EQ(t[4], raw ? "Stacks after NMO        " : "Window 40 ms            ");
    if (!raw) {
      EXPECT_EQ(t[5].substr(3), "  Colour Contour Level");
    }
    // Under default settings a semblance spectrum is painted Red-Blue,
    // reversed; raw stacks are wiggles.
    shell.choose(app->form1.window, {"Display"});
    shell.choose(app->form4.window, {"Display Settings"});
    EXPECT_EQ(app->form5.style.itemIndex, raw ? 0 : 1);
    EXPECT_EQ(app->form5.polarity.itemIndex, raw ? 0 : 1);
    // The form is hidden so that the next round starts with it closed.
    shell.hide(app->form5.window);
  }
}

TEST(MoveflatVelocitySpectrum, WrittenBesideTheGatherAndNamed) {
  testing::TempFolder folder("analysis_moveflat");
  FakeShell shell;
  moveflat::MoveflatApp app(shell);
  shell.attach(app);
  // Continue dismisses MOVEFLAT's opening screen; before any gather is open, Velocity Spectrum is
  // refused.
  shell.click(app.main.ContinueButton);
  shell.choose(app.main.window, {"File", "Velocity Spectrum"});
  EXPECT_EQ(shell.lastMessage(), "Please open a CMP gather file (.cmp) first");
  shell.setDataPath(app.main.window, {"Configure", "Set Data Path"}, app.setDataPath.Edit1,
                    app.setDataPath.OKButton, folder.path.string());
  const std::string gather = folder.file("5layer.cmp");
  // The gather is copied into the data folder, so the spectrum is written beside it as
  // 5layerVS.sgy.
  testing::fs::copy_file("data/5layer.cmp", gather);
  shell.openAnswers.push_back(gather);
  shell.choose(app.main.window, {"File", "Open"});
  ASSERT_TRUE(app.gatherLoaded) << shell.lastMessage();
  shell.choose(app.main.window, {"File", "Velocity Spectrum"});
  const std::string out = folder.file("5layerVS.sgy");
  EXPECT_EQ(shell.lastMessage(),
            "Velocity spectrum of 5layer (1500 to 4500 m/s, semblance in a 40 ms window) written to " +
                out + ": open it in PLOTWIN to see it in colour");
  ASSERT_TRUE(testing::fs::exists(out));
  // 121 traces of 601 samples.
  EXPECT_EQ(testing::fs::file_size(out), 3600u + 121u * (240 + 4 * 601));
}

}  // namespace
}  // namespace analysis

// The command-line tools as a user runs them: exit status, messages, and
// no output file left behind on bad input.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "analysis/analysis.h"
#include "test_gathers.h"

namespace analysis {
namespace {

// One finished tool run: the exit status, -1 when it did not exit normally or could not start, and
// everything it printed.
struct ToolRun {
  int status;
  std::string output;  // stdout and stderr
};

ToolRun run(const std::string& command) {
  // "2>&1" merges stderr into the pipe, so error messages land in `output`.
  const std::string line = std::string(ANALYSIS_TOOLS_DIR) + "/" + command + " 2>&1";
  ToolRun r{-1, {}};
  FILE* p = popen(line.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  const int s = pclose(p);
  // A tool killed by a signal reports -1 rather than an exit code.
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

class ToolsTest : public ::testing::Test {
 protected:
  testing::TempFolder folder{"analysis_tools"};
  std::string gather, section;
  // Writes two inputs, a gather and a sine section, into the test's own folder before each test.
  void SetUp() override {
    gather = folder.file("gather.sgy");
    section = folder.file("section.sgy");
    // A small gather: one flat event at 2000 m/s moveout, offsets 0..550.
    Gather g;
    g.sampleIntervalMs = 4;
    for (int i = 0; i < 12; ++i) {
      std::vector<float> t(300);
      const double x = i * 50.0;
      for (int k = 0; k < 300; ++k) {
        const double tt = k * 0.004, te = std::sqrt(0.6 * 0.6 + x * x / (2000.0 * 2000));
        t[k] = static_cast<float>(1000 * std::exp(-std::pow((tt - te) / 0.012, 2)));
      }
      g.traces.push_back(t);
    }
    // Only the samples go to writeSuiteSegy; g's offsets are not written.
    suite::writeSuiteSegy(gather, suite::rayfanHeader("gather", "w.sig", 50, 5, 0), g.traces);
    // 20 traces at 4 ms, so bandsplit's Nyquist frequency is 125 Hz.
    const Gather s = testing::sineSection(20, 250, 4, 30, 100);
    suite::writeSuiteSegy(section, suite::geocastHeader("section", "w.sig", 25, 0.5, 50, 4, 250),
                          s.traces);
  }
};

TEST_F(ToolsTest, HelpDescribesTheOptions) {
  const ToolRun v = run("velspec --help");
  EXPECT_EQ(v.status, 0);
  for (const char* o : {"--vmin", "--vmax", "--window", "--raw-stack"})
    EXPECT_NE(v.output.find(o), std::string::npos) << o;
  const ToolRun b = run("bandsplit --help");
  EXPECT_EQ(b.status, 0);
  for (const char* o : {"--amplitude", "--power", "--phase", "--frequency"})
    EXPECT_NE(b.output.find(o), std::string::npos) << o;
}

TEST_F(ToolsTest, WriteTheirFiles) {
  const std::string out = folder.file("vs.sgy");
  // 1500 to 2500 m/s in 25 m/s steps gives (2500 - 1500)/25 + 1 = 41 traces.
  ToolRun r = run("velspec " + gather + " -o " + out + " --vmin 1500 --vmax 2500 --quiet");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("41 traces (1500 to 2500 m/s)"), std::string::npos) << r.output;
  EXPECT_TRUE(testing::fs::exists(out));
  r = run("bandsplit " + section + " -o " + folder.file("f30.sgy") + " --frequency 30 --power");
  EXPECT_EQ(r.status, 0) << r.output;
  // Without --quiet, bandsplit prints its progress up to 100%.
  EXPECT_NE(r.output.find("bandsplit: 100%"), std::string::npos) << r.output;  // progress
  // With no mode given, bandsplit writes amplitude spectra, 0 to 125 Hz for 4 ms data.
  r = run("bandsplit " + section + " -o " + folder.file("am.sgy"));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("AMPLITUDE spectra of 20 traces, 0 to 125 Hz"), std::string::npos);
}

// Every refusal: its exit status and message, and no output file.
TEST_F(ToolsTest, BadInputLeavesNoFile) {
  const std::string text = folder.file("notes.sgy");
  std::ofstream(text) << "This is a text file, not SEG-Y.\n";
  const std::string out = folder.file("out.sgy");
  struct Case {
    std::string command;
    int status;
    const char* says;
  } cases[] = {
      {"velspec " + text + " -o " + out, 1, "cannot be read"},
      {"bandsplit " + text + " -o " + out, 1, "cannot be read"},
      {"velspec " + folder.file("missing.sgy") + " -o " + out, 1, "I/O error 2"},
      {"velspec " + gather + " -o " + out + " --vmin 3000 --vmax 2000", 1, "out of order"},
      {"velspec " + gather + " -o " + out + " --vmin fast", 2, "needs a whole number"},
      {"velspec " + gather + " -o " + out + " --window 2", 1, "semblance window"},
      {"velspec " + section + " -o " + out, 1, "is a synthetic seismic section, not a CMP gather"},
      {"bandsplit " + section + " -o " + out + " --frequency 126", 1, "1 Hz to 125 Hz"},
      {"bandsplit " + section + " -o " + out + " --frequency 30.5", 2, "whole number of Hz"},
      {"bandsplit " + section + " -o " + out + " --power --phase", 2, "choose one"},
      {"bandsplit " + section, 2, "no output file"},
      {"velspec " + gather + " -o " + folder.file("no/such/folder.sgy"), 1, "I/O error 3"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.command);
    EXPECT_EQ(r.status, c.status) << c.command << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.command << "\n" << r.output;
    // The same out path is checked after every case, so no refusal may leave it behind.
    EXPECT_FALSE(testing::fs::exists(out)) << c.command;
  }
  // Only the three inputs and the text file are in the folder.
  EXPECT_EQ(folder.names().size(), 3u);
}

TEST_F(ToolsTest, RefusalKeepsAnEarlierOutput) {
  // A successful run first writes keep.sgy, so there is an earlier output to protect.
  const std::string out = folder.file("keep.sgy");
  ASSERT_EQ(run("bandsplit " + section + " -o " + out + " --quiet").status, 0);
  const auto before = testing::fs::file_size(out);
  // 500 Hz is above the 125 Hz Nyquist frequency: the run fails with status 1, and the file must
  // keep its earlier size.
  EXPECT_EQ(run("bandsplit " + section + " -o " + out + " --frequency 500").status, 1);
  EXPECT_EQ(testing::fs::file_size(out), before);
}

}  // namespace
}  // namespace analysis

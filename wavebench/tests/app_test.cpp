#include "wavebench/wavebench_app.h"

#include <gtest/gtest.h>

#include "common/signal_file.h"
#include "platform/fake_shell.h"
#include "wavebench/tests/test_files.h"

namespace wavebench {
namespace {

using suite::FakeShell;
using Path = std::vector<std::string>;

// The program after "Continue", with the data path window once shown.
class App : public ::testing::Test {
 protected:
  FakeShell shell;
  WavebenchApp app{shell};
  void SetUp() override {
    shell.click(app.main.ContinueButton);
    shell.messages.clear();
  }
  bool choose(const Path& p) { return shell.choose(app.main.window, p); }
  void rickerDefaults(const std::string& title = "Ricker 30 Hz") {
    ASSERT_TRUE(choose({"Spectra", "Generate", "Ricker", "Parameters"}));
    app.ricker.Edit4.text = title;
    shell.click(app.ricker.CheckButton);
    ASSERT_TRUE(choose({"Spectra", "Draw"}));
  }
  void signal(const std::string& length, const std::string& dt) {
    ASSERT_TRUE(choose({"Signal", "Parameters"}));
    app.signalParameters.Edit1.text = length;
    app.signalParameters.Edit2.text = dt;
    app.signalParameters.Edit3.text = "Wavelet";
    shell.click(app.signalParameters.CheckButton);
    shell.click(app.signalParameters.CloseButton);
    ASSERT_TRUE(choose({"Signal", "Draw"}));
  }
  std::vector<std::string> messages() {
    auto m = shell.messages;
    shell.messages.clear();
    return m;
  }
};

TEST(AppStart, MenusWaitForContinue) {
  FakeShell shell;
  WavebenchApp app{shell};
  std::vector<std::string> captions;
  for (suite::Window* w : app.windows()) captions.push_back(w->caption);
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "WAVEBENCH", "Set Data Path", "Signal Parameters", "Spectral Data",
                          "About Wavebench", "Ricker Spectrum Parameters",
                          "Set Number of Spectral Components", "Manual", "User-Defined Spectrum",
                          "Quick Start"}));
  for (const Path& p : {Path{"Configure", "Set Data Path"}, Path{"Spectra", "Open"},
                        Path{"Signal", "Draw"}, Path{"Print Screen", "Print"},
                        Path{"Help", "About"}, Path{"Exit"}})
    EXPECT_FALSE(shell.choose(app.main.window, p));
  EXPECT_EQ(app.spectralData.ListBox1.items[0], "SPECTRAL DATA");
  shell.click(app.main.ContinueButton);
  EXPECT_TRUE(app.main.window.maximized);
  EXPECT_FALSE(app.main.Image1.visible);
  EXPECT_FALSE(app.main.ContinueButton.visible);
  EXPECT_TRUE(app.main.Screen.visible);
  EXPECT_TRUE(app.spectralData.window.visible);
  EXPECT_TRUE(shell.choose(app.main.window, {"Help", "About"}));
  EXPECT_TRUE(shell.choose(app.main.window, {"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}

}  // namespace
}  // namespace wavebench

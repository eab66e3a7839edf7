// Fixtures of the analysis tests: a RAYFAN gather made by RAYFAN's own
// program logic, and small synthetic sections.
#pragma once

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/analysis.h"
#include "platform/fake_shell.h"
#include "rayfan/rayfan_app.h"

namespace analysis::testing {

namespace fs = std::filesystem;

// A folder of its own, removed at the end.
struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name)
      : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return (path / name).string(); }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(path)) n.push_back(e.path().filename().string());
    return n;
  }
};

// RAYFAN's gather of data/5layer.mod with data/ricker30.sig and its default
// parameters (41 traces 60 m apart, 10 % noise, fixed seed), written into
// `folder` as 5layer.sgy; the model RAYFAN reported is kept.
struct RayfanGather {
  std::string segyPath;
  rayfan::EarthModel model;
};

inline RayfanGather makeRayfanGather(const fs::path& folder) {
  suite::FakeShell shell;
  rayfan::RayfanApp app(shell, rayfan::rayfanHelpTexts());
  app.noiseSeed = 20240611u;
  shell.attach(app);
  shell.click(app.main.Button1);
  shell.choose(app.main.window, {"Configure", "Data Path"});
  app.dataPath.Edit1.text = folder.string();
  shell.click(app.dataPath.OKButton);
  const fs::path data = fs::absolute("data");
  shell.openAnswers = {(data / "5layer.mod").string(), (data / "ricker30.sig").string()};
  shell.choose(app.main.window, {"File", "Open", "Earth Model"});
  shell.choose(app.main.window, {"File", "Open", "Wavelet"});
  shell.choose(app.main.window, {"Parameters"});
  shell.click(app.parameters.Button1);
  shell.click(app.parameters.Button2);
  shell.choose(app.main.window, {"Display"});
  return {(folder / "5layer.sgy").string(), *app.model};
}

// Traces of sin(2 pi f t) * amplitude, the same on every trace.
inline Gather sineSection(int traces, int samples, double dtMs, double hz, double amplitude) {
  Gather g;
  g.sampleIntervalMs = dtMs;
  for (int i = 0; i < traces; ++i) {
    std::vector<float> t(samples);
    for (int k = 0; k < samples; ++k)
      t[k] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * k * dtMs / 1000));
    g.traces.push_back(t);
    g.offsets.push_back(0);
  }
  return g;
}

}  // namespace analysis::testing

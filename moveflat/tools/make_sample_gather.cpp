// Writes the sample gather of data/: RAYFAN's gather of primaries over
// data/5layer.mod with the data/ricker30.sig wavelet and RAYFAN's default
// parameters, its noise drawn from a fixed seed so that the file is the same
// on every run. RAYFAN's own program logic makes it, driven as a user would.
// Usage: moveflat_make_sample_gather DATA_FOLDER OUTPUT.cmp
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/fake_shell.h"
#include "rayfan/rayfan_app.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER OUTPUT.cmp\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path data = fs::absolute(argv[1]);
  const fs::path output = fs::absolute(argv[2]);
  // RAYFAN writes its reflectivity, SEG-Y and gather files side by side;
  // only the gather is kept.
  const fs::path work = fs::temp_directory_path() / ("moveflat_sample_" + std::to_string(::getpid()));
  fs::create_directories(work);

  suite::FakeShell shell;
  rayfan::RayfanApp app(shell, rayfan::rayfanHelpTexts());
  app.noiseSeed = 20240611u;
  shell.attach(app);
  shell.click(app.main.Button1);  // Continue
  shell.choose(app.main.window, {"Configure", "Data Path"});
  app.dataPath.Edit1.text = work.string();
  shell.click(app.dataPath.OKButton);
  shell.openAnswers = {(data / "5layer.mod").string(), (data / "ricker30.sig").string()};
  shell.choose(app.main.window, {"File", "Open", "Earth Model"});
  shell.choose(app.main.window, {"File", "Open", "Wavelet"});
  shell.choose(app.main.window, {"Parameters"});
  shell.click(app.parameters.Button1);  // Check
  shell.click(app.parameters.Button2);  // OK
  shell.choose(app.main.window, {"Display"});
  for (const std::string& m : shell.messages) std::printf("message: %s\n", m.c_str());
  for (const std::string& e : shell.errors) std::fprintf(stderr, "error: %s\n", e.c_str());

  std::error_code ec;
  const fs::path made = work / "5layer.cmp";
  const bool ok = shell.errors.empty() && fs::exists(made) &&
                  fs::copy_file(made, output, fs::copy_options::overwrite_existing, ec);
  fs::remove_all(work, ec);
  if (!ok) {
    std::fprintf(stderr, "no gather was written\n");
    return 1;
  }
  std::printf("wrote %s\n", output.string().c_str());
  return 0;
}

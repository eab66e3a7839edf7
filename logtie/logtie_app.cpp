#include "logtie/logtie_app.h"

#include "common/title_page.h"
#include "common/data_path.h"
#include "logtie/title_picture.h"

namespace logtie {

std::string embeddedText(const std::string& name);

suite::HelpTexts helpTexts() { return {embeddedText("manual.txt"), ""}; }

namespace {

constexpr int kDataPathLimit = 80;
const char* const kNotYet = "Not available yet";

}  // namespace

MainForm::MainForm() {
  Image1.name = "Image1";
  Image1.fill = false;
  ContinueButton.name = "ContinueButton";
  ContinueButton.caption = "Continue";
  Screen.name = "Screen";
  Screen.visible = false;
  Screen.width = 1024;
  Screen.height = 900;
  window.controls = {&Image1, &ContinueButton, &Screen};
  layOut(window.width, window.height);
}

void MainForm::layOut(int w, int h) {
  const int buttonH = 25, margin = 8;
  Image1.width = w;
  Image1.height = h - buttonH - 2 * margin;
  Image1.bounds = {0, 0, Image1.width, Image1.height};
  ContinueButton.bounds = {(w - 90) / 2, Image1.height + margin, 90, buttonH};
}

ConfigureForm::ConfigureForm() {
  window.fixedSize = true;
  Label1.name = "Label1";
  Label1.caption = "Set Data Path";
  Label1.bounds = {12, 8, 200, 16};
  Edit1.name = "Edit1";
  Edit1.bounds = {12, 28, 258, 21};
  OKButton.name = "OKButton";
  OKButton.caption = "OK";
  OKButton.bounds = {104, 62, 75, 25};
  window.controls = {&Label1, &Edit1, &OKButton};
}

LogtieApp::LogtieApp(suite::Shell& shell, Build build)
    : help(shell, suite::ProgramId::Logtie, helpTexts()), shell_(shell) {
  if (build == Build::DesignSize) {
    main.window.width = kDesignClientWidth;
    main.window.height = kDesignClientHeight;
  }
  main.layOut(main.window.width, main.window.height);
  main.Image1.onPaint = [this] { drawTitle(); };
  main.ContinueButton.onClick = [this] { ContinueClick(); };

  main.window.menu = {
      suite::menuItem("Configure", [this] { Configure1Click(); }),
      suite::menuItem("File", nullptr,
           {suite::menuItem("Open", nullptr,
                 {suite::menuItem("Sonic+Density", [this] { SonicDensity1Click(); }),
                  suite::menuItem("Wavelet", [this] { Wavelet1Click(); })})}),
      suite::menuItem("Parameters", [this] { Parameters1Click(); }),
      suite::menuItem("Draw", [this] { Draw1Click(); }),
      suite::menuItem("Print Screen", nullptr,
           {suite::menuItem("Setup", [this] { PrintSetup1Click(); }),
            suite::menuItem("Print", [this] { Print1Click(); })}),
      suite::menuItem("Help", nullptr,
           {suite::menuItem("Manual", [this] { Manual1Click(); }), suite::menuItem("About", [this] { About1Click(); })}),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  // Until "Continue" only the help can be read.
  for (suite::MenuItem& m : main.window.menu) m.enabled = m.caption == "Help";

  configure.OKButton.onClick = [this] { ConfigureOKClick(); };
}

std::vector<suite::Window*> LogtieApp::windows() {
  return {&main.window, &configure.window, &help.about(), &help.manual()};
}

void LogtieApp::drawTitle() {
  if (!main.Image1.visible) return;
  drawTitlePicture(shell_.canvas(main.Image1));
}

void LogtieApp::ContinueClick() {
  suite::title::leaveTitle(shell_, main.window, main.Image1, main.ContinueButton, main.Screen);
  scrollOffset = 0;
}

void LogtieApp::Configure1Click() {
  configure.Edit1.text = suite::dataPathProposal(dataFolder);
  configure.window.width = 282;
  configure.window.height = 104;
  shell_.show(configure.window);
}

void LogtieApp::ConfigureOKClick() {
  if (!suite::confirmDataPath(shell_, configure.window, configure.Edit1, kDataPathLimit, dataFolder)) return;
  dataPathConfirmed = true;
}

void LogtieApp::SonicDensity1Click() {
  if (!dataPathConfirmed) {
    shell_.message("Please set Data Path via Configure on the menu");
    return;
  }
  shell_.message(kNotYet);
}

void LogtieApp::Wavelet1Click() {
  if (!logLoaded) {
    shell_.message("Please open a Sonic+Density file first");
    return;
  }
  shell_.message(kNotYet);
}

void LogtieApp::Parameters1Click() { shell_.message(kNotYet); }

void LogtieApp::Draw1Click() {
  if (!logLoaded || !waveletLoaded || !parametersConfirmed) {
    shell_.message("Check: Logs and Wavelet loaded OK?  Parameters checked?");
    return;
  }
  shell_.message(kNotYet);
}

void LogtieApp::PrintSetup1Click() {
  shell_.message("For exact time scaling use portrait mode");
  shell_.printerSetup();
  printerSetUp = true;
}

void LogtieApp::Print1Click() {
  if (!printerSetUp) {
    shell_.message("Please check printer setup first");
    return;
  }
  if (!plotDrawn) {
    shell_.message("Please draw screen picture first");
    return;
  }
  shell_.message(kNotYet);
}

void LogtieApp::Manual1Click() { help.showManual(); }
void LogtieApp::About1Click() { help.showAbout(); }
void LogtieApp::Exit1Click() { shell_.quit(); }

}  // namespace logtie

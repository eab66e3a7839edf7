#include "moveflat/moveflat_app.h"

#include "common/title_page.h"
#include "common/data_path.h"
#include "moveflat/title_picture.h"

namespace moveflat {

std::string embeddedText(const std::string& name);

suite::HelpTexts helpTexts() { return {embeddedText("manual.txt"), embeddedText("quickstart.txt")}; }

namespace {

const char* const kNotYet = "Not available yet";

}  // namespace

MainForm::MainForm() {
  const int w = window.width, h = window.height;
  const int buttonH = 25, margin = 8;
  Image1.name = "Image1";
  Image1.fill = false;
  Image1.width = w;
  Image1.height = h - buttonH - 2 * margin;
  Image1.bounds = {0, 0, Image1.width, Image1.height};
  ContinueButton.name = "ContinueButton";
  ContinueButton.caption = "Continue";
  ContinueButton.bounds = {(w - 90) / 2, Image1.height + margin, 90, buttonH};
  Screen.name = "Screen";
  Screen.visible = false;
  Screen.width = 1024;
  Screen.height = 768;
  window.controls = {&Image1, &ContinueButton, &Screen};
}

SetDataPathForm::SetDataPathForm() {
  window.fixedSize = true;
  Edit1.name = "Edit1";
  Edit1.bounds = {8, 10, 284, 21};
  OKButton.name = "OKButton";
  OKButton.caption = "OK";
  OKButton.bounds = {112, 40, 75, 25};
  window.controls = {&Edit1, &OKButton};
}

MoveflatApp::MoveflatApp(suite::Shell& shell)
    : help(shell, suite::ProgramId::Moveflat, helpTexts()), shell_(shell) {
  main.Image1.onPaint = [this] { drawTitle(); };
  main.ContinueButton.onClick = [this] { ContinueClick(); };
  main.window.menu = {
      suite::menuItem("Configure", nullptr, {suite::menuItem("Set Data Path", [this] { SetDataPath1Click(); })}),
      suite::menuItem("File", nullptr, {suite::menuItem("Open", [this] { Open1Click(); })}),
      suite::menuItem("Settings", [this] { Settings1Click(); }),
      suite::menuItem("Display", [this] { Display1Click(); }),
      suite::menuItem("T,V Picks", nullptr,
           {suite::menuItem("Choose", [this] { Choose1Click(); }), suite::menuItem("Save", [this] { Save1Click(); })}),
      suite::menuItem("Print Screen", nullptr,
           {suite::menuItem("Print Setup", [this] { PrintSetup1Click(); }),
            suite::menuItem("Print", [this] { Print1Click(); })}),
      suite::menuItem("Help", nullptr,
           {suite::menuItem("Quick Start", [this] { QuickStart1Click(); }),
            suite::menuItem("Manual", [this] { Manual1Click(); }), suite::menuItem("About", [this] { About1Click(); })}),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  // Until "Continue" only the help and Exit are available.
  for (suite::MenuItem& m : main.window.menu) m.enabled = m.caption == "Help" || m.caption == "Exit";
  setDataPath.OKButton.onClick = [this] { SetDataPathOKClick(); };
}

std::vector<suite::Window*> MoveflatApp::windows() {
  return {&main.window, &setDataPath.window, &help.manual(), &help.about(), help.quickStart()};
}

void MoveflatApp::drawTitle() {
  if (!main.Image1.visible) return;
  drawTitlePicture(shell_.canvas(main.Image1));
}

void MoveflatApp::ContinueClick() {
  suite::title::leaveTitle(shell_, main.window, main.Image1, main.ContinueButton, main.Screen);
  amplitudeFactor = 1.0;
}

void MoveflatApp::SetDataPath1Click() {
  setDataPath.Edit1.text = suite::dataPathProposal(dataFolder);
  setDataPath.window.width = 300;
  setDataPath.window.height = 75;
  shell_.show(setDataPath.window);
}

void MoveflatApp::SetDataPathOKClick() {
  if (!suite::confirmDataPath(shell_, setDataPath.window, setDataPath.Edit1, 0, dataFolder)) return;
  dataPathSet = true;
}

void MoveflatApp::Open1Click() {
  if (!dataPathSet) {
    shell_.message("Please set the data path via Configure");
    return;
  }
  shell_.message(kNotYet);
}

void MoveflatApp::Settings1Click() {
  if (!gatherLoaded) {
    shell_.message("Please open a CMP gather file (.cmp) first");
    return;
  }
  shell_.message(kNotYet);
}

void MoveflatApp::Display1Click() {
  if (!velocityConfirmed) {
    shell_.message("Please confirm stacking velocity first");
    return;
  }
  shell_.message(kNotYet);
}

void MoveflatApp::Choose1Click() {
  if (!rawOnScreen) {
    shell_.message("Please Display the gather record first");
    return;
  }
  shell_.message(kNotYet);
}

void MoveflatApp::Save1Click() {
  picking = false;
  if (pickCount == 0) {
    shell_.message("Please pick reflection times first");
    return;
  }
  shell_.message(kNotYet);
}

void MoveflatApp::PrintSetup1Click() {
  shell_.message("Landscape mode recommended");
  shell_.printerSetup();
  printerSetUp = true;
}

void MoveflatApp::Print1Click() {
  if (!printerSetUp) {
    shell_.message("Please check printer setup first");
    return;
  }
  if (!rawOnScreen || !correctedOnScreen || !stackOnScreen) {
    shell_.message("Please draw screen picture first");
    return;
  }
  shell_.message(kNotYet);
}

void MoveflatApp::QuickStart1Click() { help.showQuickStart(); }
void MoveflatApp::Manual1Click() { help.showManual(); }
void MoveflatApp::About1Click() { help.showAbout(); }
void MoveflatApp::Exit1Click() { shell_.quit(); }

}  // namespace moveflat

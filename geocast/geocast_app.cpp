#include "geocast/geocast_app.h"

#include "common/data_path.h"
#include "geocast/start_picture.h"

namespace geocast {

std::string embeddedText(const std::string& name);

suite::HelpTexts helpTexts() { return {embeddedText("manual.txt"), embeddedText("quickstart.txt")}; }

namespace {

const char* const kNotYet = "Not available yet";
const char* const kNoModel = "Please Create or Open a Geological Model first";

}  // namespace

MainForm::MainForm() {
  Image1.name = "Image1";
  Image1.fill = false;
  Image1.width = kStartPictureWidth;
  Image1.height = kStartPictureHeight;
  // Centred in the window.
  Image1.bounds = {(580 - kStartPictureWidth) / 2, (490 - kStartPictureHeight) / 2,
                   kStartPictureWidth, kStartPictureHeight};
  window.controls = {&Image1};
}

SetDataPathForm::SetDataPathForm() {
  window.stayOnTop = true;
  window.fixedSize = true;
  Edit1.name = "Edit1";
  Edit1.bounds = {8, 12, 309, 21};
  OKButton.name = "OKButton";
  OKButton.caption = "OK";
  OKButton.bounds = {125, 44, 75, 25};
  window.controls = {&Edit1, &OKButton};
}

GeocastApp::GeocastApp(suite::Shell& shell)
    : help(shell, suite::ProgramId::Geocast, helpTexts()), shell_(shell) {
  main.Image1.onPaint = [this] { drawStartPicture(); };
  main.window.menu = {
      suite::menuItem("Configure", nullptr, {suite::menuItem("Set Data Path", [this] { SetDataPath1Click(); })}),
      suite::menuItem("Geological model", nullptr,
           {suite::menuItem("Create", [this] { CreateModel1Click(); }),
            suite::menuItem("Open", [this] { OpenModel1Click(); })}),
      suite::menuItem("Seismic section", nullptr,
           {suite::menuItem("Parameters", [this] { Parameters1Click(); },
                 {suite::menuItem("New", [this] { New1Click(); }),
                  suite::menuItem("Last Used", [this] { LastUsed1Click(); })}),
            suite::menuItem("Wavelet", [this] { Wavelet1Click(); }),
            suite::menuItem("Create", [this] { CreateSection1Click(); }),
            suite::menuItem("Display", [this] { Display1Click(); })}),
      suite::menuItem("Help", nullptr,
           {suite::menuItem("Quick(ish) Start", [this] { QuickStart1Click(); }),
            suite::menuItem("Manual", [this] { Manual1Click(); }), suite::menuItem("About", [this] { About1Click(); })}),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  setDataPath.OKButton.onClick = [this] { SetDataPathOKClick(); };
}

std::vector<suite::Window*> GeocastApp::windows() {
  return {&main.window, &setDataPath.window, &help.manual(), &help.about(), help.quickStart()};
}

void GeocastApp::drawStartPicture() { geocast::drawStartPicture(shell_.canvas(main.Image1)); }

void GeocastApp::SetDataPath1Click() {
  setDataPath.Edit1.text = suite::dataPathProposal(dataFolder);
  setDataPath.window.width = 325;
  setDataPath.window.height = 78;
  shell_.show(setDataPath.window);
}

void GeocastApp::SetDataPathOKClick() {
  if (!suite::confirmDataPath(shell_, setDataPath.window, setDataPath.Edit1, 0, dataFolder)) return;
}

void GeocastApp::CreateModel1Click() {
  if (dataFolder.empty()) {
    shell_.message("Please set a data path via Configure");
    return;
  }
  shell_.message(kNotYet);
}

void GeocastApp::OpenModel1Click() {
  if (dataFolder.empty()) {
    shell_.message("Please set a data path via Configure");
    return;
  }
  shell_.message(kNotYet);
}

void GeocastApp::Parameters1Click() {
  // Opening the submenu is where a model just digitised is read back
  // before synthesis (with the model files).
  if (!modelCreated && !modelOpened) shell_.message(kNoModel);
}

void GeocastApp::New1Click() {
  if (!modelCreated && !modelOpened) {
    shell_.message(kNoModel);
    return;
  }
  shell_.message(kNotYet);
}

void GeocastApp::LastUsed1Click() {
  if (!modelCreated && !modelOpened) {
    shell_.message(kNoModel);
    return;
  }
  shell_.message(kNotYet);
}

void GeocastApp::Wavelet1Click() {
  if (!modelCreated && !modelOpened) {
    shell_.message(kNoModel);
    return;
  }
  shell_.message(kNotYet);
}

void GeocastApp::CreateSection1Click() {
  if (!(modelCreated || modelOpened) || !parametersSet || !waveletLoaded) {
    shell_.message("EITHER Model not created/opened OR parameters not set OR wavelet not loaded.");
    return;
  }
  shell_.message(kNotYet);
}

void GeocastApp::Display1Click() {
  shell_.message("Please use PLOTWIN to display the synthetic section");
}

void GeocastApp::QuickStart1Click() { help.showQuickStart(); }
void GeocastApp::Manual1Click() { help.showManual(); }
void GeocastApp::About1Click() { help.showAbout(); }
void GeocastApp::Exit1Click() { shell_.quit(); }

}  // namespace geocast

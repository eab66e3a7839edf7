#include "platform/qt/run.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <iostream>
#include <sstream>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/script.h"
#include "platform/qt/script_runner.h"

namespace suite::qt {

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  // The offscreen platform warns about window features it lacks; the
  // transcript is on stdout, so keep stderr for real problems only.
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (msg.contains("propagateSizeHints") || msg.contains("This plugin does not support") ||
      msg.contains("XDG_RUNTIME_DIR"))
    return;
  std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

void scriptFailure(const std::string& text) {
  std::printf("script error: %s\n", text.c_str());
  std::fflush(stdout);
}

}  // namespace

int run(int argc, char** argv, const AppFactory& makeApp) {
  bool scripted = false;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--script") == 0) {
      scripted = true;
      if (i + 1 >= argc) {
        scriptFailure("--script needs a FILE, or - for standard input");
        return 2;
      }
      scriptPath = argv[i + 1];
      break;
    }
    if (std::strncmp(argv[i], "--script=", 9) == 0) {
      scripted = true;
      scriptPath = argv[i] + 9;
      break;
    }
  }

  std::vector<ScriptCommand> commands;
  std::string screenConfig;
  if (scripted) {
    // Read and check the whole script before anything runs.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (scriptPath != "-") {
      file.open(scriptPath);
      if (!file) {
        scriptFailure("cannot read " + scriptPath);
        return 2;
      }
      in = &file;
    }
    try {
      commands = parseScript(*in);
    } catch (const ScriptError& e) {
      scriptFailure(e.what());
      return 2;
    }
    // No display needed: the offscreen platform, chosen before Qt starts,
    // with a 1280 x 1024 screen so maximized windows are the same size on
    // every machine.
    screenConfig = (std::filesystem::temp_directory_path() /
                    ("suite-screen-" + std::to_string(getpid()) + ".json"))
                       .string();
    std::ofstream(screenConfig)
        << R"({"screens": [{"name": "script", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
        << R"( "logicalDpi": 96}]})" << '\n';
    std::string platform = "offscreen";
    if (std::filesystem::exists(screenConfig)) platform += ":configfile=" + screenConfig;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    qInstallMessageHandler(quietHandler);
  }

  if (!scripted && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM")) {
    // Qt would abort with a core dump; say what to do instead.
    std::fprintf(stderr,
                 "%s: no display to open windows on. Start it from a desktop session, "
                 "or run a script without a display: %s --script FILE\n",
                 argv[0], argv[0]);
    return 1;
  }

  QApplication qapp(argc, argv);
  if (!screenConfig.empty()) {
    std::error_code ignored;
    std::filesystem::remove(screenConfig, ignored);
  }
  QApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
  // One style everywhere: windows look (and measure) the same on every
  // desktop as in the script snapshots.
  QApplication::setStyle("Fusion");
  QApplication::setPalette(QApplication::style()->standardPalette());  // light, as designed
  QFont uiFont(mappedFamily("MS Sans Serif"));
  uiFont.setPixelSize(12);
  QApplication::setFont(uiFont);
  qapp.setQuitOnLastWindowClosed(false);

  int rc = 0;
  {
    QtShell shell(scripted);
    std::unique_ptr<App> app;
    try {
      app = makeApp(shell);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s cannot start: %s\n", argv[0], e.what());
      return 1;
    }
    shell.attach(*app);
    // A file named on the command line (a desktop entry passes the one
    // double-clicked) opens as File > Open would, before the script or the
    // user takes over. Qt's own options are gone from argv by now.
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--script") == 0) {
        ++i;
      } else if (argv[i][0] != '-') {
        const std::string file = argv[i];
        shell.event([&] { app->openCommandLineFile(file); });
      }
    }
    if (scripted) {
      rc = runScript(shell, commands);
    } else if (!shell.quitRequested()) {
      rc = qapp.exec();
    }
    shell.detach();
    app.reset();
  }
  return rc;
}

}  // namespace suite::qt

/*
 * Runs the program through the Qt runner, creating a RayfanApp with its help texts.
 */
#include <memory>

#include "platform/qt/run.h"
#include "rayfan/rayfan_app.h"

int main(int argc, char** argv) {
  return suite::qt::run(argc, argv, [](suite::Shell& shell) -> std::unique_ptr<suite::App> {
    return std::make_unique<rayfan::RayfanApp>(shell, rayfan::rayfanHelpTexts());
  });
}

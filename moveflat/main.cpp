/*
 * Starts the Qt shell with a factory that builds MOVEFLAT's application around the shell it is
 * given.
 */
#include <memory>

#include "moveflat/moveflat_app.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
  return suite::qt::run(argc, argv, [](suite::Shell& shell) -> std::unique_ptr<suite::App> {
    return std::make_unique<moveflat::MoveflatApp>(shell);
  });
}

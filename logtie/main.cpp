/*
 * Starts the Qt shell with a LogtieApp. LOGTIE_DESIGN_SIZE, fixed at compile time, selects the
 * designed client size instead of the standard one.
 */
#include <memory>

#include "logtie/logtie_app.h"
#include "platform/qt/run.h"

namespace {
#ifdef LOGTIE_DESIGN_SIZE
constexpr logtie::Build kBuild = logtie::Build::DesignSize;
#else
constexpr logtie::Build kBuild = logtie::Build::Standard;
#endif
}  // namespace

int main(int argc, char** argv) {
  return suite::qt::run(argc, argv, [](suite::Shell& shell) -> std::unique_ptr<suite::App> {
    return std::make_unique<logtie::LogtieApp>(shell, kBuild);
  });
}

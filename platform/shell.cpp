#include "platform/shell.h"

#include "common/run_time_error.h"

namespace suite {

void dispatch(Shell& shell, const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const RunTimeError& e) {
    shell.error(e.what());
  }
}

}  // namespace suite

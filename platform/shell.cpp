/*
 * Helpers for commands: refuse reports a blocking condition in a message box, and dispatch turns a
 * RunTimeError into the error dialog.
 */
#include "platform/shell.h"

#include "common/run_time_error.h"

namespace suite {

bool refuse(Shell& shell, bool when, const std::string& why) {
  if (when) shell.message(why);
  return when;
}

void dispatch(Shell& shell, const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const RunTimeError& e) {
    shell.error(e.what());
  }
}

}  // namespace suite

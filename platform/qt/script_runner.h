// Runs a parsed script against the real windows of a program.
#pragma once

#include <vector>

#include "platform/qt/qt_shell.h"
#include "platform/qt/script.h"

namespace suite::qt {

// Returns the exit code: 0 at the end of the script or when the program
// quits, 2 after a script error (printed as "script error: LINE N: ...").
int runScript(QtShell& shell, const std::vector<ScriptCommand>& commands);

}  // namespace suite::qt

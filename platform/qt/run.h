// Entry point of every program: builds the App on the Qt shell and runs its
// event loop, or, with --script FILE, drives it by the script without a
// display and prints the transcript.
#pragma once

#include <functional>
#include <memory>

#include "platform/shell.h"

namespace suite::qt {

using AppFactory = std::function<std::unique_ptr<App>(Shell&)>;

// Returns the process exit code (0, or 2 for a script error).
int run(int argc, char** argv, const AppFactory& makeApp);

}  // namespace suite::qt

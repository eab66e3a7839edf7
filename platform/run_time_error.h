// The run-time errors live in common/; this name stays for the files that
// still include it from here.
#pragma once

#include "common/run_time_error.h"

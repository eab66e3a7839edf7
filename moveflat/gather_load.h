// Loading a gather file (".cmp", as RAYFAN writes it) into MOVEFLAT's
// gather, within MOVEFLAT's capacity of 61 traces of 702 samples.
#pragma once

#include <optional>
#include <string>

#include "common/load_report.h"
#include "moveflat/nmo.h"

namespace moveflat {

using GatherLoad = suite::Loaded<Gather>;

// A file that cannot be opened, or holds text where numbers belong, throws
// the run time's error; a gather beyond the capacity, or with counts that
// make no gather, is refused with a message naming the limit.
GatherLoad loadGather(const std::string& path);

}  // namespace moveflat

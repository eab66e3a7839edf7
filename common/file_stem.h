#pragma once

#include <string>

namespace suite {

// The name of a file without folder and extension: the characters between
// the last folder separator ('/' or '\') and the first full stop after it
// ("/data/model.v2.sgy" -> "model", "/my.data/gather.cmp" -> "gather"), so a
// full stop in a folder name does not spoil the stem. A name without a full
// stop is kept whole, and a bare file name (no separator: a file in the
// working folder) gives its own stem, so a derived file is never named by
// its extension alone.
std::string FileStem(const std::string& path);

}  // namespace suite

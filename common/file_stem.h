#pragma once

#include <string>

namespace suite {

// The name of a file without folder and extension: the characters between
// the last folder separator ('/' or '\') and the first full stop after it
// ("/data/model.v2.sgy" -> "model"; a name without a full stop is kept
// whole). A path holding no separator at all gives "" (the programs always
// pass full paths).
std::string FileStem(const std::string& path);

}  // namespace suite

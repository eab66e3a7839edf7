/*
 * Cuts the folder at the last separator and the name at its first full stop.
 */
#include "common/file_stem.h"

namespace suite {

std::string FileStem(const std::string& path) {
  const auto sep = path.find_last_of("/\\");
  const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  return name.substr(0, name.find('.'));
}

}  // namespace suite

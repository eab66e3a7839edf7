#include "common/file_stem.h"

namespace suite {

std::string FileStem(const std::string& path) {
  const auto sep = path.find_last_of("/\\");
  if (sep == std::string::npos) return "";
  const std::string name = path.substr(sep + 1);
  return name.substr(0, name.find('.'));
}

}  // namespace suite

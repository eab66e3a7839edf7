// Opening the files a user chooses for reading. Only regular files are read:
// a folder, a device (/dev/zero) or a pipe would never end or block the
// program, so each is refused with a message saying what it is. Text files
// are read whole, up to a size no real input of the suite comes near.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace suite {

// 64 MiB: the largest text file of the suite (a gather of 10 000 samples
// per trace and 100 traces) takes a few megabytes.
constexpr std::size_t MaxTextFileBytes = std::size_t{64} << 20;
// 1 GiB: a bitmap of 16000 x 16000 pixels in 32 bits.
constexpr std::size_t MaxPictureFileBytes = std::size_t{1} << 30;

// Opens a regular file for binary reading. A missing file throws the run
// time's ioError 2 (3 for a missing folder, 5 for access denied); a folder,
// device or pipe throws RunTimeError "<path> is a folder, not a file" or
// "<path> is not a regular file (a device or a pipe)". Never blocks.
std::FILE* openRegularFile(const std::string& path);

// The whole of a regular file as bytes (text or binary); errors as
// openRegularFile, and a file
// larger than maxBytes throws RunTimeError "<path> is larger than N MB: it is
// not a file the program reads".
std::string readTextFile(const std::string& path, std::size_t maxBytes = MaxTextFileBytes);

}  // namespace suite

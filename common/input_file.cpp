#include "common/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "common/atomic_file.h"
#include "common/run_time_error.h"

namespace suite {

namespace {

struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::FILE* openRegularFile(const std::string& path) {
  // O_NONBLOCK: opening a pipe with no writer would otherwise wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    // A missing folder is "path not found", a missing file in a folder that
    // exists "file not found".
    const auto slash = path.rfind('/');
    struct stat folder;
    if (e == ENOENT && slash != std::string::npos && slash > 0 &&
        ::stat(path.substr(0, slash).c_str(), &folder) != 0)
      throw ioError(3);
    throwIoError(e, false);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    throwIoError(e, false);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) throw RunTimeError(path + " is a folder, not a file");
    throw RunTimeError(path + " is not a regular file (a device or a pipe)");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    const int e = errno;
    ::close(fd);
    throwIoError(e, false);
  }
  return f;
}

std::string readTextFile(const std::string& path, std::size_t maxBytes) {
  std::unique_ptr<std::FILE, Closer> f(openRegularFile(path));
  struct stat st;
  auto tooLarge = [&] {
    return RunTimeError(path + " is larger than " + std::to_string(maxBytes >> 20) +
                        " MB: it is not a file the program reads");
  };
  if (::fstat(::fileno(f.get()), &st) == 0 && static_cast<std::size_t>(st.st_size) > maxBytes)
    throw tooLarge();
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  // The size is checked again as the bytes come: a file may grow meanwhile.
  while (true) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
    if (n == 0) break;
    if (text.size() + n > maxBytes) throw tooLarge();
    text.append(buf, n);
  }
  if (std::ferror(f.get())) throwIoError(errno ? errno : EIO, false);
  return text;
}

}  // namespace suite

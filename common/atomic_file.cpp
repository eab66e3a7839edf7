#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "common/run_time_error.h"

namespace suite {

namespace {

AtomicWriteHook& hook() {
  static AtomicWriteHook h;
  return h;
}

// 0 when the step may run, else the errno it fails with.
int injected(AtomicStep step, const std::string& target) {
  return hook() ? hook()(step, target) : 0;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A link is replaced through its target, so the link itself survives.
std::string resolvedTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char buf[PATH_MAX];
    if (::realpath(path.c_str(), buf)) return buf;
  }
  return path;
}

}  // namespace

int ioErrorCode(int e, bool writing) {
  switch (e) {
    case ENOENT: return writing ? 3 : 2;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: case EEXIST: return 5;
    case ENOSPC: case EDQUOT: case EFBIG: return 101;
    default: return writing ? 101 : 100;
  }
}

void throwIoError(int errnoValue, bool writing) {
  throw ioError(ioErrorCode(errnoValue, writing));
}

AtomicFile::AtomicFile(const std::string& path) : target_(resolvedTarget(path)) {
  struct stat st;
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  // A folder, or a file the user may not change, is refused as it was when
  // files were overwritten in place.
  if (exists && S_ISDIR(st.st_mode)) throw ioError(5);
  if (exists && ::access(target_.c_str(), W_OK) != 0) throwIoError(errno, true);
  if (int e = injected(AtomicStep::Create, target_)) throwIoError(e, true);

  static unsigned counter = 0;
  const std::string folder = folderOf(target_);
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp_ = folder + "/.~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    // 0666 under the user's umask, as a file created in place would get.
    fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throwIoError(errno, true);
  if (exists) (void)::fchmod(fd, st.st_mode & 07777);  // keep the old file's permissions
  f_ = ::fdopen(fd, "wb");
  if (!f_) {
    const int e = errno;
    ::close(fd);
    ::unlink(temp_.c_str());
    throwIoError(e, true);
  }
}

AtomicFile::~AtomicFile() { abandon(); }

void AtomicFile::abandon() {
  if (f_) {
    std::fclose(f_);
    f_ = nullptr;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

void AtomicFile::write(const void* data, std::size_t n) {
  if (!f_) throw ioError(103);  // file not open
  if (n == 0) return;
  int e = injected(AtomicStep::Write, target_);
  if (e == 0 && std::fwrite(data, 1, n, f_) != n) e = errno ? errno : EIO;
  if (e) {
    abandon();
    throwIoError(e, true);
  }
}

void AtomicFile::commit() {
  if (!f_) throw ioError(103);
  int e = injected(AtomicStep::Flush, target_);
  if (e == 0 && (std::fflush(f_) != 0 || ::fsync(::fileno(f_)) != 0)) e = errno ? errno : EIO;
  if (e) {
    abandon();
    throwIoError(e, true);
  }
  e = injected(AtomicStep::Close, target_);
  std::FILE* f = std::exchange(f_, nullptr);
  if (std::fclose(f) != 0 && e == 0) e = errno ? errno : EIO;
  if (e == 0) e = injected(AtomicStep::Rename, target_);
  if (e == 0 && std::rename(temp_.c_str(), target_.c_str()) != 0) e = errno;
  if (e) {
    abandon();
    throwIoError(e, true);
  }
  temp_.clear();
  // The new name is made durable with its folder; a folder that cannot be
  // synced (some file systems) changes nothing for the user.
  const int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicFile f(path);
  f.write(bytes);
  f.commit();
}

void setAtomicWriteHook(AtomicWriteHook h) { hook() = std::move(h); }

}  // namespace suite

// The one way the suite writes a file: into a temporary file in the target's
// folder, flushed, synced and closed, each step checked, then renamed over the
// target. Until commit() succeeds the target is untouched, so a full disk, a
// missing folder or a crash leaves the user's previous file as it was; a
// failure reports its true cause as the run time's I/O error code.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace suite {

// The run time's I/O error code for an errno: 2 file not found, 3 path not
// found, 4 too many open files, 5 access denied, 100 read error, 101 write
// error (a full disk among them).
int ioErrorCode(int errnoValue, bool writing);
// Throws ioError(ioErrorCode(errnoValue, writing)).
[[noreturn]] void throwIoError(int errnoValue, bool writing);

class AtomicFile {
 public:
  // Creates the temporary file beside `path` (a symbolic link is followed, so
  // its target is replaced and the link kept). Throws ioError when it cannot
  // be created: 3 for a missing folder, 5 when the folder may not be written
  // or `path` is a folder.
  explicit AtomicFile(const std::string& path);
  // Without a successful commit() the temporary file is removed and the
  // target left as it was.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void write(const void* data, std::size_t n);
  void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
  // Flushes, syncs and closes the temporary file, then renames it over the
  // target. Throws ioError on the first step that fails (the target is then
  // untouched). Further writes throw ioError 103 (file not open).
  void commit();
  // Drops the temporary file; the target stays as it was.
  void abandon();
  bool isOpen() const { return f_ != nullptr; }

 private:
  std::string target_, temp_;
  std::FILE* f_ = nullptr;
};

// Writes `bytes` as the whole content of `path` through an AtomicFile.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// Tests make a step fail on demand: the hook is asked before each step and
// returns 0 to let it run or an errno value (ENOSPC, EACCES, EIO ...) to make
// it fail as if the system had refused it. Pass nullptr to remove it.
enum class AtomicStep { Create, Write, Flush, Close, Rename };
using AtomicWriteHook = std::function<int(AtomicStep step, const std::string& target)>;
void setAtomicWriteHook(AtomicWriteHook hook);

}  // namespace suite

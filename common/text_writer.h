// The writer of the suite's text files: CR LF line ends, written atomically.
#pragma once

#include <memory>
#include <string>

namespace suite {

class AtomicFile;

// A text file written anew, line by line with CR LF, through an AtomicFile:
// close() puts it in place of an existing one; without a successful close()
// (an error, an exception) the previous file is left as it was. Creating it
// or writing to it throws the run time's ioError (3 for a missing folder, 5
// for access denied, 101 for a failed write or a full disk).
class TextWriter {
 public:
  explicit TextWriter(const std::string& path);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // text followed by CR LF
  void line(const std::string& text = "");
  // text without a line end (the last sample of some signal files)
  void write(const std::string& text);
  void close();

 private:
  std::unique_ptr<AtomicFile> f_;
};

}  // namespace suite

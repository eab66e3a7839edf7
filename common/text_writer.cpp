/*
 * Sends text to an AtomicFile; close() commits it once and drops it, and after that any write
 * throws ioError 103.
 */
#include "common/text_writer.h"

#include "common/atomic_file.h"
#include "common/run_time_error.h"

namespace suite {

TextWriter::TextWriter(const std::string& path) : f_(std::make_unique<AtomicFile>(path)) {}

TextWriter::~TextWriter() = default;

void TextWriter::write(const std::string& text) {
  if (!f_) throw ioError(103);  // file not open
  f_->write(text);
}

void TextWriter::line(const std::string& text) {
  write(text);
  write("\r\n");
}

void TextWriter::close() {
  if (!f_) return;
  // f_ is emptied before commit, so a second close does nothing, and a commit that throws still
  // leaves the writer closed.
  auto f = std::move(f_);
  f->commit();
}

}  // namespace suite

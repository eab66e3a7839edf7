// Number-by-number reading of the suite's text files: blanks, tabs and line
// ends before a number are skipped, an integer is accepted where a real is
// expected, and whatever follows the values read on a line is ignored once
// the caller skips the line. Line ends may be LF or CR LF (a lone CR also
// ends a line). Text is kept as bytes.
#pragma once

#include <cstddef>
#include <string>

namespace suite {

class TextReader {
 public:
  // Reads the whole file; a file that cannot be opened throws the run time's
  // ioError (2 when it does not exist, 5 when it may not be read); a folder,
  // device, pipe or a file beyond MaxTextFileBytes is refused (input_file.h).
  static TextReader open(const std::string& path);
  // Reads from text held in memory (tests, embedded data).
  static TextReader fromString(std::string text);

  // The next integer: a sign and digits, delimited by blanks, tabs or a line
  // end. A field holding anything else (a decimal point, letters), a value
  // outside 32 bits, or no number before the end of the file throws
  // RunTimeError "Invalid numeric input".
  int readInt();
  // The next real: sign, digits, optional point and fraction, optional
  // exponent; an integer is accepted. Errors as readInt; a value beyond the
  // 32-bit float range throws "Invalid numeric input: '1e39' on line 5 is
  // beyond the range of 32-bit floating point numbers".
  double readReal();
  // Skips the rest of the current line, line end included.
  void skipLine();
  // The rest of the current line, at most maxChars bytes of it (the remainder
  // is skipped), line end consumed. maxChars < 0 means no limit.
  std::string readLine(int maxChars = -1);

  // True at the very end of the text.
  bool eof() const { return pos_ >= text_.size(); }
  // True when only blanks, tabs and line ends are left: no further number.
  bool seekEof() const;

 private:
  explicit TextReader(std::string text) : text_(std::move(text)) {}
  std::string nextField();  // skips white space, returns the next field
  std::size_t lineOf(std::size_t at) const;  // 1-based line of byte `at`
  std::string text_;
  std::size_t pos_ = 0;
};

// What a reader shows when a file ends before the count it announced:
// "Unexpected end of file encountered: " + countRead + " samples read, but
// OK to continue".
std::string unexpectedEndOfFile(int countRead);

}  // namespace suite

// Errors that the programs leave to the run time's error dialog: a number
// that cannot be converted, a file that cannot be opened, a range error.
// The event dispatcher catches them, shows the text and ends only that
// command.
#pragma once

#include <stdexcept>
#include <string>

namespace suite {

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(const std::string& text) : std::runtime_error(text) {}
};

// "'abc' is not a valid integer value"
inline RunTimeError invalidInteger(const std::string& text) {
  return RunTimeError("'" + text + "' is not a valid integer value");
}
// "'abc' is not a valid floating point value"
inline RunTimeError invalidFloat(const std::string& text) {
  return RunTimeError("'" + text + "' is not a valid floating point value");
}
inline RunTimeError invalidNumericInput() { return RunTimeError("Invalid numeric input"); }
// "I/O error 2" (file not found), 3 (path not found), 5 (access denied) ...
inline RunTimeError ioError(int code) { return RunTimeError("I/O error " + std::to_string(code)); }
inline RunTimeError rangeCheckError() { return RunTimeError("Range check error"); }
inline RunTimeError divisionByZero() { return RunTimeError("Division by zero"); }
// A real that has no integer value (beyond 64 bits, infinite or NaN) rounded.
inline RunTimeError invalidFloatingPointOperation() {
  return RunTimeError("Invalid floating point operation");
}

}  // namespace suite

// The Data Path windows of all programs take a folder the same way: the
// text as typed, a '/' appended when it ends in neither '/' nor '\'. Where
// a program limits the text (80 characters), a text that does not fit with
// its separator is refused instead of being cut, so the folder is never wrong.
#pragma once

#include <optional>
#include <string>

namespace suite {

struct DataPathResult {
  std::optional<std::string> folder;  // the DataFolder to store, when accepted
  std::string message;                // why it was refused, when not
};

// An empty (or blank) text is refused: it would name the root folder.
// limit: the program's length limit, 0 for none: the folder stored, with its
// separator, has at most `limit` characters.
DataPathResult acceptDataPath(const std::string& text, int limit);

// What the window proposes the first time it is shown: the working folder
// with '/' appended.
std::string proposedDataPath();

}  // namespace suite

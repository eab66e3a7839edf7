// The Data Path windows of all programs take a folder the same way: the
// text as typed, a '/' appended when it ends in neither '/' nor '\'. Where
// a program limits the text (80 characters), a text that does not fit with
// its separator is refused instead of being cut, so the folder is never wrong.
#pragma once

#include <optional>
#include <string>

#include "platform/forms.h"
#include "platform/shell.h"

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

// The text a Data Path box shows when its window opens: the working folder
// until a folder has been accepted, then the folder in force.
std::string dataPathProposal(const std::string& dataFolder);

// "OK" of a Data Path window: an accepted text becomes the DataFolder, is
// shown in the box and the window closes; otherwise the user is told why and
// nothing changes. True when a folder was stored.
bool confirmDataPath(Shell& shell, Window& window, EditBox& box, int limit,
                     std::string& dataFolder);

}  // namespace suite

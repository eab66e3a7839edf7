#include "common/data_path.h"

#include <filesystem>

namespace suite {

static bool endsWithSeparator(const std::string& s) {
  return !s.empty() && (s.back() == '/' || s.back() == '\\');
}

DataPathResult acceptDataPath(const std::string& text, int limit) {
  // An empty text would make the root folder the data folder by accident.
  if (text.find_first_not_of(" \t") == std::string::npos)
    return {std::nullopt, "Please type the data folder"};
  // A text cut at the limit would name another folder than the one typed
  // (its parent, when the cut ends on a separator), so a text that does not
  // fit, separator included, is refused instead.
  const std::string& s = text;
  const int room = endsWithSeparator(s) ? limit : limit - 1;
  if (limit > 0 && static_cast<int>(s.size()) > room)
    return {std::nullopt, "The data path may have at most " + std::to_string(limit - 1) +
                              " characters without a final '/': please shorten it"};
  if (endsWithSeparator(s)) return {s, ""};
  return {s + "/", ""};
}

std::string proposedDataPath() {
  std::error_code ec;
  std::string cwd = std::filesystem::current_path(ec).string();
  if (ec) return "/";
  return endsWithSeparator(cwd) ? cwd : cwd + "/";
}

std::string dataPathProposal(const std::string& dataFolder) {
  return dataFolder.empty() ? proposedDataPath() : dataFolder;
}

bool confirmDataPath(Shell& shell, Window& window, EditBox& box, int limit,
                     std::string& dataFolder) {
  DataPathResult r = acceptDataPath(box.text, limit);
  if (!r.folder) {
    shell.message(r.message);
    return false;
  }
  dataFolder = *r.folder;
  box.text = dataFolder;
  shell.hide(window);
  return true;
}

DataPathWindow::DataPathWindow(const DataPathDesign& design)
    : window(design.className, design.caption, design.width, design.height), design_(design) {
  window.fixedSize = true;
  window.stayOnTop = design.stayOnTop;
  Edit1.name = "Edit1";
  Edit1.bounds = design.edit;
  OKButton.name = design.buttonName;
  OKButton.caption = "OK";
  OKButton.bounds = design.button;
  if (design.label.empty()) {
    window.controls = {&Edit1, &OKButton};
  } else {
    Label1.name = "Label1";
    Label1.caption = design.label;
    Label1.bounds = design.labelBounds;
    window.controls = {&Label1, &Edit1, &OKButton};
  }
}

void DataPathWindow::open(Shell& shell, const std::string& dataFolder) {
  if (!window.visible) {
    window.width = design_.width;
    window.height = design_.height;
    Edit1.text = dataPathProposal(dataFolder);
  }
  shell.show(window);
  windowOpened_ = true;
}

bool DataPathWindow::ok(Shell& shell, std::string& dataFolder) {
  if (!confirmDataPath(shell, window, Edit1, design_.limit, dataFolder)) return false;
  folderConfirmed_ = true;
  return true;
}

bool DataPathWindow::adoptFolderOf(Shell& shell, const std::string& filePath,
                                   std::string& dataFolder) {
  if (isSet()) return true;
  // The folder as the path names it, as if typed into the box: relative
  // to the working folder when the path is ("." for a bare name).
  std::string folder = std::filesystem::path(filePath).lexically_normal().parent_path().string();
  if (folder.empty()) folder = ".";
  DataPathResult r = acceptDataPath(folder, design_.limit);
  if (!r.folder) {
    shell.message(r.message);
    return false;
  }
  dataFolder = *r.folder;
  Edit1.text = dataFolder;
  windowOpened_ = folderConfirmed_ = true;
  return true;
}

}  // namespace suite

/*
 * Turns script text into commands and resolves the names a script uses for windows and controls.
 * parseScript feeds each input line to parseLine, which splits it with splitWords, checks the verb
 * and its word count, and throws ScriptError carrying the line number; lines with no words are
 * dropped. findWindow and findControl then match those names against the program's forms. Both
 * findControl and defaultName walk allControls in order and number controls per kind, so a default
 * name printed by one is found by the other. plainCaption lets captions compare with or without
 * their accelerator marks.
 */
#include "platform/qt/script.h"

#include <cstdlib>
#include <map>

namespace suite::qt {

std::vector<std::string> splitWords(const std::string& line, int lineNo) {
  std::vector<std::string> words;
  size_t i = 0, n = line.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < n) {
    while (i < n && blank(line[i])) ++i;
    // A '#' only ends the line when a word would start here; inside a word the loop below takes it
    // as an ordinary character.
    if (i >= n || line[i] == '#') break;
    std::string word;
    bool quoted = false;
    while (i < n && !blank(line[i])) {
      // Quotes may sit inside a word and are joined to the text around it: ab"c d"e gives the one
      // word "abc de", and "" alone gives an empty word.
      if (line[i] == '"') {
        quoted = true;
        ++i;
        bool closed = false;
        while (i < n) {
          if (line[i] == '"') {
            if (i + 1 < n && line[i + 1] == '"') {
              word += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          word += line[i++];
        }
        if (!closed) throw ScriptError(lineNo, "unterminated quote");
      } else {
        word += line[i++];
      }
    }
    (void)quoted;
    words.push_back(word);
  }
  return words;
}

// Rejects an empty string first, because strtol on "" leaves end at the terminator and would pass
// it as 0. Trailing text such as "12x" fails the *end check; limits of one billion keep the value
// inside int.
static int toInt(const std::string& s, int lineNo, const std::string& what) {
  if (s.empty()) throw ScriptError(lineNo, what + " must be a whole number");
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000000L || v > 1000000000L)
    throw ScriptError(lineNo, what + " must be a whole number: " + s);
  return static_cast<int>(v);
}

// `empty` reports a blank or comment-only line, so parseScript can drop it while still counting it
// towards the line numbers in errors.
ScriptCommand parseLine(const std::string& line, int lineNo, bool& empty) {
  std::vector<std::string> w = splitWords(line, lineNo);
  ScriptCommand c;
  c.line = lineNo;
  empty = w.empty();
  if (empty) return c;
  const std::string& verb = w[0];
  // Each usage check needs the exact word count, verb included, so extra words are an error and
  // are not ignored.
  auto need = [&](size_t count, const char* usage) {
    if (w.size() != count) throw ScriptError(lineNo, std::string("usage: ") + usage);
  };
  if (verb == "window") {
    need(2, "window NAME");
    c.kind = CommandKind::Window;
    c.args = {w[1]};
  } else if (verb == "menu") {
    // Words between '>' form one caption, so quotes are optional here.
    c.kind = CommandKind::Menu;
    // Words are joined with single spaces until a '>' word: "menu File > Save As" gives the
    // captions "File" and "Save As". A leading, doubled or trailing '>' leaves `have` false and
    // throws.
    std::string part;
    bool have = false;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == ">") {
        if (!have) throw ScriptError(lineNo, "empty menu caption in path");
        c.args.push_back(part);
        part.clear();
        have = false;
      } else {
        part += (have ? " " : "") + w[i];
        have = true;
      }
    }
    if (!have) throw ScriptError(lineNo, "usage: menu A > B > C");
    c.args.push_back(part);
  } else if (verb == "set") {
    need(3, "set CONTROL TEXT");
    c.kind = CommandKind::Set;
    c.args = {w[1], w[2]};
  } else if (verb == "select") {
    need(3, "select CONTROL ITEM");
    c.kind = CommandKind::Select;
    c.args = {w[1], w[2]};
  } else if (verb == "click") {
    need(2, "click CONTROL");
    c.kind = CommandKind::Click;
    c.args = {w[1]};
  } else if (verb == "mouse") {
    need(3, "mouse X Y");
    c.kind = CommandKind::Mouse;
    c.x = toInt(w[1], lineNo, "X");
    c.y = toInt(w[2], lineNo, "Y");
  } else if (verb == "answer") {
    if (w.size() < 2) throw ScriptError(lineNo, "usage: answer open|save|print PATH, answer setup|cancel");
    c.kind = CommandKind::Answer;
    const std::string& k = w[1];
    if (k == "open" || k == "save" || k == "print") {
      need(3, ("answer " + k + " PATH").c_str());
      if (w[2].empty()) throw ScriptError(lineNo, "empty path");
      c.args = {k, w[2]};
    } else if (k == "setup" || k == "cancel") {
      need(2, ("answer " + k).c_str());
      c.args = {k};
    } else {
      throw ScriptError(lineNo, "unknown answer '" + k + "' (open, save, print, setup or cancel)");
    }
  } else if (verb == "snapshot") {
    // "snapshot window PATH" renders the whole window, menus and controls.
    if (w.size() == 3 && w[1] == "window") {
      c.args = {w[2], "window"};
    } else {
      need(2, "snapshot PATH | snapshot window PATH");
      c.args = {w[1]};
    }
    if (c.args[0].empty()) throw ScriptError(lineNo, "empty path");
    c.kind = CommandKind::Snapshot;
  } else if (verb == "get") {
    need(2, "get CONTROL");
    c.kind = CommandKind::Get;
    c.args = {w[1]};
  } else if (verb == "memo") {
    need(2, "memo CONTROL");
    c.kind = CommandKind::Memo;
    c.args = {w[1]};
  } else if (verb == "caption") {
    need(1, "caption");
    c.kind = CommandKind::Caption;
  } else {
    throw ScriptError(lineNo, "unknown command '" + verb + "'");
  }
  return c;
}

std::vector<ScriptCommand> parseScript(std::istream& in) {
  std::vector<ScriptCommand> out;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // The counter goes up for every line read, blank or not, so error numbers match the file.
    ++lineNo;
    bool empty = false;
    ScriptCommand c = parseLine(line, lineNo, empty);
    if (!empty) out.push_back(std::move(c));
  }
  return out;
}

std::string plainCaption(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // A doubled '&' gives one '&'; a single '&' is dropped, including a last one with nothing
    // after it.
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

Window* findWindow(const std::vector<Window*>& windows, const std::string& name) {
  for (Window* w : windows)
    if (w->caption == name) return w;
  for (Window* w : windows)
    if (w->className == name) return w;
  // An empty name would be a prefix of every caption, so only a non-empty name reaches the prefix
  // pass. Each pass runs in full before the next, so an exact caption anywhere beats a class name
  // earlier in the list.
  if (!name.empty())
    for (Window* w : windows)
      if (w->caption.compare(0, name.size(), name) == 0) return w;
  return nullptr;
}

// These words form the default names. TextList appears as "ListBox" and Picture as "Image", which
// findControl also accepts as "Picture".
std::string kindName(const ControlRef& c) {
  struct V {
    std::string operator()(Label*) const { return "Label"; }
    std::string operator()(EditBox*) const { return "Edit"; }
    std::string operator()(Button*) const { return "Button"; }
    std::string operator()(CheckBox*) const { return "CheckBox"; }
    std::string operator()(RadioGroup*) const { return "RadioGroup"; }
    std::string operator()(RadioButton*) const { return "RadioButton"; }
    std::string operator()(Memo*) const { return "Memo"; }
    std::string operator()(TextList*) const { return "ListBox"; }
    std::string operator()(ProgressBar*) const { return "ProgressBar"; }
    std::string operator()(Picture*) const { return "Image"; }
    std::string operator()(GroupBox*) const { return "GroupBox"; }
  };
  return std::visit(V{}, c);
}

std::string defaultName(const Window& w, const ControlRef& c) {
  int order = 0;
  for (const ControlRef& other : allControls(w)) {
    // Controls compare by variant alternative, so only the same kind is counted; the object itself
    // is found by comparing the address of its Control base. A control not in the window gives an
    // empty string.
    if (other.index() != c.index()) continue;
    ++order;
    if (&controlBase(other) == &controlBase(c)) return kindName(c) + std::to_string(order);
  }
  return {};
}

// The caption a control shows, or the label beside an edit box.
static std::string shownText(const ControlRef& c) {
  struct V {
    std::string operator()(Label* p) const { return p->caption; }
    std::string operator()(EditBox* p) const { return p->label; }
    std::string operator()(Button* p) const { return p->caption; }
    std::string operator()(CheckBox* p) const { return p->caption; }
    std::string operator()(RadioGroup* p) const { return p->caption; }
    std::string operator()(RadioButton* p) const { return p->caption; }
    std::string operator()(Memo*) const { return {}; }
    std::string operator()(TextList*) const { return {}; }
    std::string operator()(ProgressBar*) const { return {}; }
    std::string operator()(Picture*) const { return {}; }
    std::string operator()(GroupBox* p) const { return p->caption; }
  };
  return std::visit(V{}, c);
}

std::optional<ControlRef> findControl(const Window& w, const std::string& name,
                                      const std::function<bool(const ControlRef&)>& accept) {
  if (name.empty()) return std::nullopt;
  std::vector<ControlRef> all = allControls(w);
  // Default names, computed once in order.
  std::vector<std::string> defaults;
  std::map<size_t, int> counts;
  // One counter per variant index numbers the controls of each kind in allControls order, so
  // defaults[i] matches what defaultName gives for all[i].
  for (const ControlRef& c : all) defaults.push_back(kindName(c) + std::to_string(++counts[c.index()]));

  std::optional<ControlRef> firstAny;
  // Returns the first match in list order that `accept` takes, or any match when there is no
  // filter. A match it turns down is kept in firstAny only if none was kept before, so the
  // earliest rule's first rejected match is what comes back when nothing is acceptable.
  auto tier = [&](auto matches) -> std::optional<ControlRef> {
    for (size_t i = 0; i < all.size(); ++i) {
      if (!matches(i)) continue;
      if (!accept || accept(all[i])) return all[i];
      if (!firstAny) firstAny = all[i];
    }
    return std::nullopt;
  };
  if (auto r = tier([&](size_t i) { return controlBase(all[i]).name == name; })) return r;
  if (auto r = tier([&](size_t i) {
        std::string t = shownText(all[i]);
        // Controls with no caption give empty text and are skipped, so an empty caption can never
        // match.
        return !t.empty() && (t == name || plainCaption(t) == name);
      }))
    return r;
  if (auto r = tier([&](size_t i) {
        return defaults[i] == name ||
               (std::holds_alternative<Picture*>(all[i]) && "Picture" + defaults[i].substr(5) == name);
      }))
    return r;
  return firstAny;
}

}  // namespace suite::qt

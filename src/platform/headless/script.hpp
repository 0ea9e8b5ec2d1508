/// The input of a headless run: keys, typed lines, clicks, pauses and the
/// window's close, written as a small text script or built in code.
///
/// Script lines: `key C` (one character), `key ENTER|ESC|BS|SPACE|LEFT|RIGHT|UP|DOWN|TAB`, `key code N`, `type TEXT`
/// (one key per character), `line TEXT` (typed, then Enter), `click X Y`, `wait MS`, `close`; blank lines and lines
/// starting with `#` are ignored. Texts are UTF-8 in the script and become CP932 keys.
#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarno::platform {

struct ScriptEvent {
  enum class Kind { Key, Click, Wait, Close };
  Kind kind;
  std::string key;  ///< Key: 1 byte, or 2 CP932 bytes
  int x = 0;        ///< Click
  int y = 0;        ///< Click
  int ms = 0;       ///< Wait
};

/// A malformed script line.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(std::size_t line, const std::string& message);
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

class Script {
 public:
  /// Parses script text; throws ScriptError with the line number of a bad line.
  static Script parse(std::string_view text);

  Script& key(std::string_view utf8Character) { return type(utf8Character); }
  Script& keyCode(int code) { return add({ScriptEvent::Kind::Key, std::string(1, static_cast<char>(code))}); }
  Script& type(std::string_view utf8Text);
  Script& line(std::string_view utf8Text);
  Script& click(int x, int y) { return add({ScriptEvent::Kind::Click, {}, x, y}); }
  Script& wait(int ms) { return add({.kind = ScriptEvent::Kind::Wait, .key = {}, .ms = ms}); }
  Script& close() { return add({ScriptEvent::Kind::Close, {}}); }

  bool empty() const { return events_.empty(); }
  std::size_t size() const { return events_.size(); }
  ScriptEvent take();

 private:
  Script& add(ScriptEvent event);

  std::deque<ScriptEvent> events_;
};

}  // namespace tarno::platform

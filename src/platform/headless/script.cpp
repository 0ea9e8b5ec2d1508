/*
 * Builds the queue of scripted input, either from script text or through chained calls. The parser
 * cuts the text into lines, picks a command by the first word and calls the same building methods
 * that code can call, so both ways end in one append to the queue. Typed text is converted to
 * CP932 first and then split into one key event per character. Events leave from the front in the
 * order they were added.
 */
#include "platform/headless/script.hpp"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "platform/keys.hpp"

namespace tarno::platform {
namespace {

const std::map<std::string_view, int>& namedKeys() {
  // SPACE needs a name because the parser trims the argument, so a blank cannot stand for itself.
  static const std::map<std::string_view, int> keys{
      {"ENTER", keycode::kEnter}, {"ESC", keycode::kEscape}, {"BS", keycode::kBackspace},
      {"TAB", keycode::kTab},     {"SPACE", ' '},            {"RIGHT", keycode::kRight},
      {"LEFT", keycode::kLeft},   {"UP", keycode::kUp},      {"DOWN", keycode::kDown}};
  return keys;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The whole text must be one decimal number that fits an int: an empty text, "12a" or an overflow
// gives nothing, and a leading minus is accepted.
std::optional<int> number(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The keys of a UTF-8 text: one per character, each as its CP932 bytes.
std::vector<std::string> keysOf(std::string_view utf8) {
  std::vector<std::string> keys;
  const std::string cp932 = sjis::fromUtf8(utf8);
  // Steps by whole characters, so a two-byte character stays one key and its trail byte is never
  // taken for a key of its own.
  for (std::size_t i = 0; i < cp932.size();) {
    const std::size_t length = sjis::charLength(cp932, i);
    keys.push_back(cp932.substr(i, length));
    i += length;
  }
  return keys;
}

}  // namespace

ScriptError::ScriptError(std::size_t line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

Script Script::parse(std::string_view text) {
  Script script;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // A script saved with CR LF line ends must not type a CR (an Enter) at the end of a text.
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    // The last line may lack its line feed; then the rest is dropped whole, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank lines and # lines count too, so the number in an error matches the line in the script.
    ++lineNumber;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::string_view argument =
        blank == std::string_view::npos ? std::string_view{} : trim(line.substr(blank + 1));
    // Only builds the error; the throw stays at the place of use. It reads the line number when
    // called.
    const auto fail = [&](const std::string& why) -> ScriptError { return ScriptError(lineNumber, why); };

    if (word == "key") {
      // Names go first, since a name such as "ENTER" would otherwise be five characters and fail
      // the one-character test below.
      if (auto named = namedKeys().find(argument); named != namedKeys().end()) {
        script.keyCode(named->second);
      } else if (argument.starts_with("code ")) {
        const std::optional<int> code = number(trim(argument.substr(5)));
        if (!code || *code < 0 || *code > 255) throw fail("key code wants a number from 0 to 255");
        // An empty argument gives no keys and "ab" gives two, so both are refused.
        script.keyCode(*code);
      } else if (keysOf(argument).size() == 1) {
        script.key(argument);
      } else {
        throw fail("key wants one character or a key name");
      }
    } else if (word == "type" || word == "line") {
      // The text is taken as written, blanks inside and at the end included.
      const std::string_view typed = raw.substr(raw.find(word) + word.size() + (blank == std::string_view::npos ? 0 : 1));
      // The text is cut from the untrimmed line, past the word and a single blank: "type  a "
      // types " a ", and a bare "line" is just an Enter.
      word == "type" ? script.type(typed) : script.line(typed);
    } else if (word == "click") {
      // Without a second number there is no gap, y stays empty and the line is refused.
      const std::size_t gap = argument.find(' ');
      const std::optional<int> x = number(argument.substr(0, gap));
      const std::optional<int> y =
          gap == std::string_view::npos ? std::nullopt : number(trim(argument.substr(gap + 1)));
      if (!x || !y) throw fail("click wants X Y");
      script.click(*x, *y);
    } else if (word == "wait") {
      const std::optional<int> ms = number(argument);
      if (!ms || *ms < 0) throw fail("wait wants milliseconds");
      script.wait(*ms);
    } else if (word == "close") {
      if (!argument.empty()) throw fail("close takes nothing");
      script.close();
    } else {
      throw fail("unknown word '" + printable(word) + "'");
    }
  }
  return script;
}

Script& Script::type(std::string_view utf8Text) {
  for (std::string& key : keysOf(utf8Text)) add({ScriptEvent::Kind::Key, std::move(key)});
  return *this;
}

// The Enter is an event of its own after the text's keys, so "ab" adds three events.
Script& Script::line(std::string_view utf8Text) { return type(utf8Text).keyCode(keycode::kEnter); }

Script& Script::add(ScriptEvent event) {
  events_.push_back(std::move(event));
  return *this;
}

// The queue must not be empty; callers ask empty() first, as the headless device's poll does.
ScriptEvent Script::take() {
  ScriptEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

}  // namespace tarno::platform

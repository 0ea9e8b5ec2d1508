#include "platform/program_names.hpp"

#include "core/sjis.hpp"

namespace tarno::platform {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void addPart(std::vector<std::string>& parts, std::string_view cp932) {
  if (cp932.empty() || cp932 == ".") return;
  if (cp932 == "..") {
    // Never climb above the folder the name starts from.
    if (!parts.empty()) parts.pop_back();
    return;
  }
  parts.push_back(sjis::toUtf8(cp932));
}

}  // namespace

ProgramName parseName(std::string_view name) {
  ProgramName parsed;
  if (name.size() >= 2 && name[1] == ':' && isAsciiLetter(name[0])) {
    parsed.drive = static_cast<char>(name[0] & ~0x20);
    name.remove_prefix(2);
  }
  // 0x5C is also the second byte of some two-byte characters, so separators are only looked for where a character
  // starts.
  std::size_t partStart = 0;
  for (std::size_t i = 0; i < name.size(); i += sjis::charLength(name, i)) {
    if (name[i] == '\\' || name[i] == '/') {
      addPart(parsed.parts, name.substr(partStart, i - partStart));
      partStart = i + 1;
    }
  }
  addPart(parsed.parts, name.substr(partStart));
  return parsed;
}

}  // namespace tarno::platform

#include "platform/program_names.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/sjis.hpp"

namespace tarno::platform {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

ProgramName parseName(std::string_view name) {
  ProgramName parsed;
  if (name.size() >= 2 && name[1] == ':' && isAsciiLetter(name[0])) {
    parsed.drive = static_cast<char>(name[0] & ~0x20);
    name.remove_prefix(2);
  }
  // 0x5C is also the second byte of some two-byte characters, so separators
  // are only looked for where a character starts.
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

std::optional<std::string> matchEntry(const HeldFolder& folder, const std::string& part, bool wantFolder) {
  const auto fits = [&](const std::string& name) {
    const std::optional<HostEntry> entry = folder.look(name);
    return entry && (entry->link || (wantFolder ? entry->folder : entry->regular));
  };
  // The name as written is the usual case, and needs no look through the folder.
  if (fits(part)) return part;
  std::optional<std::string> best;
  for (std::string& name : folder.names()) {
    if (!sameIgnoringCase(name, part) || (best && name >= *best) || !fits(name)) continue;
    best = std::move(name);
  }
  return best;
}

}  // namespace tarno::platform

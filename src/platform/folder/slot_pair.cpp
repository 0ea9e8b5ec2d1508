#include "platform/folder/slot_pair.hpp"

#include <regex>

namespace tarno::platform {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr std::string_view kEnding = "2.DAT";

/// The kind ('S' or 'C') of a slot's file of the pair, if `name` is one.
std::optional<char> kindOf(std::string_view name) {
  if (name.size() == 1 + 1 + 1 + kEnding.size()) name.remove_prefix(1);
  if (name.size() != 1 + 1 + kEnding.size() || name.front() != '-') return std::nullopt;
  const char kind = upper(name[1]);
  if (kind != 'S' && kind != 'C') return std::nullopt;
  for (std::size_t i = 0; i < kEnding.size(); ++i) {
    if (upper(name[2 + i]) != kEnding[i]) return std::nullopt;
  }
  return kind;
}

}  // namespace

std::optional<char> slotOf(std::string_view name) {
  if (!kindOf(name)) return std::nullopt;
  const char slot = name.size() == 1 + 1 + 1 + kEnding.size() ? upper(name.front()) : '\0';
  const bool slotCharacter = slot == '\0' || (slot >= '1' && slot <= '9') || (slot >= 'A' && slot <= 'Z');
  return slotCharacter ? std::optional(slot) : std::nullopt;
}

bool slotFile(std::string_view name) {
  static const std::regex kSlotFile("[1-9A-Z]?-([SC]|(1[0-9A-E]|[1-9A-F])F)2?\\.DAT");
  return std::regex_match(programsName(std::string(name)), kSlotFile);
}

bool slotPair(std::string_view a, std::string_view b) {
  return slotOf(a) && slotOf(a) == slotOf(b) && kindOf(a) != kindOf(b);
}

std::array<std::string, 2> pairOf(char slot) {
  const std::string stem = slot == '\0' ? "" : std::string(1, slot);
  return {stem + "-S" + std::string(kEnding), stem + "-C" + std::string(kEnding)};
}

std::string programsName(std::string pairFile) {
  for (char& c : pairFile) c = upper(c);
  return pairFile;
}

}  // namespace tarno::platform

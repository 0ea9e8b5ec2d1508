#include "platform/folder/slot_pair.hpp"

#include <optional>

namespace tarno::platform {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// The kind ('S' or 'C') and the slot character ('\0' for none) of a slot's file of the pair, if `name` is one.
struct PairFile {
  char kind = 0;
  char slot = 0;
};

std::optional<PairFile> pairFile(std::string_view name) {
  constexpr std::string_view kEnding = "2.DAT";
  PairFile file;
  if (name.size() == 1 + 1 + 1 + kEnding.size()) {
    file.slot = upper(name.front());
    const bool slotCharacter = (file.slot >= '1' && file.slot <= '9') || (file.slot >= 'A' && file.slot <= 'Z');
    if (!slotCharacter) return std::nullopt;
    name.remove_prefix(1);
  }
  if (name.size() != 1 + 1 + kEnding.size() || name.front() != '-') return std::nullopt;
  file.kind = upper(name[1]);
  if (file.kind != 'S' && file.kind != 'C') return std::nullopt;
  for (std::size_t i = 0; i < kEnding.size(); ++i) {
    if (upper(name[2 + i]) != kEnding[i]) return std::nullopt;
  }
  return file;
}

}  // namespace

bool slotPair(std::string_view a, std::string_view b) {
  const std::optional<PairFile> first = pairFile(a);
  const std::optional<PairFile> second = pairFile(b);
  return first && second && first->slot == second->slot && first->kind != second->kind;
}

bool slotPairFile(std::string_view name) { return pairFile(name).has_value(); }

bool sameSlot(std::string_view a, std::string_view b) {
  const std::optional<PairFile> first = pairFile(a);
  const std::optional<PairFile> second = pairFile(b);
  return first && second && first->slot == second->slot;
}

}  // namespace tarno::platform

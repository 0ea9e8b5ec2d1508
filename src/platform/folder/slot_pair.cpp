/*
 * Sorts file names into slots by folding them to the form the program asks for and matching the
 * whole name, so that a lower-case name gives the same answer.
 */
#include "platform/folder/slot_pair.hpp"

#include <regex>

namespace tarno::platform {

std::optional<char> slotOf(std::string_view name) {
  static const std::regex kPairFile("[1-9A-Z]?-[SC]2\\.DAT");
  const std::string upperName = programsName(std::string(name));
  if (!std::regex_match(upperName, kPairFile)) return std::nullopt;
  return upperName.front() == '-' ? '\0' : upperName.front();
}

bool slotFile(std::string_view name) {
  // A floor's number is 1 to 30 in hexadecimal: "1-1EF2.DAT".
  static const std::regex kSlotFile("[1-9A-Z]?-([SC]|(1[0-9A-E]|[1-9A-F])F)2?\\.DAT");
  return std::regex_match(programsName(std::string(name)), kSlotFile);
}

bool slotPair(std::string_view a, std::string_view b) {
  // Two names may give one slot and still be no pair: 1-s2.dat and 1-S2.DAT both give '1' but fold
  // to the same name. The last slot's '\0' counts as a slot found.
  return slotOf(a) && slotOf(a) == slotOf(b) && programsName(std::string(a)) != programsName(std::string(b));
}

std::array<std::string, 2> pairOf(char slot) {
  const std::string stem = slot == '\0' ? "" : std::string(1, slot);
  return {stem + "-S2.DAT", stem + "-C2.DAT"};
}

std::string programsName(std::string pairFile) {
  for (char& c : pairFile) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return pairFile;
}

}  // namespace tarno::platform

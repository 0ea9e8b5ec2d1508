/*
 * Answers questions about facings, carried items, text placement and riddle answers from its
 * arguments alone, without drawing or changing the tables.
 */
#include "dungeon/text_squares.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "party/slots.hpp"

namespace tarno::dungeon {
namespace {

constexpr int kFacingCodes = 15;
constexpr int kCentreColumn = 40;

}  // namespace

bool facingAccepted(int code, int facing) {
  // Codes outside 0 to 14 are settled here, so facingListed only gets codes in that range.
  if (code < 0 || code >= kFacingCodes) return true;
  return data::floor::facingListed(code, facing);
}

bool partyCarries(const data::Tables& t, int item) {
  // The scenario's slot count is clamped so that the loop stays within the table's slots.
  const int slots = std::clamp(data::settings::itemSlots(t), 0, data::adventurers::kItemSlotCount);
  for (int member = 1; member <= party::memberCount(t); ++member) {
    const int row = party::memberRow(t, member);
    for (int slot = 1; slot <= slots; ++slot) {
      if (data::adventurers::itemNumber(t, row, slot) == item) return true;
    }
  }
  return false;
}

int floorTextColumn(std::string_view shown) {
  const std::size_t last = shown.find_last_not_of(' ');
  const int length = last == std::string_view::npos ? 0 : int(last) + 1;
  // Half the length is rounded up: 9 bytes start in column 40 - 5 = 35, and a blank text in column
  // 40.
  return kCentreColumn - (length + 1) / 2;
}

bool riddleAnswered(std::string_view stored, std::string_view typed) {
  for (std::size_t i = 0; i < stored.size() && i < std::size_t(data::floor::kTextBytes); ++i) {
    // A stored blank accepts any byte or none: "A B" matches "AXB", and a wholly blank answer
    // accepts everything.
    if (stored[i] == ' ') continue;
    if (i >= typed.size() || typed[i] != stored[i]) return false;
  }
  return true;
}

}  // namespace tarno::dungeon

/*
 * Works out who waits to join, ties list entries to keys and changes the marching order. The
 * waiting list is worked out from the tables on each call and never stored, so a join or a removal
 * shows at once and may shift the entry numbers. joinParty tests neither room nor alignment, so
 * partyFull and mayJoin have to be asked before it.
 */
#include "town/party_forming.hpp"

#include <algorithm>
#include <array>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "party/slots.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace pe = data::party::element;
namespace rules = data::settings;

bool inPartyPlaces(const data::Tables& t, int row) {
  for (int place = 1; place <= partyLimit(t); ++place) {
    // A place holds the roster row plus one, so row 0 is stored as 1.
    if (t.PartyState(pe::kFirstMember + place - 1) == row + 1) return true;
  }
  return false;
}

}  // namespace

int partyLimit(const data::Tables& t) { return std::min(rules::maxPartySize(t), data::party::kMaxMembers); }

bool partyFull(const data::Tables& t) { return party::memberCount(t) >= partyLimit(t); }

std::vector<int> waitingRows(const data::Tables& t) {
  std::vector<int> rows;
  for (int row = 0; row < data::kRosterSize && static_cast<int>(rows.size()) < kMostWaiting; ++row) {
    if (t.CharacterTable(row, adv::field::kCondition) != adv::condition::kFit) continue;
    if (adv::inDungeon(t, row) || inPartyPlaces(t, row)) continue;
    rows.push_back(row);
  }
  return rows;
}

std::string_view waitingKey(int n) {
  static constexpr std::array<std::string_view, kMostWaiting + 1> kKeys{
      "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
  // The empty text at index 0 lets n index directly; at() throws for a number outside the table.
  return kKeys.at(static_cast<std::size_t>(n));
}

std::optional<int> waitingEntryOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= '1' && c <= '9') return c - '0';
  // Eleven letters count: 'K' gives 10 + 10 = 20, and 'L' names nothing.
  if (c >= 'A' && c < 'A' + kMostWaiting - 9) return c - 'A' + 10;
  if (c >= 'a' && c < 'a' + kMostWaiting - 9) return c - 'a' + 10;
  return std::nullopt;
}

bool mayJoin(const data::Tables& t, int row) {
  if (rules::mixedAlignments(t) || !rules::alignmentUsed(t)) return true;
  const int a = adv::alignment(t, row);
  // An adventurer who is neither good nor evil joins any party.
  if (a != adv::kGood && a != adv::kEvil) return true;
  const int opposite = a == adv::kGood ? adv::kEvil : adv::kGood;
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    if (adv::alignment(t, party::memberRow(t, slot)) == opposite) return false;
  }
  return true;
}

void joinParty(data::Tables& t, int row) {
  const int count = party::memberCount(t) + 1;
  t.PartyState(pe::kMemberCount) = count;
  t.PartyState(pe::kFirstMember + count - 1) = row + 1;
}

void leaveParty(data::Tables& t, int slot) {
  // The row is read first, because closing up the order changes which member the slot names.
  const int row = party::memberRow(t, slot);
  adv::setStayFloor(t, row, 0);
  t.CharacterTable(row, adv::field::kRestingSquare) = 0;
  party::closeUpOrder(t, slot);
}

}  // namespace tarno::town

/*
 * Looks up and replaces the scenario's words and turns an item kind into the word shown for it.
 * `itemKindWord` finds the entry through `itemKindEntry` and adds the mark for a large kind to its
 * own copy, so the table keeps the plain word.
 */
#include "data/fields/terms.hpp"

#include <algorithm>
#include <iterator>

namespace tarno::data::terms {
namespace {

constexpr int kLargeWeapon = 8;
constexpr int kLargeShield = 9;
constexpr const char* kLargeMark = "(\x91\xE5\x8C\x5E)";  // "(大型)" in CP932

}  // namespace

const Text& term(const Tables& t, int entry) { return t.TermTable(entry); }
void setTerm(Tables& t, int entry, const Text& word) { t.TermTable(entry) = word; }

int centredTermLimit(int entry) {
  constexpr int kCastleLines[] = {53, 55, 56, 57};
  // Entries 2-5 form one range. Entry 54 lies among the castle's lines but is not in the list, so
  // it falls through to 0.
  if ((entry >= kShop && entry <= kCastle) || std::find(std::begin(kCastleLines), std::end(kCastleLines), entry) != std::end(kCastleLines)) {
    return 77;
  }
  if (entry == kPub || entry == kParty) return 80;
  if (entry == kClickPrompt || entry == kKeyPrompt) return 79;
  if (entry == kFirstBlock28Term) return 69;
  return 0;
}

const Text& abilityName(const Tables& t, int ability) { return t.AbilityNames(ability - 1); }
void setAbilityName(Tables& t, int ability, const Text& name) { t.AbilityNames(ability - 1) = name; }

bool isLargeKind(int kind) { return kind == kLargeWeapon || kind == kLargeShield; }

int itemKindEntry(int kind) {
  if (kind == kLargeWeapon) return kWeapon;
  if (kind == kLargeShield) return kShield;
  // The large kinds must be taken out before this sum: kind 8 would give 6 + 8 = 14, which is
  // `kTrainingGrounds`.
  return kWeapon + kind;
}

Text itemKindWord(const Tables& t, int kind) {
  Text word = term(t, itemKindEntry(kind));
  if (isLargeKind(kind)) word += kLargeMark;
  return word;
}

}  // namespace tarno::data::terms

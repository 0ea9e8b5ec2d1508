/*
 * Builds adventurers and a party straight in the scenario's tables, without any screen. Each call
 * of addSampleAdventurer fills one row, mixing values fixed by the row number with random draws
 * bounded by the scenario's class, race and gold settings. formSampleParty only points at rows, so
 * the rows it names must be filled separately.
 */
#include "editor/sample_roster.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::editor {
namespace {

using data::Tables;

// Indexed by roster row, and held as UTF-8 until setName receives the Shift-JIS form.
const std::array<const char*, data::kRosterSize> kNames{
    "アレン", "ベル", "カイ", "ダナ", "エド", "フィン", "ギル", "ハナ", "イオ", "ジン",
    "ケイ",   "リナ", "マオ", "ニコ", "オト", "ピア",   "ルカ", "サラ", "トマ", "ユキ"};

/// 1 + INT(RND × faces): one die, or 0 for a die of no faces.
int roll(Random& random, int faces) { return faces > 0 ? 1 + static_cast<int>(random.next() * faces) : 0; }

}  // namespace

// A fit level-1 adventurer of an offered class and race, neutral (so any
// party of them may form), in the town.
void addSampleAdventurer(Tables& t, Random& random, int row) {
  namespace adv = data::adventurers;
  std::vector<int> classes;
  for (int c = 0; c < data::kClassCount; ++c) {
    if (data::classes::inUse(t, c)) classes.push_back(c);
  }
  // With classes 0, 2 and 5 in use, row 4 takes entry 4 % 3 = 1, which is class 2. At least one
  // class must be in use, because the count is the divisor.
  const int cls = classes[row % classes.size()];
  const int race = 0;

  adv::setName(t, row, sjis::fromUtf8(kNames[row]));
  t.CharacterTable(row, adv::field::kCondition) = adv::condition::kFit;
  adv::setSex(t, row, row % 2 == 0 ? adv::Sex::kMale : adv::Sex::kFemale);
  adv::setRace(t, row, race);
  adv::setAlignment(t, row, adv::kNeutral);
  adv::setClassRow(t, row, cls);
  adv::setStayFloor(t, row, 0);
  adv::setLevel(t, row, 1);

  // The floor of 1 keeps the adventurer alive when the class has a base of 0 and no starting die.
  const int hp = std::max(1, data::classes::hpBaseConstant(t, cls) + roll(random, data::classes::hpStartDie(t, cls)));
  t.CharacterTable(row, adv::field::kHitPoints) = hp;
  t.CharacterTable(row, adv::field::kMaxHitPoints) = hp;
  adv::setAgeDays(t, row, 365 * (3 + roll(random, 6)) + roll(random, 300));

  const int maximum = data::settings::normalAbilityMaximum(t);
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    // Adds 7 to 14 to the race's base, then caps it: a base of 8 with a roll of 6 makes 20, stored
    // as 18 if that is the maximum.
    const int value = data::races::baseAbility(t, race, a) + 6 + roll(random, 8);
    adv::setAbility(t, row, a, std::min(value, maximum));
  }
  t.CharacterCounters(row, adv::counter::kExperience) = 0;
  t.CharacterCounters(row, adv::counter::kGold) =
      data::settings::startingGoldLeast(t) + static_cast<int>(random.next() * data::settings::startingGoldSpread(t));
}

void formSampleParty(Tables& t, int members) {
  namespace pe = data::party::element;
  t.PartyState(pe::kMemberCount) = members;
  // Members are stored as row + 1, so a party of three holds 1, 2, 3 for rows 0, 1, 2. Elements
  // past the last member keep their old values.
  for (int m = 0; m < members; ++m) t.PartyState(pe::kFirstMember + m) = m + 1;
  data::party::setPlace(t, {});  // the town
}

}  // namespace tarno::editor

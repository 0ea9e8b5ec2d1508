#include "load/danger_targets.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"

namespace tarno::load {
namespace {

namespace field = data::adventurers::field;

constexpr int kNoRaces = 2;           // SystemSettings
constexpr int kSexesUsed = 34;
constexpr int kOwnRule = 81;          // thousands digit
constexpr int kInfluences = 82;       // tens: level, hundreds: luck
constexpr int kFirstSexModifiers = 86;
constexpr int kClassModifiers = 20;   // ClassTable
constexpr int kRaceModifiers = 12;    // RaceTable
constexpr int kLuckAbility = 7;
constexpr int kLuckTable = 5;         // the hundreds digit that selects the modifier table
constexpr int kHighestTarget = 19;

int levelDivisor(int d) { return d <= 5 ? 5 - d : 15 - d; }
int luckValue(int e) { return e <= 3 ? e + 6 : e - 4; }

int luckTerm(const data::Tables& t, int luck) {
  const int e = data::digits::digit(t.SystemSettings(kInfluences), 2);
  if (e == kLuckTable) return data::modifiers::modifier(t, data::modifiers::kAbility7DangerAvoidance, luck);
  const int divisor = luckValue(e);
  return divisor == 0 ? 0 : luck / divisor;
}

}  // namespace

int dangerLuck(const data::Tables& t, int row) {
  const int a = t.SystemSettings(3 + kLuckAbility) == 0 ? kLuckAbility + 1 : kLuckAbility;
  return data::adventurers::ability(t, row, a);
}

int dangerTarget(const data::Tables& t, int row, int i, int luck) {
  const double identity = t.CharacterTable(row, field::kIdentity);
  const int level = num::mod(t.CharacterTable(row, field::kPlaceAndLevel), 1000);
  const int cls = num::mod(identity, 100);
  const int race = data::digits::digit(identity, 3);
  const int sex = data::digits::from(identity, 4);
  const int l = std::clamp(luck, 1, 40);
  const int classMod = data::digits::digit(t.ClassTable(cls, kClassModifiers), i);
  const int raceMod = t.SystemSettings(kNoRaces) == 1 ? 0 : data::digits::digit(t.RaceTable(race, kRaceModifiers), i);
  int target = 0;
  if (data::digits::digit(t.SystemSettings(kOwnRule), 3) == 0) {
    target = kHighestTarget - level / 5 - l / 6 - classMod - raceMod;
  } else {
    const int d = levelDivisor(data::digits::digit(t.SystemSettings(kInfluences), 1));
    const int levelTerm = d == 0 ? 0 : level / d;
    const int sexTerm = t.SystemSettings(kSexesUsed) == 0 ? 0 : data::digits::digit(t.SystemSettings(kFirstSexModifiers + sex), i);
    target = kHighestTarget - levelTerm - luckTerm(t, l) - classMod - raceMod - sexTerm;
  }
  return std::max(target, 0) + 1;
}

void setDangerTargets(data::Tables& t, int row, int luck) {
  for (int i = 0; i < kDangerThrows; ++i) t.ResistanceTargets(row, i) = dangerTarget(t, row, i, luck);
}

}  // namespace tarno::load

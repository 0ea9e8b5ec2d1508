/*
 * Separates values that share one cell of the adventurer table and brings the abilities into line
 * with the scenario's rules. The two ability functions work on one row at a time and are shared
 * with the move of adventurers; both callers match first and cap afterwards. unpack itself decides
 * whether that move is offered.
 */
#include "load/unpack.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"

namespace tarno::load {
namespace {

namespace adv = data::adventurers;
namespace field = adv::field;

constexpr int kRaceRelativeAbove = 40;
// A first ability field of 12345 stays as it is, while 20304 is cut to 304.
constexpr int kMarksKeptUpTo = 19999;
constexpr int kSoundFormats = 3;  // MIDI, WAVE, MP3

/// Takes the part above 10000 out of a parked cell and returns it.
int takeParked(data::Tables& t, int row) {
  // A reference, so the cell itself is shortened, while the copy v still holds the parked part:
  // 21234 returns 2 and leaves 1234. A second call on the same cell would return 0.
  Single& cell = t.CharacterTable(row, field::kParkedSetting);
  const double v = cell;
  cell = num::mod(v, 10000);
  return data::digits::from(v, 4);
}

// Two abilities share a field: 1 and 2 stand in the first, 7 and 8 in the fourth.
int fieldOf(int ability) { return field::kFirstAbilities + (ability - 1) / 2; }
/// Odd abilities stand in the hundreds pair, even ones in the units pair.
int pairOf(int ability) { return ability % 2 == 1 ? 2 : 0; }

}  // namespace

void matchSwitchedOffAbilities(data::Tables& t, int row) {
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    if (data::settings::abilityUsed(t, a)) continue;
    const int f = fieldOf(a);
    const double v = t.CharacterTable(row, f);
    // The index 2 - pairOf(a) picks the partner's pair. With ability 1 off, 1234 becomes 3434; if
    // ability 2 is off too, it then copies that 34 back, so both end with the even ability's
    // value.
    t.CharacterTable(row, f) = data::digits::withPair(v, pairOf(a), data::digits::pair(v, 2 - pairOf(a)));
  }
}

void capAbilities(data::Tables& t, int row) {
  const double setting = t.SystemSettings(data::settings::kSpecialAbilityMaximumCell);
  const int race = data::digits::digit(t.CharacterTable(row, field::kIdentity), 3);
  for (int f = field::kFirstAbilities; f < field::kFirstAbilities + data::kAbilityCount / 2; ++f) {
    const int odd = 2 * (f - field::kFirstAbilities) + 1;
    for (const int a : {odd + 1, odd}) {
      // With a setting of 45 and a base value of 30 the cap is 30 + 45 - 50 = 25; with a setting
      // of 40 it is 40 for every race.
      const double cap = setting > kRaceRelativeAbove ? t.RaceTable(race, data::races::kFirstBaseAbilityField + a - 1) + setting - 50 : setting;
      // Read again for each ability, because the cut of the even one may just have changed the
      // field.
      const double v = t.CharacterTable(row, f);
      if (data::digits::pair(v, pairOf(a)) > cap) t.CharacterTable(row, f) = data::digits::withPair(v, pairOf(a), num::whole(cap));
    }
  }
}

LoadStep unpack(Context& ctx) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(data::pb::kMusicOff) = takeParked(t, adv::kParkedMusicRow);
  const int format = takeParked(t, adv::kParkedSoundRow);
  // The sound strings have rows for three formats only; a damaged file
  // must not send the player into a missing row later.
  t.ParameterBlock(data::pb::kSoundFormat) = format >= 0 && format < kSoundFormats ? format : 0;
  for (int r = 0; r < data::kRosterSize; ++r) {
    if (t.CharacterTable(r, field::kHitPoints) > t.CharacterTable(r, field::kMaxHitPoints)) {
      t.CharacterTable(r, field::kHitPoints) = t.CharacterTable(r, field::kMaxHitPoints).value();
    }
    const double marks = t.CharacterTable(r, field::kFirstAbilities);
    if (marks > kMarksKeptUpTo) t.CharacterTable(r, field::kFirstAbilities) = num::mod(marks, 10000);
    matchSwitchedOffAbilities(t, r);
    capAbilities(t, r);
  }
  if (adv::adventurersMovedIn(t) || data::settings::seriesPosition(t) < 2) return LoadStep::DerivedValues;
  return LoadStep::TransferChoice;
}

}  // namespace tarno::load

/*
 * Keeps the two ability maxima consistent with each other, with the races' initial values and with
 * the modifier tables. A maximum is one number in two forms: up to 40 it is a score, above that it
 * is 50 plus an increment over a race's initial value. Comparing an absolute with a relative
 * maximum therefore needs the smallest or largest initial value, which raceRanges gathers and
 * callers pass back in. Storing a special maximum also zeroes the modifiers of scores out of
 * reach, and storing an absolute normal one lowers the bonus-point limit where needed.
 */
#include "editor/classes_races/ability_rules.hpp"

#include <algorithm>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::editor::classes_races {
namespace races = data::races;
namespace settings = data::settings;
namespace modifiers = data::modifiers;

namespace {

constexpr int kLargestAbsolute = 40;
// An increment n is stored as 50 + n, so the relative grid's 1 to 20 become 51 to 70.
constexpr int kRelativeZero = 50;
constexpr int kHighestScore = 40;
constexpr int kHalf = 10;
// The highest value a click on the absolute grid may ask for. A special maximum can still end up
// above it when the normal maximum raises it.
constexpr int kMostOffered = 30;
constexpr int kLeastReach = 10;
constexpr int kMostRoom = 99;
constexpr int kLeastBonusPoints = 10;

// Has a meaning just for a setting that isRelative accepts: 55 gives 5.
int increment(int maximum) { return maximum - kRelativeZero; }

int abilitiesInUse(const data::Tables& t) {
  int count = 0;
  for (int a = 1; a <= data::kAbilityCount; ++a) count += settings::abilityUsed(t, a) ? 1 : 0;
  return count;
}

}  // namespace

bool isRelative(int maximum) { return maximum > kLargestAbsolute; }

RaceRanges raceRanges(const data::Tables& t) {
  RaceRanges ranges;
  if (settings::noRaces(t)) return ranges;
  int most = 0;
  int least = AbilityRange{}.smallest;
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    if (!settings::abilityUsed(t, a)) continue;
    AbilityRange range;
    for (int r = 0; r < data::kRaceCount; ++r) {
      if (!races::inUse(t, r)) continue;
      const int v = races::baseAbility(t, r, a);
      range.largest = std::max(range.largest, v);
      range.smallest = std::min(range.smallest, v);
    }
    ranges.perAbility[static_cast<std::size_t>(a - 1)] = range;
    most = std::max(most, range.largest);
    least = std::min(least, range.smallest);
  }
  ranges.initialMax = most;
  // A 99 still standing means that no race counted. It becomes 0 because the maxima tests add
  // increments to this value and would otherwise start from 99.
  ranges.initialMin = least == AbilityRange{}.smallest ? 0 : least;
  return ranges;
}

int bestInitialValue(const data::Tables& t, int ability) {
  int m = 0;
  for (int r = 0; r < data::kRaceCount; ++r) {
    if (races::inUse(t, r)) m = std::max(m, races::baseAbility(t, r, ability));
  }
  return m;
}

ListedScores listedScores(const data::Tables& t, int ability) {
  const int m = bestInitialValue(t, ability);
  ListedScores listed;
  listed.top = std::min(settings::abilityMaximum(settings::specialAbilityMaximum(t), m), kHighestScore);
  listed.normalLimit = std::min(settings::abilityMaximum(settings::normalAbilityMaximum(t), m), kHighestScore);
  const int top = listed.top;
  for (int d = 0; d < kHalf; ++d) {
    // Skips the rows that would reach down into the lower half. A top of 25 fills all ten rows
    // with 25 to 16, while a top of 14 skips six and lists 14 to 11, giving 14 rows in all. At 10
    // or less no upper row remains.
    if (d < 2 * kHalf - top) continue;
    listed.upper[static_cast<std::size_t>(d)] = top >= 2 * kHalf ? top - d : 2 * kHalf - d;
    ++listed.rows;
  }
  return listed;
}

bool absoluteOffered(const data::Tables& t, MaximumKind kind, int v, const RaceRanges& ranges) {
  if (v < ranges.initialMax) return false;
  if (kind == MaximumKind::Normal) {
    const int special = settings::specialAbilityMaximum(t);
    // The race with the smallest initial value has the lowest special limit, so it sets the bound.
    // With initial values from 8 to 12 and a special maximum of 55, the normal grid offers 12 and
    // 13.
    return isRelative(special) ? v <= ranges.initialMin + increment(special) : v <= special;
  }
  const int normal = settings::normalAbilityMaximum(t);
  // Here the race with the largest initial value decides: 12 with a normal maximum of 53 asks for
  // at least 15.
  return isRelative(normal) ? v >= ranges.initialMax + increment(normal) : v >= normal;
}

bool relativeOffered(const data::Tables& t, MaximumKind kind, int n, const RaceRanges& ranges) {
  // Even the smallest initial value must reach 10: from 6, the increments below 4 are not offered.
  if (ranges.initialMin + n < kLeastReach) return false;
  if (kind == MaximumKind::Normal) {
    const int special = settings::specialAbilityMaximum(t);
    return isRelative(special) ? n <= increment(special) : ranges.initialMax + n <= special;
  }
  const int normal = settings::normalAbilityMaximum(t);
  return isRelative(normal) ? n >= increment(normal) : ranges.initialMin + n >= normal;
}

bool anyInitialValueAboveOne(const data::Tables& t) {
  for (int r = 0; r < data::kRaceCount; ++r) {
    for (int a = 1; a <= data::kAbilityCount; ++a) {
      if (races::baseAbility(t, r, a) > 1) return true;
    }
  }
  return false;
}

bool storeAbsoluteMaximum(data::Tables& t, MaximumKind kind, int v, const RaceRanges& ranges) {
  if (v > kMostOffered || v < ranges.initialMax) return false;
  if (kind == MaximumKind::Normal) {
    const int special = settings::specialAbilityMaximum(t);
    if (!isRelative(special) && v > special) return false;
    // A relative special maximum lowers the value instead of refusing it: with a smallest initial
    // value of 8 and a setting of 55, a click on 20 stores 13.
    if (isRelative(special)) v = std::min(v, ranges.initialMin + increment(special));
    settings::setNormalAbilityMaximum(t, v);
    // Has to follow the store, because it reads the normal maximum back from the tables.
    fitMostBonusPoints(t);
    return true;
  }
  const int normal = settings::normalAbilityMaximum(t);
  // A special value below the normal maximum is raised to it, not refused: with a normal maximum
  // of 60 and a largest initial value of 12, a click on 15 becomes 22.
  v = std::max(v, isRelative(normal) ? ranges.initialMax + increment(normal) : normal);
  // Raised to 40 or more, the value would read as relative: refused.
  if (isRelative(v) || v == kLargestAbsolute) return false;
  settings::setSpecialAbilityMaximum(t, v);
  clearScoresAbove(t, 0, v);
  return true;
}

void storeRelativeMaximum(data::Tables& t, MaximumKind kind, int n, const RaceRanges& ranges) {
  if (kind == MaximumKind::Normal) {
    settings::setNormalAbilityMaximum(t, kRelativeZero + n);
    const int special = settings::specialAbilityMaximum(t);
    if (isRelative(special) && increment(special) < n) settings::setNormalAbilityMaximum(t, special);
    if (!isRelative(special) && ranges.initialMax + n > special) {
      // Holds the race with the largest initial value to the absolute special maximum: 20 over an
      // initial 12 turns a click on +10 into 58, that is +8.
      settings::setNormalAbilityMaximum(t, kRelativeZero + special - ranges.initialMax);
    }
    // The scores above the normal maximum stay reachable with equipment:
    // nothing is cleared.
    return;
  }
  settings::setSpecialAbilityMaximum(t, kRelativeZero + n);
  const int normal = settings::normalAbilityMaximum(t);
  if (isRelative(normal) && increment(normal) > n) settings::setSpecialAbilityMaximum(t, normal);
  if (!isRelative(normal) && normal > ranges.initialMin + n) {
    // The opposite case: the smallest initial value must still reach the absolute normal maximum.
    // With 15 over an initial 8, a click on +5 becomes 57, that is +7.
    settings::setSpecialAbilityMaximum(t, kRelativeZero + normal - ranges.initialMin);
  }
  // Read back from the tables, since the lines above may have replaced n.
  const int stored = increment(settings::specialAbilityMaximum(t));
  for (int a = 1; a <= data::kAbilityCount; ++a) clearScoresAbove(t, a, bestInitialValue(t, a) + stored);
}

void fitMostBonusPoints(data::Tables& t) {
  const int abilities = abilitiesInUse(t);
  const int normal = settings::normalAbilityMaximum(t);
  int limit = kMostRoom;
  if (isRelative(normal)) {
    // Every race may rise by the same increment, so the races need no look: 8 abilities at +5
    // leave 40 points.
    limit = std::min(limit, abilities * increment(normal));
  } else {
    for (int r = 0; r < data::kRaceCount; ++r) {
      if (!races::inUse(t, r)) continue;
      int bases = 0;
      for (int a = 1; a <= data::kAbilityCount; ++a) {
        if (settings::abilityUsed(t, a)) bases += races::baseAbility(t, r, a);
      }
      // The room is what the abilities can gain together, less one, and the race with the least
      // room decides. Eight abilities at a maximum of 18 with initial values adding up to 80 leave
      // 144 - 80 - 1 = 63.
      limit = std::min(limit, abilities * normal - bases - 1);
    }
  }
  limit = std::max(limit, kLeastBonusPoints);
  settings::setMostBonusPoints(t, std::min(settings::mostBonusPoints(t), limit));
}

void clearUnlistedScores(data::Tables& t) {
  if (!isRelative(settings::specialAbilityMaximum(t))) return;
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    // The upper half ends at top - 9 and the lower half starts at 10. A top of 25 leaves 11 to 15
    // between them; up to 20 there is no gap and the loop below does nothing.
    const int lastUnlisted = listedScores(t, a).top - kHalf;
    for (const modifiers::Table& table : modifiers::kAllTables) {
      if (table.ability != a) continue;
      for (int s = kHalf + 1; s <= lastUnlisted; ++s) modifiers::setModifier(t, table, s, 0);
    }
  }
}

void clearScoresAbove(data::Tables& t, int ability, int score) {
  for (const modifiers::Table& table : modifiers::kAllTables) {
    if (ability != 0 && table.ability != ability) continue;
    // Starts at 1 even for a negative score, so no cell below the first is written.
    for (int s = std::max(score + 1, 1); s <= kHighestScore; ++s) modifiers::setModifier(t, table, s, 0);
  }
}

}  // namespace tarno::editor::classes_races

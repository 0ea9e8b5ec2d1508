/*
 * Works out, school by school, which spells an adventurer gains at a level and how far its spell
 * points rise. learnRoutine takes its arguments from the parameter block and prints the outcome;
 * learnSpells runs the holy school and then the magic one over the same random source, so their
 * order decides which draws each spell gets. Within a school the open levels are found first, and
 * with none open neither spells nor points change. Learning comes before the point count, because
 * a class without the aptitude may have its points counted from the spells it knows by then.
 */
#include "magic/learning.hpp"

#include <algorithm>

#include "core/checked_array.hpp"
#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace classes = data::classes;
namespace sp = data::spells;
namespace rs = data::settings;

constexpr int kLevels = kHighestSpellLevel;
// Under the per-level counts a level's points are kept as one digit, so 9 is the ceiling.
constexpr int kMostPerLevel = 9;
constexpr int kLastBranchDigitBeforeShift = 3;
constexpr int kRecount = 1;
constexpr int kMessageColumn = 23;
constexpr int kMessageRowRandomRule = 17;
constexpr int kMessageRow = 19;

/// Per level 1-9 (index 0 unused). A damaged spell level outside it is the
/// tally's subscript error, 9.
using PerLevel = CheckedArray<int, kLevels + 1>;

// Rounds down where C++ division truncates towards zero. It matters below the start level: at
// level 1 with start 2 and step 3, -1 / 3 gives -1 here and the reached spell level is 0, while
// truncation would already open spell level 1.
int floorDivide(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

int highestLevelOf(const data::Tables& t, School school) {
  return school == School::Holy ? rs::highestHolySpellLevel(t) : rs::highestMagicSpellLevel(t);
}

bool hasAptitude(const data::Tables& t, int cls, School school) {
  return classes::hasSkill(t, cls, school == School::Holy ? classes::Skill::HolySpells : classes::Skill::MagicSpells);
}

/// The levels whose spells the adventurer may learn: every level up to the
/// school's highest for a class with the aptitude; without it only the
/// levels where it knows some spells of the school but not all.
PerLevel learnableLevels(const data::Tables& t, int row, School school, bool aptitude, int highest) {
  PerLevel flags{};
  const int top = std::min(highest, kLevels);
  for (int j = 1; j <= top; ++j) flags(j) = aptitude ? 1 : 0;
  if (aptitude) return flags;
  PerLevel known{}, unknown{};
  const int first = firstSpellOf(school);
  for (int s = first; s < first + kSpellsPerSchool; ++s) {
    const int level = sp::level(t, s);
    (adv::knowsSpell(t, row, s) ? known : unknown)(level) = 1;
  }
  // A level with two spells known and one unknown gets 1; a level known in full or not at all gets
  // 0.
  for (int j = 1; j <= top; ++j) flags(j) = known(j) != 0 && unknown(j) != 0 ? 1 : 0;
  return flags;
}

// Without divided schools every spell passes, and a spell of branch 0 passes in either case. Any
// other spell needs the adventurer's own branch, which a common-only adventurer does not have.
bool branchAllows(const data::Tables& t, int row, School school, int spell) {
  if (!rs::spellSchoolsUsed(t) || sp::school(t, spell) == 0) return true;
  const Branch b = adventurerBranch(t, row, school);
  return !b.commonOnly && sp::school(t, spell) == b.branch;
}

struct SchoolPools {
  int left, maximum;
};

SchoolPools poolsOf(School school) {
  return school == School::Holy ? SchoolPools{adv::counter::kHolyPointsLeft, adv::counter::kHolyPointsMax}
                                : SchoolPools{adv::counter::kMagicPointsLeft, adv::counter::kMagicPointsMax};
}

/// Raises the stored maximum to the new one, and the points left by as much.
/// Under the per-level counts each level's digit is taken on its own, so
/// that no level's maximum falls and no cast moves into another level.
void raisePoints(data::Tables& t, int row, School school, const PerLevel& counts, int total) {
  const SchoolPools pools = poolsOf(school);
  if (adv::spellPointsAreTotals(t)) {
    // With a stored maximum of 12, 5 points left and a new total of 20, the maximum becomes 20 and
    // the points left 13. A new total of 10 leaves both as they were, since raised then equals
    // stored.
    const int stored = adv::spellPointTotal(t, row, pools.maximum);
    const int raised = std::max(total, stored);
    adv::setSpellPointTotal(t, row, pools.left, std::max(0, adv::spellPointTotal(t, row, pools.left) + raised - stored));
    adv::setSpellPointTotal(t, row, pools.maximum, raised);
    return;
  }
  for (int j = 1; j <= kLevels; ++j) {
    const int stored = adv::spellLevelPoints(t, row, pools.maximum, j);
    const int raised = std::max(counts(j), stored);
    const int left = adv::spellLevelPoints(t, row, pools.left, j) + raised - stored;
    // The clamp keeps the result a single digit even if the stored points left exceed their
    // maximum.
    adv::setSpellLevelPoints(t, row, pools.left, j, std::clamp(left, 0, kMostPerLevel));
    adv::setSpellLevelPoints(t, row, pools.maximum, j, raised);
  }
}

// Handles one school: finds the open levels, draws for new spells in Learn mode, then computes the
// points and passes them to raisePoints. Newly learnt spells are appended to learnt, so the caller
// can collect both schools in one list.
void learnSchool(data::Tables& t, Random& random, int row, int level, LearnMode mode, School school,
                 std::vector<int>& learnt) {
  const int cls = adv::classRow(t, row);
  const int highest = highestLevelOf(t, school);
  const bool aptitude = hasAptitude(t, cls, school);
  const PerLevel flags = learnableLevels(t, row, school, aptitude, highest);
  if (std::none_of(flags.begin(), flags.end(), [](int f) { return f != 0; })) return;
  const int start = classes::spellStartLevel(t, cls, school);
  // The step is a divisor below, so a stored 0 has to become 1.
  const int step = std::max(1, classes::spellStageLevels(t, cls, school));
  // The highest spell level reached: start 1, step 2 and level 5 give 4 / 2 + 1 = 3. Below the
  // start level it is 0 or less, and no spell level qualifies.
  int reached = floorDivide(level - start, step) + 1;
  const bool pointSystem = adv::spellPointsAreTotals(t);
  const int first = firstSpellOf(school);

  if (mode == LearnMode::Learn) {
    const data::modifiers::Table table =
        school == School::Holy ? data::modifiers::kAbility4HolyLearning : data::modifiers::kAbility3MagicLearning;
    const int bonus = data::modifiers::modifier(t, table, adv::ability(t, row, table.ability));
    reached = std::min(reached, highest);
    const int classLimit = classes::spellLevelLimit(t, cls, school);
    for (int s = first; s < first + kSpellsPerSchool; ++s) {
      const int spellLevel = sp::level(t, s);
      // A learning rate below 1 rules the spell out before the ability bonus is added, so no bonus
      // can make it learnable.
      if (spellLevel > reached || sp::learningRate(t, s) < 1 || sp::useDigit(t, s) == 0) continue;
      const int casters = sp::casters(t, s);
      if (casters == sp::kForcedFightMonstersOnly || casters == sp::kOtherMonstersOnly || casters == sp::kMonstersOnly) continue;
      // The range test has to stand before flags(spellLevel), which would otherwise be indexed
      // with a damaged level.
      if (spellLevel < 1 || spellLevel > kLevels || flags(spellLevel) == 0) continue;
      // A class limit of 0 means no limit. The limit is not applied when spell points are kept as
      // totals.
      if (!pointSystem && classLimit != 0 && classLimit < spellLevel) continue;
      if (!branchAllows(t, row, school, s)) continue;
      // The draw comes before the test for known spells, so a known spell still uses up a random
      // number; swapping the two would shift the later draws. With rate 30 and bonus 5, a draw of
      // 0.34 learns the spell and 0.36 does not.
      const bool drawn = !(double(random.next()) * 100 > sp::learningRate(t, s) + bonus);
      if (!drawn || adv::knowsSpell(t, row, s)) continue;
      adv::setKnowsSpell(t, row, s, true);
      learnt.push_back(s);
    }
  }

  const SchoolPools pools = poolsOf(school);
  PerLevel counts{};
  for (int j = 1; j <= kLevels; ++j) {
    if (flags(j) == 0) continue;
    // With start 1, step 2 and level 5, spell levels 1, 2 and 3 get floor(9 / 2) + 2 = 6, floor(5
    // / 2) + 2 = 4 and floor(1 / 2) + 2 = 2 points.
    int c = std::min(kMostPerLevel, floorDivide(2 * (level - start - step * (j - 1)) + 1, step) + 2);
    if (j > reached || c < 0) c = 0;
    if (mode == LearnMode::Learn && !pointSystem) c = std::max(c, adv::spellLevelPoints(t, row, pools.maximum, j));
    counts(j) = c;
  }
  int total = 0;
  if (pointSystem) {
    // A point of level j weighs j in the total: counts of 6, 4 and 2 give 6 + 8 + 6 = 20.
    for (int j = 1; j <= kLevels; ++j) total += j * counts(j);
  } else if (!aptitude) {
    // Without the aptitude the level formula is dropped, and each level gets one point per known
    // spell, at most 9. Spells learnt in the loop above are already included.
    counts = {};
    for (int s = first; s < first + kSpellsPerSchool; ++s) {
      const int j = sp::level(t, s);
      if (j >= 1 && j <= std::min(highest, kLevels) && adv::knowsSpell(t, row, s)) counts(j) = std::min(kMostPerLevel, counts(j) + 1);
    }
  }
  raisePoints(t, row, school, counts, total);
}

}  // namespace

Branch adventurerBranch(const data::Tables& t, int row, School school) {
  if (school == School::Holy) {
    const int holy = adv::holySchool(t, row);
    return holy == adv::kEveryHolySchool ? Branch{true, 0} : Branch{false, holy + 1};
  }
  if (adv::everyMagicSchoolOpen(t, row)) return Branch{true, 0};
  const int u = adv::magicSchool(t, row);
  // Digits 0 to 2 give branches 1 to 3, and digits 4 to 6 give 1 to 3 again.
  return Branch{false, u <= kLastBranchDigitBeforeShift ? u + 1 : u - kLastBranchDigitBeforeShift};
}

Learning learnSpells(data::Tables& t, Random& random, int row, int level, LearnMode mode) {
  Learning result{};
  learnSchool(t, random, row, level, mode, School::Holy, result.learnt);
  learnSchool(t, random, row, level, mode, School::Magic, result.learnt);
  for (int k = 0; k < int(result.points.size()); ++k) {
    result.points[k] = adv::spellPointTotal(t, row, adv::counter::kHolyPointsLeft + k);
  }
  return result;
}

void learnRoutine(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int row = num::whole(t.ParameterBlock(data::pb::kCharacter));
  const int level = num::whole(t.ParameterBlock(data::pb::kSpellOrItem));
  const LearnMode mode =
      num::whole(t.ParameterBlock(data::pb::kRecountOnly)) == kRecount ? LearnMode::RecountOnly : LearnMode::Learn;
  const Learning learning = learnSpells(t, ctx.random, row, level, mode);
  platform::Screen& screen = ctx.io.screen();
  const bool randomRule = rs::levelUpAbilityRule(t) == rs::kAbilitiesAtRandom;
  // The cursor moves before the test for new spells, so it ends up there even when nothing is
  // printed.
  screen.locate(kMessageColumn, randomRule ? kMessageRowRandomRule : kMessageRow);
  if (learning.learnt.empty()) return;
  screen.print("新しい"_sj + t.TermTable(data::terms::kSpell) + "を習得した"_sj);
}

}  // namespace tarno::magic

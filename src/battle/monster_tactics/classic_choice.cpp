/*
 * Runs a member's already chosen action through a fixed chain of chance rules: spells, breath, a
 * call for help, a gaze and standing back. The first rule that succeeds ends the chain, and if
 * none does the action stays as it was. Spells are sought in the magic school first and then in
 * the holy one, by drawing a level and then a spell from that level down. A success rewrites the
 * kind inside the stored action code and, for a spell, the member's spell field as well.
 */
#include "battle/monster_tactics/classic_choice.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/spells.hpp"

namespace tarno::battle::tactics {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace sp = data::spells;

constexpr int kMagicianType = 1;  // never passes over its magic spells by chance
constexpr int kPriestType = 2;    // never passes over its holy spells by chance
constexpr int kOrders = 7;
constexpr int kLeaveRolledHp = 99;

struct School {
  bool holy;
  int first;          ///< the first `MemberState` capacity field
  int faithfulType;   ///< the monster type that never skips the school by chance
  int firstSpell, lastSpell;
};
constexpr School kMagic{false, ba::member::kMagicCapacity, kMagicianType, 41, 80};
constexpr School kHoly{true, ba::member::kHolyCapacity, kPriestType, 1, 40};

/// Whether spell s fits row `order` (1-7) of its school's order of preference.
bool fitsOrder(const data::Tables& t, bool holy, int order, int s) {
  const int kind = sp::effectKind(t, s);
  if (!holy) {
    constexpr int kMagicOrder[kOrders] = {sp::magic::kBanish,         sp::magic::kFire,       sp::magic::kCold,
                                          sp::magic::kAbilityRay,     sp::magic::kChangeCondition,
                                          sp::magic::kLowerPartyAc,   sp::magic::kRaiseEnemyAc};
    return kind == kMagicOrder[order - 1];
  }
  // Holy damage stands twice in the order: first when parameter 2 is 99, fourth for any other
  // value.
  const int faces = sp::parameter(t, s, 2);
  switch (order) {
    case 1: return kind == sp::holy::kDamage && faces == kLeaveRolledHp;
    case 2: return kind == sp::holy::kSilence;
    case 3: return kind == sp::holy::kKill;
    case 4: return kind == sp::holy::kDamage && faces != kLeaveRolledHp;
    case 5: return kind == sp::holy::kDrainHitPoints;
    case 6: return kind == sp::holy::kParalyse;
    default: return kind == sp::holy::kLowerPartyAc && sp::parameter(t, s, 3) == 1;
  }
}

// Counts by hit points alone, so a member with a condition still counts as living.
int livingMembers(const data::Tables& t, int g) {
  int living = 0;
  for (int m = 0; m < ba::kGroupPlaces; ++m) living += ba::memberState(t, g, m, ba::member::kHitPoints) > 0 ? 1 : 0;
  return living;
}

// After a failed magic try, kNextSchool still lets the holy school have its turn, while kNoSpells
// rules out both.
enum class SchoolTry { kChosen, kNextSchool, kNoSpells };

struct Classic {
  Phase& phase;
  int g, m;
  Monster monster;

  data::Tables& t() const { return phase.t(); }
  void setKind(int kind) const {
    const int code = num::whole(ba::memberState(t(), g, m, ba::member::kAction));
    ba::setMemberState(t(), g, m, ba::member::kAction, code - ba::actionKind(code) + kind);
  }

  SchoolTry trySchool(const School& school, int schoolLevel) {
    const bool empty = ba::memberState(t(), g, m, school.first) < 1 && ba::memberState(t(), g, m, school.first + 1) < 1;
    if (empty) return SchoolTry::kNextSchool;
    // The draw comes before the type test, so a faithful type uses up a random number too. Other
    // types skip the school one time in four.
    if (phase.draw() * 100 < 25 && monster.type != school.faithfulType) return SchoolTry::kNextSchool;
    const int living = livingMembers(t(), g);
    // The fewer are left, the likelier spells are dropped: a lone survivor does so with chance 1/3
    // (100 / 3), one of nine with 1/11.
    if (phase.draw() * 100 < 100.0 / (living + 2)) return SchoolTry::kNoSpells;
    const int level = drawSpellLevel(phase, g, m, school.first, schoolLevel);
    if (level == 0) return SchoolTry::kNextSchool;
    const int spell = preferredSpell(phase, school.holy, level);
    if (spell == 0) return SchoolTry::kNextSchool;
    setKind(ba::kActionSpell);
    ba::setMemberState(t(), g, m, ba::member::kSpell, spell);
    return SchoolTry::kChosen;
  }

  bool spells() {
    const SchoolTry magic = trySchool(kMagic, mon::magicSpellLevel(t(), monster.row));
    if (magic == SchoolTry::kChosen) return true;
    if (magic == SchoolTry::kNoSpells) return false;
    return trySchool(kHoly, mon::holySpellLevel(t(), monster.row)) == SchoolTry::kChosen;
  }

  /// Members far down a crowded group may stand back.
  bool standsBack() {
    struct Crowd {
      int group, fromMember, chanceInTen;
    };
    // Entries are tried in turn with a fresh draw each, whichever group is asking, until one
    // matches. In group 0 places from 4 up stand back with chance 5/10, in group 3 places from 1
    // up with 2/10.
    constexpr Crowd kCrowds[] = {{0, 4, 5}, {1, 3, 4}, {2, 2, 3}, {3, 1, 2}};
    for (const Crowd& crowd : kCrowds) {
      const float r = phase.draw();
      if (g == crowd.group && m >= crowd.fromMember && r * 10 < crowd.chanceInTen) return true;
    }
    return false;
  }

  void run() {
    if (phase.state.surprise != Surprise::kByMonsters && spells()) return;
    if (monster.breath && !(phase.draw() * 1000 > 598)) return setKind(ba::kActionBreath);
    if (monster.callFrequency > 0) {
      const int living = livingMembers(t(), g);
      // The draw is made even when more than five are living and no call can follow. With five or
      // fewer the chance is 3/4.
      if (const float r = phase.draw(); living <= 5 && !(r * 40 > 30)) return setKind(ba::kActionCallForHelp);
    }
    if (const int gaze = mon::gaze(t(), monster.row); gaze != 0 && phase.draw() * 10 < 4 + gaze)
      return setKind(ba::kActionGaze);
    if (standsBack()) setKind(ba::kActionNothing);
  }
};

}  // namespace

int drawSpellLevel(Phase& phase, int g, int m, int first, int schoolLevel) {
  const data::Tables& t = phase.t();
  int level = schoolLevel;
  for (;;) {
    // A level without casts costs no draw. From level 3 with casts at 3 and 1, level 3 is taken
    // with chance 7/10, level 2 is passed, and level 1 is certain in the end because the units
    // digit is not 0.
    if (capacityAtLevel(t, g, m, first, level) >= 1 && !(phase.draw() * 10 < 3)) return level;
    if (--level >= 1) continue;
    return data::digits::digit(ba::memberState(t, g, m, first), 0) == 0 ? 0 : 1;
  }
}

int preferredSpell(Phase& phase, bool holy, int level) {
  const data::Tables& t = phase.t();
  const School& school = holy ? kHoly : kMagic;
  for (; level >= 1; --level) {
    // Holds for one level only. After a refusal the rest of that order is skipped and the first
    // candidate of a later order is taken without a draw; if there is none, the next lower level
    // starts with a new chance to refuse.
    bool declined = false;
    for (int order = 1; order <= kOrders; ++order) {
      for (int s = school.firstSpell; s <= school.lastSpell; ++s) {
        const bool inUse = data::digits::digit(t.SpellTable(s, sp::field::kUseAndLearning), 0) != 0;
        if (sp::level(t, s) != level || !inUse || !fitsOrder(t, holy, order, s)) continue;
        if (declined || phase.draw() * 30 > 10) return s;
        declined = true;
        break;
      }
    }
  }
  return 0;
}

void classicChoice(Phase& phase, int g, int m) { Classic{phase, g, m, monsterOf(phase.t(), g)}.run(); }

}  // namespace tarno::battle::tactics

#include "battle/attack.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "battle/attack_rules.hpp"
#include "battle/item_powers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/alignment_rule.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/hit_rules.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace items = data::items;
namespace mods = data::modifiers;
namespace dg = data::digits;
namespace mon = data::monsters;
namespace rules = data::settings;

constexpr int kBrokenItem = 10001;  // item 1, identified, not equipped

int percentRoll(Random& random) { return num::intFloor(random.next() * 100 + 1); }

struct Attack {
  Context& ctx;
  BattleState& state;
  int s;  // party slot row
  int row = 0, cls = 0, level = 0, skills = 0, g = 0, m = 0, monsterRow = 0;

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }
  int slotEntry(int i) { return num::whole(t().CharacterTable(row, adv::field::kFirstItemSlot + i - 1)); }
  int slotStat(int field) { return ba::slotValue(t(), s, field); }
  int targetCondition() { return num::whole(ba::memberState(t(), g, m, ba::member::kCondition)); }

  int blowCount() {
    BlowRules r{.levelRule = rules::levelsPerAttack(t()),
                .capSetting = rules::maxAttacks(t()),
                .classBlows = num::whole(t().ClassTable(cls, data::classes::kCombatField)),
                .combatSkill = skills >= 10000,
                .level = level,
                .itemTermAdds = rules::itemAttacksAdd(t())};
    std::array<int, 7> places{ba::slot::kShoes,  ba::slot::kWeapon,    ba::slot::kArmour,   ba::slot::kHelmet,
                              ba::slot::kShield, ba::slot::kGauntlets, ba::slot::kAccessory};
    const bool everyItem = rules::attacksFromEveryItem(t());
    for (std::size_t k = everyItem ? 0 : 1; k < (everyItem ? places.size() : 2); ++k) {
      const int v = items::attacksPerRound(t(), slotStat(places[k]));
      (v < 0 ? r.negativeItemBlows : r.positiveItemBlows) += v;
    }
    return battle::blowCount(r);
  }

  Dice dice() {
    const int w = slotStat(ba::slot::kWeapon);
    if (w < 1) return bareHandDice(skills);
    return {items::damageDice(t(), w), items::damageFaces(t(), w), items::damageConstant(t(), w)};
  }

  int raceStart(int ability) { return data::races::baseAbility(t(), adv::race(t(), row), ability); }

  int damageThreshold(int ability) {
    const int normal = rules::normalAbilityMaximum(t());
    if (normal <= 49) return normal - (normal / 10 + 1);
    const int most = normal - 50 + raceStart(ability);
    return most - num::intFloor(most / 10.0);
  }

  int abilityHitModifier(int ability, mods::Table table) {
    int v = slotStat(ba::slot::ability(ability));
    const int special = rules::specialAbilityMaximum(t());
    const int most = special < 50 ? special : special + raceStart(ability) - 50;
    v = std::clamp(std::min(v, most), 1, 40);
    return mods::modifier(t(), table, v);
  }

  int itemHitTerm() {
    int s1 = 0, s5 = 0, s7 = 0;
    for (int i = 1; i <= data::settings::itemSlots(t()); ++i) {
      const int e = slotEntry(i);
      if (dg::digit(e, 3) == 0) continue;
      const int it = num::mod(e, 1000);
      int x = items::abilityChange(t(), it);
      if (!data::alignment::admits(items::alignmentRule(t(), it), adv::alignment(t(), row))) x = -1;
      switch (items::changedAbility(t(), it)) {
        case 1: s1 += x; break;
        case 5: s5 += x; break;
        case 7: s7 += x; break;
        default: break;
      }
    }
    // The rule editor offers choices 0-7; anything above counts no items, as 7 does.
    switch (rules::itemHitAbilities(t())) {
      case 0: return s1;
      case 1: return s5;
      case 2: return s7;
      case 3: return s1 + s5;
      case 4: return s1 + s7;
      case 5: return s5 + s7;
      case 6: return s1 + s5 + s7;
      default: return 0;
    }
  }

  int defenceTerm() {
    if (rules::armourClassRule(t()) < rules::kArmourLowersDamage)
      return party::armourHitTerm(rules::armourHitRateStep(t()), num::whole(ba::memberState(t(), g, m, ba::member::kArmourClass)));
    return party::monsterLevelHitTerm(rules::targetLevelHitRule(t()), mon::level(t(), monsterRow));
  }

  int hitChanceNow(party::HitBounds bounds) {
    int hindrance = state.inMire == 1 ? 20 : 0;
    if (rules::conditionAttackRule(t()) >= 2 && targetCondition() > 0) hindrance -= 20;
    const int levelTerm = party::levelHitTerm(rules::partyLevelHitRule(t()), data::classes::hitRateGrowth(t(), cls), level) +
                          5 * data::classes::baseHitRateSteps(t(), cls);
    const int units = abilityHitModifier(1, mods::kAbility1HitRate) + abilityHitModifier(5, mods::kAbility5HitRate) +
                      abilityHitModifier(7, mods::kAbility7HitRate) + itemHitTerm();
    return party::hitChance({.levelTerm = levelTerm, .modifierUnits = units, .defenceTerm = defenceTerm(), .hindrance = hindrance,
                      .group = g, .hitBonus = slotStat(ba::slot::kHitBonus)},
                     bounds);
  }

  int damageBonus() {
    int b = levelDamageBonus(rules::levelDamageRule(t()), level);
    const int d = rules::damageAbilities(t());
    const int a1 = slotStat(ba::slot::ability(1)), a6 = slotStat(ba::slot::ability(6)), a7 = slotStat(ba::slot::ability(7));
    if (d == rules::kDamageByModifierTables) {
      const auto entry = [&](mods::Table table, int v) { return mods::modifier(t(), table, std::clamp(v, 1, 40)); };
      return b + entry(mods::kAbility1Damage, a1) + entry(mods::kAbility6Damage, a6) + entry(mods::kAbility7Damage, a7);
    }
    if (d == 7) return b;
    const auto names = [d](std::initializer_list<int> ds) { return std::find(ds.begin(), ds.end(), d) != ds.end(); };
    if (names({0, 3, 4, 6, 9})) b += abilityDamageBonus(a1, damageThreshold(1));
    if (names({1, 3, 5, 6, 9})) b += abilityDamageBonus(a6, damageThreshold(6));
    if (names({2, 4, 5, 6, 9})) b += abilityDamageBonus(a7, damageThreshold(7));
    return b;
  }

  int criticalLevelOfItems() {
    int best = 0;
    for (int i = 1; i <= data::settings::itemSlots(t()); ++i) {
      const int e = slotEntry(i);
      const int it = num::mod(e, 1000);
      if (!takesPart(t(), e, items::kCriticalHits) || !mayUse(t(), row, it)) continue;
      if (!items::givesCriticalHits(t(), it)) continue;
      best = std::max(best, items::criticalLevel(t(), it));
    }
    return best;
  }

  bool criticalHit() {
    const int degree = std::max(ruleCriticalDegree(rules::cells::digit(t(), rules::kPitCriticalCell, 4)), criticalLevelOfItems());
    if (degree == 0 || skills / 10000 == 0 || dg::digit(skills, 1) == 0) return false;
    if (percentRoll(ctx.random) > criticalFirstLimit(level, degree)) return false;
    const int v = mon::level(t(), monsterRow);
    if (v > 13 + 5 * degree) return false;
    return !(percentRoll(ctx.random) > criticalSecondLimit(degree, v));
  }

  bool slays(int kind) {
    if (kind < 0 || kind > 14) return false;
    for (int i = 1; i <= data::settings::itemSlots(t()); ++i) {
      const int e = slotEntry(i);
      const int it = num::mod(e, 1000);
      if (!takesPart(t(), e, items::kMonsterTypeFlags) || !mayUse(t(), row, it)) continue;
      if (items::monsterTypeFlag(t(), it, kind)) return true;
    }
    return false;
  }

  int strike(const Dice& dice, int bonus, int kind) {
    int damage = dice.addend + bonus + slotStat(ba::slot::kDamageBonus);
    if (dice.count != 0) {
      for (int k = 0; k < dice.count; ++k) damage += num::intFloor(ctx.random.next() * dice.sides + 1);
      damage = std::max(damage, 0);
    }
    damage = raiseByLevel(damage, rules::levelDamageRule(t()), level);
    if (rules::conditionAttackRule(t()) % 2 == 0 && targetCondition() > 0) {
      damage *= 2;
    } else if (slays(kind)) {
      damage *= 2;
    }
    return afterArmour(damage, acValue(), rules::armourClassRule(t()) != rules::kArmourLowersHitRate);
  }

  /// The armour class in its stored form, 0-90 (0: every attack fails).
  int acValue() { return mon::armourClass(t(), monsterRow) + 70; }

  void fall() {
    screen().setColour(5);
    ui::printAt(screen(), 26, 14, ba::shownName(t(), g) + " は倒れた"_sj);
    ba::bookFall(t(), g, m, row);
  }

  void corrode() {
    const int chance = mon::weaponCorrosionChance(t(), monsterRow);
    if (chance < 1 || ctx.random.next() * 100 > chance) return;
    for (int i = 1; i <= data::settings::itemSlots(t()); ++i) {
      const int e = slotEntry(i);
      const int w = num::mod(e, 1000);
      if (e == 0 || dg::digit(e, 3) == 0 || !items::isWeapon(t(), w)) continue;
      const int luck = std::clamp(dg::from(t().CharacterTable(row, adv::field::kFirstAbilities + 3), 2), 1, 40);
      const Corrosion c{.resists = items::corrosionProtection(t(), w),
                        .resistancePercent = items::corrosionEscapeChance(t(), w),
                        .crisisAvoidance = mods::modifier(t(), mods::kAbility7DangerAvoidance, luck)};
      if (!weaponBreaks(ctx.random, c)) return;
      ui::messageWait(ctx);
      screen().setColour(3);
      ui::printAt(screen(), 26, 14, "しかし"_sj + data::terms::term(t(), data::terms::kWeapon) + "が破損した          "_sj);
      t().CharacterTable(row, adv::field::kFirstItemSlot + i - 1) = kBrokenItem;
      party::refitArmourClass(t());
      return;
    }
  }

  void run() {
    const int target = ba::slotValue(t(), s, ba::slot::kTarget);
    g = target / 10;
    m = num::mod(target, 10);
    if (ba::memberState(t(), g, m, ba::member::kHitPoints) < 1) return;
    row = party::memberRow(t(), s + 1);
    monsterRow = ba::groupMonster(t(), g);
    screen().setColour(5);
    ui::printAt(screen(), 24, 8, t().CharacterNames(row) + " は "_sj + ba::shownName(t(), g) + " を"_sj);
    level = adv::level(t(), row);
    cls = adv::classRow(t(), row);
    skills = num::whole(t().ClassTable(cls, data::classes::kUseAndSkillsField));
    const int blows = blowCount();
    const Dice d = dice();
    const int kind = mon::type(t(), monsterRow);
    const party::HitBounds bounds = party::hitBounds(rules::cells::value(t(), rules::kHitRateBoundsCell));
    const int chance = hitChanceNow(bounds);
    const int bonus = damageBonus();
    const bool immune = mon::resistsCriticalHits(t(), monsterRow);
    int hits = 0, total = 0;
    bool criticalTried = false, felled = false;
    for (int b = 0; b < blows && !felled; ++b) {
      if (acValue() == 0 || !blowHits(percentRoll(ctx.random), chance, bounds)) continue;
      if (!criticalTried && !immune) {
        criticalTried = true;
        if (criticalHit()) {
          ui::printAt(screen(), 24, 10, "攻撃して致命傷を与えた"_sj);
          felled = true;
          break;
        }
      }
      ++hits;
      total += strike(d, bonus, kind);
    }
    if (!felled) {
      ui::printAt(screen(), 26, 10, data::printedNumber(blows) + " 回攻撃して"_sj);
      if (total < 1 || hits == 0) {
        ui::printAt(screen(), 30, 12, "はずれた !"_sj);
        end();
        return;
      }
      ui::printAt(screen(), 28, 12, data::printedNumber(total) + " の"_sj +
                                        data::terms::term(t(), data::terms::kDamage) + "を与えた"_sj);
      const double left = ba::memberState(t(), g, m, ba::member::kHitPoints) - total;
      ba::setMemberState(t(), g, m, ba::member::kHitPoints, left);
      felled = left <= 0;
    }
    if (felled) fall();
    corrode();
    end();
  }

  void end() {
    ui::messageWait(ctx);
    screen().setColour(6);
    ba::setSlotValue(t(), s, ba::slot::kCommand, 0);
  }
};

}  // namespace

void attack(Context& ctx, BattleState& state, int slotRow) { Attack{ctx, state, slotRow}.run(); }

}  // namespace tarno::battle

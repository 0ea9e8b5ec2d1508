/*
 * Carries out one member's attempt to lay a monster group to rest. The stored target gives the
 * group; if it qualifies, the level, factor and chance worked out from the member and the monster
 * go to layToRest, which rolls for each standing monster and takes the fallen ones out of the
 * group. The count it returns decides the message and the experience, and the member's command is
 * cleared at the end.
 */
#include "battle/dispel.hpp"

#include <algorithm>

#include "battle/dispel_rules.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/abilities.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mons = data::monsters;
namespace terms = data::terms;

constexpr int kUndead = 9;
constexpr int kFirstPriestClass = 1;
constexpr int kLevelTwenty = 20;
constexpr int kFaith = 4;

/// The members of group g laid to rest.
int layToRest(Context& ctx, int g, int level, int factor, int chance) {
  data::Tables& t = ctx.tables;
  int laid = 0;
  for (int i = 0; i < ba::kGroupPlaces; ++i) {
    // Places already out get no roll, so nobody is counted twice and the group's size drops once
    // per monster.
    if (ba::memberState(t, g, i, ba::member::kCondition) > 0 || ba::memberState(t, g, i, ba::member::kHitPoints) < 1) continue;
    if (!laidToRest(ctx.random, level, factor, chance)) continue;
    ++laid;
    // Hit points and group size have to change together, since both are read to tell who is left.
    ba::setMemberState(t, g, i, ba::member::kHitPoints, 0);
    ba::setGroupSize(t, g, ba::groupSize(t, g) - 1);
  }
  return laid;
}

}  // namespace

void dispel(Context& ctx, int slotRow) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The target keeps the group in its tens: 23 means group 2, and the units are not used here.
  const int g = ba::slotValue(t, slotRow, ba::slot::kTarget) / 10;
  const int monster = ba::groupMonster(t, g);
  // slotRow counts from 0, but memberRow takes slots from 1.
  const int row = party::memberRow(t, slotRow + 1);
  screen.setColour(5);
  ui::printAt(screen, 24, 8, t.CharacterNames(row) + " は "_sj);
  ui::printAt(screen, 26, 10, t.MonsterNames(monster, ba::nameColumn(t, g)) + " の "_sj + terms::term(t, terms::kDispel) + "を行った"_sj);
  int laid = 0;
  // Rolls are made only for type 9 in a group that still has members and is shown under its true
  // name; otherwise laid stays 0 and the text for no effect follows.
  if (mons::type(t, monster) == kUndead && ba::nameColumn(t, g) == ba::kTrueName && ba::groupSize(t, g) >= 1) {
    const int cls = adv::classRow(t, row);
    const int level = adv::level(t, row);
    const int factor = dispelFactor(party::experienceForLevel(t, cls, kLevelTwenty), cls == kFirstPriestClass);
    // A faith above 40 counts as 40; below 1 it has no entry and adds nothing.
    const int faith = std::min(adv::ability(t, row, kFaith), 40);
    const int chance = dispelChance(level, data::modifiers::modifier(t, data::modifiers::kAbility4Dispel, faith),
                                    mons::level(t, monster), data::classes::dispelModifierSteps(t, cls));
    laid = layToRest(ctx, g, level, factor, chance);
  }
  if (laid == 0) {
    ui::printAt(screen, 30, 12, "しかし　効果は無かった"_sj);
  } else {
    ui::printAt(screen, 26, 12, data::printedNumber(laid) + " 匹の "_sj + t.MonsterNames(monster, ba::kTrueName) +
                                    " " + terms::term(t, terms::kDispelSucceeded));
    // Experience counts per monster: 3 laid to rest at 1200 each add 3600. The cast comes before
    // the multiplication so that the product is formed in 64 bits.
    if (data::settings::dispelGivesExperience(t))
      ba::setBattleExperience(t, ba::battleExperience(t) + static_cast<std::int64_t>(mons::experience(t, monster)) * laid);
  }
  ui::messageWait(ctx);
  screen.setColour(6);
  // Cleared on success and failure alike, so the slot no longer holds the dispel once it is done.
  ba::setSlotValue(t, slotRow, ba::slot::kCommand, 0);
}

}  // namespace tarno::battle

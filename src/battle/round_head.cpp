/*
 * Prepares a round before the fighting starts. Groups get another chance to be identified and
 * their pictures are redrawn, the music and the group list follow, then initiative is rolled for
 * both sides and the party panel is refreshed. Party figures come from slot values counted from 0,
 * while member numbers and their screen rows count from 1. Results are left in the tables and in
 * BattleState for the rest of the round.
 */
#include "battle/round_head.hpp"

#include <algorithm>
#include <string>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "battle/groups.hpp"
#include "data/parameter_block.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/place_music.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace mods = data::modifiers;
namespace rules = data::settings;
using party::memberCount;
using party::memberRow;

constexpr int kAbilityOnly = 10;  // the stored initiative rule without a weight of chance
constexpr int kPureChance = 16;
constexpr int kPartyMost = 300;
constexpr int kMonsterMost = 280;

/// The condition word of the battle column, the first that matches.
const data::Text* conditionWord(const data::Tables& t, int condition) {
  // The exact values are tested first, so that the range test for stoned or worse does not claim
  // them. A null result leaves the blanked cells of the panel empty.
  if (condition == adv::condition::kLost) return &t.ConditionNames(8);
  if (condition == adv::condition::kBeyondDeath) return &t.ConditionNames(7);
  if (condition == adv::condition::kDead) return &t.ConditionNames(6);
  if (adv::condition::isStonedOrWorse(condition)) return &t.ConditionNames(5);
  if (adv::condition::isParalysed(condition)) return &t.ConditionNames(3);
  if (adv::condition::isAsleep(condition)) return &t.ConditionNames(2);
  return nullptr;
}

bool onMire(const data::Tables& t, int x, int y) {
  namespace fl = data::floor;
  // A flying effect of 2 or more lifts the party over the mire; otherwise a swamp code in either
  // of the square's two settings is enough.
  return t.PartyState(pe::kFlying) < 2 &&
         (fl::eventCode(t, x, y, fl::kFirstSetting) == fl::kSwamp || fl::eventCode(t, x, y, fl::kSecondSetting) == fl::kSwamp);
}

int randomBelow(Random& random, double span) { return num::intFloor(random.next() * span); }

}  // namespace

void startBattle(Context& ctx) {
  party::rebuildSlotStats(ctx.tables);
  ui::closePlaceMusic(ctx);
}

void redrawGroups(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (int row = 2; row <= 11; ++row) {
    ui::printAt(screen, 0, row, std::string(13, ' '));
    ui::printAt(screen, 66, row, std::string(13, ' '));
  }
  screen.filledBox(10, 10, 130, 270, 0);
  screen.filledBox(510, 10, 630, 270, 0);
  const bool identifyEffect = num::mod(t.PartyState(pe::kIdentification), 1000) > 0;
  for (int g = 0; g < ba::kGroups; ++g) {
    // With a best identify value of 9 and a scale of 18 this holds when next() is below one third.
    // The roll is taken for empty positions too, and a failed one does not take a known name away.
    const bool known = ctx.random.next() * (t.ParameterBlock(pb::kAbilityScale) * 3) < state.bestIdentify * 2;
    if (identifyEffect || known) ba::setNameColumn(t, g, ba::kTrueName);
    if (ba::groupSize(t, g) > 0) {
      state.pictureGroup = g;
      drawGroupPicture(ctx, state);
    }
  }
}

void playFightMusicAndListGroups(Context& ctx) {
  data::Tables& t = ctx.tables;
  // Opened again every round, with no CLOSE between.
  ui::startPlaceMusic(ctx, "FIGHT");
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  for (int g = 0; g < ba::kGroups; ++g) {
    // Blanked before the test, so the line of a group that has gone does not stay on the screen.
    ui::printAt(screen, 14, g + 1, std::string(50, ' '));
    if (ba::groupSize(t, g) < 1 || ba::groupMonster(t, g) < 0) continue;
    ui::printAt(screen, 24, g + 1, ba::shownName(t, g));
    ui::printAt(screen, 44, g + 1, data::printedNumber(ba::groupSize(t, g)) + " (行動可能 "_sj + data::printedNumber(ba::ableMembers(t, g)) + ")");
  }
}

int initiativeScale(const data::Tables& t) {
  int m = num::mod(data::settings::normalAbilityMaximum(t), 100);
  // 18 and 118 both give 18, 50 gives 18, 60 gives 28 and 70 is held to 30. The lower bound of 1
  // protects the division by the scale in rollInitiative.
  if (m > 49) m = std::min(m - 32, 30);
  return std::max(m, 1);
}

void fillInitiativeModifiers(data::Tables& t, int m) {
  if (!mods::isEmpty(t, mods::kAbility5Initiative)) return;
  for (int a = 1; a <= mods::kScores; ++a) {
    int v = 0;
    // For m = 18 the integer divisions give -3 for scores 1 to 3, -2 for 4 and 5, -1 for 6 and 7,
    // 0 from 8 to 15, then one more per point, so 18 gives 3.
    if (a >= m - m / 6) v = a - m + m / 6;
    else if (a >= m / 2 - m / 6 && a < m / 2 - m / 12) v = -1;
    else if (a >= m / 2 - m / 3 + 1 && a < m / 2 - m / 6) v = -2;
    else if (a < m / 2 - m / 3 + 1) v = -3;
    mods::setModifier(t, mods::kAbility5Initiative, a, v);
  }
}

void rollInitiative(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  state.inMire = onMire(t, data::party::x(t), data::party::y(t)) ? 1 : 0;
  const int rule = rules::cells::from(t, rules::kNegotiationInitiativeCell, 3);
  const int m = initiativeScale(t);
  const int members = memberCount(t);
  const bool weighted = rule != kPureChance && rule != kAbilityOnly;
  // The monsters take the weight unmapped under the two rules without one.
  const int s = !weighted ? rule : rule > kPureChance ? 6 : rule < kAbilityOnly ? rule + 6 : rule - 10;
  if (weighted) fillInitiativeModifiers(t, m);
  for (int k = 0; k < members; ++k) {
    const int a = ba::slotValue(t, k, ba::slot::ability(adv::abilities::kAgility));
    const int modifier = mods::modifier(t, mods::kAbility5Initiative, a);
    int v = 0;
    if (rule == kPureChance) {
      v = 1 + randomBelow(ctx.random, 299);
    } else if (rule == kAbilityOnly) {
      v = num::intFloor(a * 300.0 / m) + modifier * 5;
    } else {
      const int penalty = state.inMire == 1 ? randomBelow(ctx.random, 4) : 0;
      // With weight 9, modifier 2 and penalty 1 the result runs from 21 to 280. The mire costs up
      // to three steps of 20, drawn anew for each member.
      v = std::max(randomBelow(ctx.random, 200 + (s - 6) * 20) + (modifier - penalty) * 20 + 1, 1);
    }
    ba::setPartyInitiative(t, k, std::clamp(v, 1, kPartyMost));
  }
  const int d = rules::cells::digit(t, rules::kMonsterBehaviourCell, 0);
  for (int g = 0; g < ba::kGroups; ++g) {
    for (int n = 0; n < ba::groupSize(t, g); ++n) {
      const int agility = ba::memberAgility(t, g, n);
      int v = 0;
      // With d at 1 the value is fixed: weight 6 and agility 12 give 96. Otherwise the roll alone
      // gives 20 to 179 at weight 6, and agility counts in whole tens: 25 with d at 3 adds 6.
      if (d == 1) v = s * 10 + num::intFloor(agility * 3.0);
      else v = 20 + randomBelow(ctx.random, 160 + (s - 6) * 20) + (d == 0 ? 0 : d * (agility / 10));
      ba::setMemberInitiative(t, g, n, std::clamp(v, 1, kMonsterMost));
    }
  }
}

bool refreshRoundScreen(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int members = memberCount(t);
  screen.setColour(6);
  for (int row = 16; row <= 15 + members; ++row) ui::printAt(screen, 67, row, std::string(12, ' '));
  // Rows beyond the present members are wiped up to the largest party size, so a member who left
  // does not linger.
  for (int row = 16 + members; row <= 15 + data::settings::maxPartySize(t); ++row) ui::printAt(screen, 0, row, std::string(79, ' '));
  screen.filledBox(180, 138, 454, 240, 0);
  state.nextTarget.fill(0);
  state.ableCount = 0;
  for (int i = 1; i <= members; ++i) {
    const int row = memberRow(t, i);
    const int ac = ba::slotValue(t, i - 1, ba::slot::kArmourClass) - num::whole(t.CharacterTable(row, adv::field::kAcBonus));
    ui::printAt(screen, 49, 15 + i, data::printedNumber(ac));
    const int condition = num::whole(t.CharacterTable(row, adv::field::kCondition));
    if (const data::Text* word = conditionWord(t, condition)) ui::printAt(screen, 70, 15 + i, *word);
    if (condition < adv::condition::kTargetableBelow && t.CharacterTable(row, adv::field::kHitPoints) > 0) ++state.ableCount;
  }
  // Commands are cleared only for a surprise by the monsters; in the other cases they stay as they
  // were.
  if (state.surprise != Surprise::kByMonsters) return false;
  for (int k = 0; k < members; ++k) ba::setSlotValue(t, k, ba::slot::kCommand, 0);
  return true;
}

}  // namespace tarno::battle

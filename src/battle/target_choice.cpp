/*
 * Finds out whom a member's command is aimed at and stores it in the slot's target field. For
 * spells and items the kind and scope of the recorded spell lead to no question, the member
 * itself, a monster group or a party member. Group choice also serves fighting and turning, and
 * narrows the groups by weapon reach when the scenario uses it. The command, weapon and spell must
 * be in the slot before these functions run, as all of them are read from there.
 */
#include "battle/target_choice.hpp"

#include <algorithm>
#include <string>

#include "battle/command_menu.hpp"
#include "battle/targets.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace sp = data::spells;
namespace terms = data::terms;
using party::memberCount;
using party::memberRow;

constexpr int kLastHoly = 40;
// A spell with this scope needs no target, so `chooseTarget` returns without asking.
constexpr int kWholeScope = 3;

struct SpellAim {
  bool holy;
  int kind;
  int scope;
};

// The spell's first parameter is read as its scope. That number and the kind mean different things
// for holy and magic spells, so the three values are used together.
SpellAim aimOf(const data::Tables& t, int spell) {
  return {spell <= kLastHoly, num::whole(t.SpellTable(spell, sp::field::kEffectKind)),
          num::whole(t.SpellTable(spell, sp::field::kFirstParameter))};
}

/// The two-character right-aligned number at column 77 of the member's panel line.
void showChoice(platform::Screen& screen, int slot, int number) {
  screen.setColour(7);
  std::string text = std::to_string(number);
  // Pads to two characters: 7 becomes " 7". The inner minimum keeps the unsigned subtraction from
  // wrapping round for a number longer than two digits.
  ui::printAt(screen, 77, 15 + slot, std::string(2 - std::min<std::size_t>(text.size(), 2), ' ') + text);
}

// The position belongs to the latest click, so it is read after the wait has reported one.
int clickX(const data::Tables& t) { return num::whole(t.ParameterBlock(pb::kClickX)); }
int clickY(const data::Tables& t) { return num::whole(t.ParameterBlock(pb::kClickY)); }

// Counts from the front and stops at the first gap: with groups 0, 1 and 3 held but not 2, the
// answer is 2. Group 0 is taken as present without a test.
int groupsPresent(const data::Tables& t) {
  if (!ba::holdsGroup(t, 1)) return 1;
  if (!ba::holdsGroup(t, 2)) return 2;
  return ba::holdsGroup(t, 3) ? 4 : 3;
}

/// The groups the member may choose: all present, or the first L for a fight limited by reach.
int groupsInReach(const data::Tables& t, int slot, int present) {
  const int command = num::mod(ba::slotValue(t, slot - 1, ba::slot::kCommand), 10);
  if (command != command::kFight || !data::settings::weaponRangeUsed(t)) return present;
  const int weapon = ba::slotValue(t, slot - 1, ba::slot::kWeapon);
  const bool shortReach = !data::items::hasLongReach(t, weapon);
  // Full reach takes both a long-reach weapon and a place among the direct attackers. Anyone else
  // gets the short limit: with four groups present and a limit of 2, only the first two can be
  // chosen.
  if (!shortReach && slot <= data::settings::directAttackers(t)) return present;
  return std::min(present, data::settings::shortRangeReach(t));
}

void drawGroupList(Context& ctx, int slot, int reach) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(20, 246, 610, 276, 0);
  ui::printAt(screen, 1, 14, std::string(78, ' '));
  for (int g = 0; g < ba::kGroups; ++g) {
    if (ba::groupSize(t, g) < 1 || !ba::holdsGroup(t, g)) continue;
    // Groups beyond the reach are still listed, but with a plain frame and another colour, and
    // `waitForGroup` does not accept them.
    const bool may = g < reach;
    if (may) {
      ui::drawButton(screen, 184, 139 + 36 * g, 330, 166 + 36 * g);
    } else {
      screen.box(184, 139 + 36 * g, 330, 166 + 36 * g, 1);
    }
    screen.setColour(may ? 6 : 3);
    ui::printAt(screen, 21, 8 + 2 * g,
                std::to_string(g + 1) + "  " + ba::shownName(t, g));
  }
  const bool turning = num::mod(ba::slotValue(t, slot - 1, ba::slot::kCommand), 10) == command::kTurning;
  screen.setColour(7);
  ui::printAt(screen, 19, 6,
              "どの"_sj + terms::term(t, terms::kMonster) + "グループを"_sj +
                  (turning ? terms::term(t, terms::kDispel) + "しますか ?"_sj : "攻撃しますか ?"_sj));
}

/// The group number 1-`reach` chosen by a key or a click on its button.
int waitForGroup(Context& ctx, int reach) {
  // Loops until a group within reach is named; there is no way back from this question. Enter
  // stands for group 1.
  data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    if (input.clicked) {
      const int x = clickX(t), y = clickY(t);
      if (x < 184 || x > 330) continue;
      for (int j = 1; j <= reach; ++j)
        if (y > 102 + 36 * j && y < 131 + 36 * j) return j;
      continue;
    }
    if (input.key == std::string(1, platform::keycode::kEnter)) return 1;
    const int j = ui::keyValue(input.key);
    if (j >= 1 && j <= reach) return j;
  }
}

/// Whether the member's command aims at one monster, so that the group's next member is aimed at next.
bool singleTarget(const data::Tables& t, int slot) {
  const int command = num::mod(ba::slotValue(t, slot - 1, ba::slot::kCommand), 10);
  if (command == command::kFight) return true;
  if (command != command::kSpell && command != command::kItem) return false;
  return aimOf(t, ba::slotValue(t, slot - 1, ba::slot::kSpell)).scope <= 1;
}

void drawMemberList(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 21, 6, terms::term(t, terms::kSpell) + "の対象はだれにしますか ?"_sj);
  for (int i = 1; i <= memberCount(t); ++i) {
    // Four members to a column, the columns 280 pixels apart: member 6 has c = 1 and q = 1, so its
    // button starts at x 352, y 174.
    const int c = (i - 1) / 4, q = (i - 1) % 4;
    const int row = memberRow(t, i);
    ui::drawButton(screen, 72 + 280 * c, 144 + 30 * q, 184 + 280 * c, 172 + 30 * q);
    screen.graphicText(48 + 280 * c, 150 + 30 * q, std::string(1, ' ').append(std::to_string(i)).append("  ") + t.CharacterNames(row), 13);
    // A minus sign before the hit points marks a member who is poisoned or whose regeneration is
    // negative.
    const bool losing = t.PartySlotStats(i - 1, ba::slot::kRegeneration) < 0 || adv::isPoisoned(t, row);
    screen.graphicText(200 + 280 * c, 150 + 30 * q, losing ? "-" : " ", 13);
    screen.graphicText(208 + 280 * c, 150 + 30 * q, data::singleText(t.CharacterTable(row, adv::field::kHitPoints)) + "  /", 13);
    screen.graphicText(256 + 280 * c, 150 + 30 * q, data::singleText(t.CharacterTable(row, adv::field::kMaxHitPoints)), 13);
  }
}

int waitForMember(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int members = memberCount(t);
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    if (input.clicked) {
      const int x = clickX(t), y = clickY(t);
      // A rough test against the area of all eight places comes first; the loop then finds the
      // exact button. Clicks between buttons or on a place with no member are ignored and the wait
      // goes on.
      if (y < 144 || y > 262 || x < 72 || x > 464) continue;
      for (int i = 1; i <= members; ++i) {
        const int c = (i - 1) / 4, q = (i - 1) % 4;
        if (y > 143 + 30 * q && y < 173 + 30 * q && x > 71 + 280 * c && x < 185 + 280 * c) return i;
      }
      continue;
    }
    const int i = ui::keyValue(input.key);
    if (i >= 1 && i <= members) return i;
  }
}

}  // namespace

// With fewer than two groups in reach nothing is drawn or asked, and group 1 is taken. The list
// numbers groups from 1 but the arrays from 0, so the choice is lowered by one before aiming.
void chooseGroup(Context& ctx, BattleState& state, int slot) {
  data::Tables& t = ctx.tables;
  int chosen = 1;
  const int reach = groupsInReach(t, slot, groupsPresent(t));
  if (reach >= 2) {
    drawGroupList(ctx, slot, reach);
    chosen = waitForGroup(ctx, reach);
    showChoice(ctx.io.screen(), slot, chosen);
    // Covers all four places of the list: the last frame ends at 166 + 3 * 36 = 274.
    ctx.io.screen().filledBox(184, 139, 330, 274, 0);
  }
  ba::setSlotValue(t, slot - 1, ba::slot::kTarget, aimAtGroup(t, state, chosen - 1, singleTarget(t, slot)));
}

void chooseMember(Context& ctx, int slot) {
  data::Tables& t = ctx.tables;
  drawMemberList(ctx);
  const int chosen = waitForMember(ctx);
  showChoice(ctx.io.screen(), slot, chosen);
  ctx.io.screen().filledBox(18, 144, 618, 262, 0);
  // The target is stored as the member's character row, not as the party slot that was shown and
  // chosen.
  ba::setSlotValue(t, slot - 1, ba::slot::kTarget, memberRow(t, chosen));
}

void chooseTarget(Context& ctx, BattleState& state, int slot) {
  data::Tables& t = ctx.tables;
  const SpellAim a = aimOf(t, ba::slotValue(t, slot - 1, ba::slot::kSpell));
  // This has to come first, because the group test below has no upper bound for holy kinds and
  // would ask for a group for kind 13. The slot's target field is left as it was.
  if ((a.holy && a.kind > 12) || (!a.holy && a.kind > 13) || a.scope == kWholeScope) return;
  // Scope 1 of the party-directed kinds is the caster alone: a magic spell of kind 11 and scope 1
  // stores the member's own row without a question.
  if ((a.holy && a.kind < 6 && a.scope == 1) || (!a.holy && a.kind > 9 && a.scope == 1)) {
    ba::setSlotValue(t, slot - 1, ba::slot::kTarget, memberRow(t, slot));
    return;
  }
  // Holy kinds 6 to 12 and magic kinds below 10 go to the monsters. What remains is aimed at the
  // party: a holy spell of kind 3 and scope 2 passes all the tests and asks for a member.
  if ((a.holy && a.kind > 5) || (!a.holy && a.kind < 10)) {
    chooseGroup(ctx, state, slot);
    return;
  }
  chooseMember(ctx, slot);
}

}  // namespace tarno::battle

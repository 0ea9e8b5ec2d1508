/*
 * Runs the parley before a fight in three steps that the caller takes in order: offerNegotiation
 * draws whether the monsters ask and shows the question, waitForAnswer blocks until one button is
 * chosen, and carryOutAnswer clears the screen and settles the result. The steps share no stored
 * answer; it is passed on by value, and the last step erases what the first one drew. Only a
 * successful negotiation returns true at the end, while fighting and a failed talk both return
 * false.
 */
#include "battle/negotiation.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace rules = data::settings;
using party::memberCount;
using party::memberRow;


// Subtracted from the request threshold in thousandths, so a larger offset makes the type ask less
// often; types not listed lose nothing.
int typeOffset(int type) {
  switch (type) {
    case 0: return 400;
    case 1: return 450;
    case 2: return 350;
    case 3: return 470;
    case 6: return 250;
    case 11: return 200;
    default: return 0;
  }
}

// Party slots count from 1 but the battle arrays' rows from 0, hence s - 1. The highest value
// speaks for the whole party, and an empty party yields 0.
int bestBefriending(const data::Tables& t) {
  int best = 0;
  for (int s = 1; s <= memberCount(t); ++s) best = std::max(best, ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kBefriend)));
  return best;
}

int befriendModifier(const data::Tables& t) {
  return data::modifiers::modifier(t, data::modifiers::kAbility8Friendliness, bestBefriending(t));
}

/// Members of alignment `from` turn `to` at readiness d: 0 none, else one
/// member in 2^(12 − d).
void drift(Context& ctx, int d, int from, int to) {
  data::Tables& t = ctx.tables;
  if (!data::settings::alignmentUsed(t)) return;
  if (d == 0) return;
  // Each step of readiness doubles the chance: 10 gives one in 4, 11 one in 2, and 12 turns every
  // member of the alignment.
  const double n = std::pow(2.0, 12 - d);
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    // Drawn before the alignment is looked at, so the number of draws depends on the party's size
    // alone.
    const bool turns = ctx.random.next() * n < 1;
    if (turns && adv::alignment(t, row) == from) adv::setAlignment(t, row, to);
  }
}

/// Fight or negotiate. The click areas are one band split at x 305, not at
/// the gap between the buttons.
const std::array<ui::MenuEntry, 2>& answerButtons() {
  // The strings "1" and "2" in the areas are what a click yields, and waitForAnswer compares
  // against them; change both together.
  static const std::array<ui::MenuEntry, 2> buttons{{
      {.left = 180, .top = 220, .right = 296, .bottom = 276, .area = {180, 220, 304, 276, "1"}, .label = "戦う"_sj,
       .colour = 13, .graphic = ui::GraphicLabel{.x = 206, .y = 230, .magnification = 2, .keyX = 166, .keyY = 239}},
      {.left = 334, .top = 220, .right = 450, .bottom = 276, .area = {305, 220, 450, 276, "2"},
       .label = "2    交渉する"_sj, .colour = 13,
       .graphic = ui::GraphicLabel{.x = 320, .y = 239, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false}},
  }};
  return buttons;
}

}  // namespace

int requestThreshold(const data::Tables& t, const BattleState& state) {
  // Rate 20, type 11, modifier 10 and floor 3 give 100 + 250 - 200 + 50 - 6 = 194, about 19 in
  // 100. Type 0 with the same values gives -6, and a negative threshold means the leader doesn't
  // ask.
  return rules::friendlyChance(t) * 5 + 250 - typeOffset(mon::type(t, ba::groupMonster(t, 0))) + befriendModifier(t) * 5 - state.floor * 2;
}

bool offerNegotiation(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  const int leader = ba::groupMonster(t, 0);
  if (mon::neverNegotiates(t, leader)) return false;
  bool asks = false;
  // One setting value hands the choice to the monster's own percentage; other values go into the
  // threshold, which is in thousandths, hence the draw times 1000.
  if (rules::friendlyChance(t) == rules::kFriendlyByMonster) {
    asks = ctx.random.next() * 100 < mon::negotiationChance(t, leader);
  } else {
    asks = ctx.random.next() * 1000 <= requestThreshold(t, state);
  }
  if (!asks) return false;
  // Reached only when the leader asks, so a surprise stands if no request is made.
  state.surprise = Surprise::kNone;
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, 24, 8, t.MonsterNames(leader, ba::nameColumn(t, 0)) + " は交渉を求めています"_sj);
  ui::printAt(screen, 24, 10, std::string(50, ' '));
  ui::printAt(screen, 32, 10, "どうしますか ?"_sj);
  ui::drawMenu(screen, answerButtons());
  return true;
}

Answer waitForAnswer(Context& ctx) {
  // Entries other than the two answers are ignored and the wait starts again.
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, answerButtons());
    if (key == "1") return Answer::kFight;
    if (key == "2") return Answer::kNegotiate;
  }
}

bool carryOutAnswer(Context& ctx, Answer answer) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Starts at x 166, left of the first button's edge at 180, because that button's key label is
  // drawn there.
  screen.filledBox(166, 220, 450, 276, 0);
  for (int row = 8; row <= 10; ++row) ui::printAt(screen, 14, row, std::string(50, ' '));
  if (answer == Answer::kFight) {
    drift(ctx, rules::turnEvilReadiness(t), adv::kGood, adv::kEvil);
    return false;
  }
  // Happens before the outcome is known, so even a failed negotiation can turn members good.
  drift(ctx, rules::turnGoodReadiness(t), adv::kEvil, adv::kGood);
  const int rate = data::settings::negotiationChance(t);
  // From 100 up success is certain without a draw, and a negative modifier can't spoil it. Below
  // that the modifier counts: rate 60 with -15 succeeds 45 times in 100.
  bool success = rate > 99;
  if (!success) {
    const int modifier = befriendModifier(t);
    screen.locate(24, 10);
    success = ctx.random.next() * 100 < rate + modifier;
  }
  if (success) {
    ui::printAt(screen, 24, 10, "交渉がうまくいった"_sj);
    ui::messageWait(ctx);
    return true;
  }
  ui::printAt(screen, 24, 10, "交渉は決裂した"_sj);
  ui::messageWait(ctx);
  // Wipes the failure message once it has been read, so that row 10 is blank when the fight goes
  // on.
  ui::printAt(screen, 24, 10, std::string(30, ' '));
  return false;
}

}  // namespace tarno::battle

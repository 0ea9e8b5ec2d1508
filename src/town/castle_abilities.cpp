// The castle's ability step: the bonus points with their allotment screen
// and its confirmation, and the random drift with its retirement.

#include <array>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "town/castle_rules.hpp"
#include "town/screen_text.hpp"
#include "town/visit_parts.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kAbilities = 8;
constexpr int kLabelColour = 13;
constexpr int kDriftRetirePauseMs = 1500;
constexpr int kRetiredPauseMs = 3000;
// Indexed by ability number, so that the key equals the ability. "0" belongs to the end button,
// not to an ability.
constexpr std::array<std::string_view, kAbilities + 1> kAbilityKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr ui::YesNoPlace kConfirmButtons{220, 288, 308, 376, 400, 428, 230, 326, 405};

/// The top left of ability `a`'s box: abilities 1-4 on the left, 5-8 on the right.
int boxLeft(int a) { return 160 + 154 * ((a - 1) / 4); }
// Ability 6 has its box at left 160 + 154 = 314 and top 212 + 24 = 236. Rows are 24 apart and
// boxes 22 high, which leaves a gap of 2.
int boxTop(int a) { return 212 + 24 * ((a - 1) % 4); }

/// The allotment of one step: the points left and the abilities changed.
struct Allotment {
  int row;
  // Above 0, points to add; below 0, points to take off. Each change moves it one nearer to 0,
  // where the allotment ends.
  int points;
  // Indexed by ability 1-8, with place 0 unused. An ability changes at most once in a step.
  std::array<bool, kAbilities + 1> changed{};
};

/// Each ability in use as a button (none once it has changed), its number
/// to the left, its name and value inside.
std::vector<ui::MenuEntry> abilityEntries(const data::Tables& t, const Allotment& a) {
  std::vector<ui::MenuEntry> entries;
  for (int k = 1; k <= kAbilities; ++k) {
    // The place of a box follows from `k`, not from its position in the list, so an ability not in
    // use leaves a gap and the others keep their places and keys.
    if (!rules::abilityUsed(t, k)) continue;
    const int x = boxLeft(k);
    const int y = boxTop(k);
    const std::string label =
        t.AbilityNames(k - 1) + "度   "_sj + data::singleText(static_cast<float>(adv::ability(t, a.row, k)));
    // A changed ability stays in the list, disabled. Its refused colour is the normal one, so that
    // its value goes on being shown in the same colour.
    entries.push_back({.left = x,
                       .top = y,
                       .right = x + 64,
                       .bottom = y + 22,
                       .area = {x, y, x + 64, y + 22, kAbilityKeys[k]},
                       .label = label,
                       .colour = kLabelColour,
                       .enabled = !a.changed[k],
                       .graphic = ui::GraphicLabel{.x = x + 8, .y = y + 2, .magnification = 1, .keyX = x - 24, .keyY = y + 2},
                       .refusedColour = kLabelColour});
  }
  return entries;
}

ui::MenuEntry endButton() {
  return {.left = 160,
          .top = 308,
          .right = 208,
          .bottom = 330,
          .area = {160, 308, 208, 330, "0"},
          .label = "終了"_sj,
          .colour = kLabelColour,
          .graphic = ui::GraphicLabel{.x = 168, .y = 310, .magnification = 1, .keyX = 144, .keyY = 310}};
}

void drawEndAndQuestion(platform::Screen& screen, const data::Tables& t, int points) {
  // The end button is offered only while there are points to give; points to be taken off cannot
  // be declined.
  if (points > 0) ui::drawMenu(screen, std::array{endButton()});
  screen.setColour(7);
  ui::printAt(screen, 23, 10, "どの"_sj + t.TermTable(terms::kAbilityValues) + "を上げますか ?"_sj);
  // Puts 下 over the 上 of the question just printed. Column 35 is 23 plus 4 for どの, 6 for the term
  // and 2 for を, so it counts on a term three full-width characters long.
  if (points < 0) ui::printAt(screen, 35, 10, "下"_sj);
}

void drawHeader(platform::Screen& screen, const data::Tables& t, int points) {
  screen.setColour(6);
  ui::printAt(screen, 19, 8, t.TermTable(terms::kAbilityValues) + "の上昇"_sj + plainNumber(points) + "ポイント"_sj);
}

void drawAllotment(platform::Screen& screen, const data::Tables& t, const Allotment& a) {
  drawHeader(screen, t, a.points);
  const std::vector<ui::MenuEntry> entries = abilityEntries(t, a);
  // The boxes are filled before the menu is drawn, as drawAllotment runs again after each change
  // that leaves points over.
  for (const ui::MenuEntry& e : entries) screen.filledBox(e.left, e.top, e.right, e.bottom, 0);
  ui::drawMenu(screen, entries);
  drawEndAndQuestion(screen, t, a.points);
}

/// The confirmation of an early end: true to drop the points left.
bool confirmEnd(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  // Takes away the end button, from its key digit at x 144 on, and the question. After a NO the
  // caller puts both back with drawEndAndQuestion.
  screen.filledBox(144, 308, 208, 330, 0);
  ui::blankText(screen, 20, 10, 40);
  screen.setColour(7);
  ui::printAt(screen, 23, 21, "終ってよろしいですか ?  "_sj);
  const auto buttons = ui::yesNoButtons(kConfirmButtons);
  ui::drawMenu(screen, buttons);
  const bool yes = ui::waitForYesNo(ctx, buttons).yes;
  screen.filledBox(220, 400, 376, 428, 0);
  ui::blankText(screen, 23, 21, 24);
  return yes;
}

/// What a choice of ability `k` did.
enum class Change { Refused, Changed, Lost };

Change change(Context& ctx, Allotment& a, int k) {
  data::Tables& t = ctx.tables;
  // The range test stands first, so that `changed` is never indexed with a key value outside 1-8.
  if (k < 1 || k > kAbilities || a.changed[k] || !rules::abilityUsed(t, k)) return Change::Refused;
  // 3 points raise the ability by 1 and leave 2; -2 points lower it by 1 and leave -1.
  const int s = a.points > 0 ? 1 : -1;
  const int v = adv::ability(t, a.row, k);
  // The limit holds for raising only. Lowering has no stop: an ability of 1 goes to 0, is stored,
  // and costs the member below.
  if (s > 0 && v >= castle::raiseLimit(t, a.row, k)) return Change::Refused;
  adv::setAbility(t, a.row, k, v + s);
  a.points -= s;
  a.changed[k] = true;
  platform::Screen& screen = ctx.io.screen();
  // Repaints only the value, to the right of the button, since the name inside has not changed.
  screen.filledBox(boxLeft(k) + 67, boxTop(k) + 1, boxLeft(k) + 126, boxTop(k) + 21, 0);
  screen.graphicText(boxLeft(k) + 80, boxTop(k) + 2, data::singleText(static_cast<float>(v + s)), kLabelColour);
  if (v + s < 1) {
    t.CharacterTable(a.row, adv::field::kCondition) = adv::condition::kLost;
    return Change::Lost;
  }
  return Change::Changed;
}

}  // namespace

TownStep bonusPoints(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  Allotment a{v.values.judgement.row, castle::bonusPoints(t, v.ctx.random, v.values.judgement.row).points};
  // Nothing to allot: the header shows 0 and waits, as the loop below counts on points other than
  // 0.
  if (a.points == 0) {
    drawHeader(screen, t, 0);
    ui::messageWait(v.ctx);
    return TownStep::SpellStep;
  }
  drawAllotment(screen, t, a);
  for (;;) {
    // Built anew on each pass, so that the areas follow the abilities changed and the points left.
    std::vector<ui::ClickArea> areas = ui::menuAreas(abilityEntries(t, a));
    if (a.points > 0) areas.push_back(endButton().area);
    const std::string key = ui::waitForKeyOrArea(v.ctx, areas);
    if (key == "0") {
      // The key can be typed although no end button is drawn, so it is ignored while points have
      // to be taken off.
      if (a.points <= 0) continue;
      if (confirmEnd(v.ctx)) return TownStep::SpellStep;
      drawEndAndQuestion(screen, t, a.points);
      continue;
    }
    switch (change(v.ctx, a, ui::keyValue(key))) {
      case Change::Refused: continue;
      // The loss ends the allotment at once, with any points left over dropped.
      case Change::Lost: return TownStep::SpellStep;
      case Change::Changed: break;
    }
    // Points to take off never exceed half the abilities in use, so enough unchanged ones remain
    // to bring them to 0 without an end button.
    if (a.points != 0) {
      drawAllotment(screen, t, a);
      continue;
    }
    ui::blankText(screen, 19, 8, 30);
    ui::blankText(screen, 20, 10, 40);
    screen.filledBox(144, 308, 208, 330, 0);
    return TownStep::SpellStep;
  }
}

TownStep drift(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int row = v.values.judgement.row;
  int line = 0;
  for (int a = 1; a <= kAbilities; ++a) {
    const castle::Drift d = castle::driftAbility(t, v.ctx.random, row, a);
    if (d == castle::Drift::Skipped) continue;
    // Counted before the test for Unchanged, so an ability that was drawn but kept its value
    // leaves an empty row. With ability 1 skipped, 2 unchanged and 3 risen, the one message stands
    // on row 8.
    ++line;
    if (d == castle::Drift::Unchanged) continue;
    ui::printAt(screen, 25, 6 + line,
                t.AbilityNames(a - 1) + (d == castle::Drift::Fell ? "度が減少した"_sj : "度が増加した"_sj));
    // Only ability 2 retires the member when it falls below 1, and the abilities after it are then
    // not drawn for.
    if (a == 2 && adv::ability(t, row, a) < 1) return TownStep::DriftRetire;
  }
  return TownStep::SpellStep;
}

TownStep driftRetire(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int row = v.values.judgement.row;
  // Leaves the line of the fatal fall readable before the retirement is printed. Both pauses here
  // are fixed times; no key is waited for.
  v.ctx.io.sleep(kDriftRetirePauseMs);
  t.CharacterTable(row, adv::field::kCondition) = adv::condition::kLost;
  ui::printAt(screen, 23, 10, t.CharacterNames(row) + " は高齢のため"_sj);
  ui::printAt(screen, 27, 12, "引退しました"_sj);
  v.ctx.io.sleep(kRetiredPauseMs);
  // The retiree stays in the party; only the way out depends on its size.
  return party::memberCount(t) == 1 ? TownStep::CastleLeave : TownStep::CastleChoice;
}

}  // namespace tarno::town

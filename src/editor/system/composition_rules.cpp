// The composition (1) dialogs of spells and carrying: the spell schools,
// counts or points (with the roster's conversion), the item slots, the
// weight rule and the weight limit with its agility step.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/composition_items.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/geometry.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;
namespace adventurers = data::adventurers;

constexpr int kMagenta = 3;
constexpr int kGraphicColour = 13;

std::string number(double v) { return data::printedNumber(v); }

/// A refusal on the bottom row: the message in magenta, then the pause.
void refuse(Context& ctx, int column, const std::string& message, int milliseconds) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kMagenta);
  ui::printAt(screen, column, 23, message);
  // The message is not erased here. `editItemSlots` blanks the row itself; the other callers
  // return `Composition1`, whose screen starts with a clear.
  ctx.io.sleep(milliseconds);
}

/// The spell schools' question on the bottom row: Yes and No boxes, one
/// caption, and every click from (542, 397) to the surface's edges.
constexpr ui::YesNoPlace kSchoolsYesNo{
    .yesLeft = 542, .yesRight = 586, .noLeft = 594, .noRight = 638, .top = 397, .bottom = 429,
    .yesLabelX = 0, .noLabelX = 0, .labelY = 0, .caption = ui::YesNoCaption{552, 405, "Yes    No"},
    .split = ui::YesNoSplit{.top = 397, .bottom = platform::kSurfaceHeight - 1, .noFrom = 590,
                            .noTo = platform::kSurfaceWidth - 1}};

/// A per-level maximum turned into points: each level's count times the
/// level, up to `highestLevel`.
int levelCountsAsPoints(int counts, int highestLevel) {
  // The count is a decimal number with one digit per spell level, level 1 in the lowest place.
  // With 234 and at least three levels this gives 1*4 + 2*3 + 3*2 = 16; with `highestLevel` 2 the
  // leading digit is dropped and the result is 10. Zero or a negative count gives 0.
  int points = 0;
  for (int level = 1, rest = counts; level <= highestLevel && rest > 0; ++level, rest /= 10) points += level * (rest % 10);
  return points;
}

void convertPool(data::Tables& t, int row, int left, int maximum, int highestLevel) {
  // The old maximum has to be read before the next line overwrites the same counter with points.
  const int points = levelCountsAsPoints(t.CharacterCounters(row, maximum).value(), highestLevel);
  t.CharacterCounters(row, maximum) = points;
  // What is left is only capped at the new maximum, not converted digit by digit: with a maximum
  // of 234 turned into 16, a remaining 234 becomes 16.
  if (t.CharacterCounters(row, left).value() > points) t.CharacterCounters(row, left) = points;
}

/// The roster's spell counters from counts per level to points.
void convertRosterToPoints(data::Tables& t) {
  namespace counter = adventurers::counter;
  for (int row = 0; row < data::kRosterSize; ++row) {
    // Each pool is converted on its own, and a maximum of 0 skips it, so empty rows and
    // adventurers without that kind of spell keep their counters as they are.
    if (t.CharacterCounters(row, counter::kHolyPointsMax).value() != 0) {
      convertPool(t, row, counter::kHolyPointsLeft, counter::kHolyPointsMax, settings::highestHolySpellLevel(t));
    }
    if (t.CharacterCounters(row, counter::kMagicPointsMax).value() != 0) {
      convertPool(t, row, counter::kMagicPointsLeft, counter::kMagicPointsMax, settings::highestMagicSpellLevel(t));
    }
  }
}

// --- the item slots: three boxes on the bottom row ----------------------------

struct SlotChoice {
  int slots;
  // Left edge of the box, which is 60 pixels wide; the letter is drawn 11 pixels before it.
  int left;
  const char* letter;
  std::string_view lower;
  // Where the number starts. The one-digit counts begin 18 pixels left of their box, the two-digit
  // 10 begins 36 pixels left.
  int countX;
};
constexpr std::array<SlotChoice, 3> kSlotChoices{{{6, 332, "A", "a", 314}, {8, 420, "B", "b", 402}, {10, 508, "C", "c", 472}}};

std::vector<ui::MenuEntry> slotBoxes() {
  std::vector<ui::MenuEntry> boxes;
  for (const SlotChoice& c : kSlotChoices) {
    // The label stays empty because `chooseSlots` draws the letter and the number itself, at
    // positions the menu's text grid does not give.
    ui::MenuEntry box{c.left, 395, c.left + 60, 431, {c.left, 395, c.left + 60, 431, c.letter}, 0, 0, ""};
    box.otherKeys = {c.lower};
    boxes.push_back(std::move(box));
  }
  return boxes;
}

int chooseSlots(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  printQuestion(screen, 4, 23, "アイテムはいくつまで持てますか ?"_sj);
  const std::vector<ui::MenuEntry> boxes = slotBoxes();
  ui::drawMenu(screen, boxes);
  for (const SlotChoice& c : kSlotChoices) {
    screen.graphicText(c.left - 11, 406, c.letter, kGraphicColour);
    screen.graphicText(c.countX, 397, data::singleText(static_cast<float>(c.slots)), kGraphicColour, 4, 2);
  }
  // Keys and clicks both yield an index into `boxes`, which is built in the order of
  // `kSlotChoices`; the two must stay parallel for the lookup after the wait.
  const std::size_t chosen = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return ui::entryOfKey(boxes, key); },
      [&](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
  return kSlotChoices[chosen].slots;
}

// --- the agility step: typed, or its own grid of percentages -------------------

constexpr int kMostStep = 20;

int clickStep(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  // Places 1-20 of the number grid are reused, with 5 times the place as caption, so the buttons
  // read 5 to 100.
  for (int n = 1; n <= kMostStep; ++n) {
    const platform::Rect place = gridPlace(n);
    ui::drawButton(screen, place.left, place.top, place.right, place.bottom);
    // Nudges the shortest caption, 5, to the right and the longest, 100, to the left.
    const int shift = n == 1 ? 4 : n == kMostStep ? -4 : 0;
    screen.graphicText(place.left + shift, place.top + 3, data::singleText(static_cast<float>(5 * n)), kGraphicColour);
  }
  return ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>(); },
      [](ui::Click c) {
        const int n = gridValueAt(c.x, c.y);
        // The grid can report a place without a button, so anything outside 1-20 is ignored and
        // the wait goes on.
        return n >= 1 && n <= kMostStep ? std::optional(n) : std::nullopt;
      });
}

void editOverweightStep(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 6, 4, "重量制限を超える場合、制限値の何％超過するごとに敏捷度低下が増しますか ?"_sj);
  // `editWeightLimit` has already stored the new multiple, so the texts below show the one just
  // entered, beside the step still in force.
  const int multiple = settings::carryWeightFactor(t);
  const int step = settings::overweightStep(t);
  printHint(screen, 25, 9, "（現在の制限値は 体力度の"_sj + number(multiple) + "倍）"_sj);
  ui::printAt(screen, 17, 6, "現在は制限値の"_sj + number(5 * step) + "％の値だけ超過するごとに敏捷度が低下"_sj);
  // One step is 5 %, a twentieth of the limit: multiple 5 with step 3 gives 0.75 times the
  // ability. The divisor has to be 20.0, since integer division would print 0.
  ui::printAt(screen, 23, 7, "（体力度の"_sj + number(multiple * step / 20.0) + "倍超過するごと）"_sj);
  // Whoever opened the item by key types the step, and whoever clicked gets the percentage grid.
  // Both return the step from 1 to 20, not the percentage.
  const int chosen = state.chosenByKey == 1 ? pickNumberAt(ctx, 1, kMostStep, TypedCell{67, 7}) : clickStep(ctx);
  settings::setOverweightStep(t, chosen);
}

}  // namespace

bool charactersExist(const data::Tables& t) {
  constexpr int kFirstRosterRow = 0;
  return t.CharacterTable(kFirstRosterRow, adventurers::field::kCondition).value() > 0;
}

SystemStep editSpellSchools(Context& ctx) {
  data::Tables& t = ctx.tables;
  // Tested before the question is asked, so a refusal leaves the setting untouched.
  if (charactersExist(t)) {
    refuse(ctx, 21, "キャラクターが存在しているときは変更できません"_sj, 2000);
    return SystemStep::Composition1;
  }
  printQuestion(ctx.io.screen(), 1, 23, "神聖呪文および魔法呪文はそれぞれいくつかの系統に分かれていますか ?"_sj);
  ui::drawYesNo(ctx.io.screen(), kSchoolsYesNo);
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(kSchoolsYesNo);
  settings::setSpellSchoolsUsed(t, ui::waitForYesNo(ctx, buttons).yes);
  return SystemStep::Composition1;
}

SystemStep switchSpellMeasure(Context& ctx) {
  data::Tables& t = ctx.tables;
  // Choosing the item is itself the switch; no question follows. Any value other than
  // `kSpellCounts` is taken as points.
  const bool toPoints = cells::value(t, settings::kSpellSystemCell) == settings::kSpellCounts;
  if (!toPoints) {
    // Points cannot be turned back into counts: 234 and 72 both give 16, so the split over the
    // levels is lost. The way back is therefore open only while the roster is empty.
    if (charactersExist(t)) {
      refuse(ctx, 15, "キャラクターが存在しているときは回数制にはできません"_sj, 1000);
      return SystemStep::Composition1;
    }
    settings::setSpellSystem(t, settings::kSpellCounts);
    return SystemStep::Composition1;
  }
  // Fewer uses after a class change has no meaning for points.
  if (settings::spellsAfterClassChange(t) == settings::kSpellsFewerUses) {
    settings::setSpellsAfterClassChange(t, settings::kSpellsUnchanged);
  }
  settings::setSpellSystem(t, settings::kSpellPoints);
  // Must run exactly once per switch, which the test of the old system ensures. A second pass
  // would read points as digits and turn 16 into 1*6 + 2*1 = 8.
  convertRosterToPoints(t);
  return SystemStep::Composition1;
}

SystemStep editItemSlots(Context& ctx) {
  constexpr int kMostSlots = 10;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // A damaged count above ten would refuse every choice.
  const int current = std::min(settings::itemSlots(t), kMostSlots);
  for (;;) {
    const int slots = chooseSlots(ctx);
    // Keeping the number is allowed too. With adventurers and 8 slots, 8 and 10 are accepted and 6
    // is refused; without adventurers every choice is stored.
    if (slots >= current || !charactersExist(t)) {
      settings::setItemSlots(t, slots);
      return SystemStep::Composition1;
    }
    // Clears the choice before the refusal takes its row: 321 is where the first letter starts
    // (332 - 11), 568 the right edge of the last box (508 + 60). The loop then draws the question
    // and boxes anew.
    ui::eraseBox(screen, 321, 395, 568, 431);
    ui::blankText(screen, 0, 23, 78);
    refuse(ctx, 10, "キャラクターが存在しているときは少なくはできません"_sj, 1000);
    // Removes the refusal, so that the repeated question does not mix with its remains.
    ui::blankText(screen, 0, 23, 78);
  }
}

SystemStep editWeightRule(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 26, 4, "アイテムの重量制はどれにしますか ?"_sj);
  static constexpr std::array<const char*, 3> kTexts{"1  アイテムの重量制は使用しない", "2  装備したアイテムのみを重量制の対象とする",
                                                     "3  所持したアイテムすべてを重量制の対象とする"};
  std::vector<ui::MenuEntry> boxes = choiceBoxes(172, 530, 116, 54, 37, 3);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    boxes[k].column = 20;
    // Labels stand three text rows apart, on rows 7, 10 and 13, to match boxes whose tops are 54
    // pixels apart.
    boxes[k].row = 7 + 3 * static_cast<int>(k);
    boxes[k].label = sjis::fromUtf8(kTexts[k]);
  }
  ui::drawMenu(screen, boxes);
  printHint(screen, 32, 18, "現在は"_sj);
  const int w = cells::digit(t, settings::kItemWeightCell, 0);
  ui::printAt(screen, 39, 18, w == 0 ? "使用しない"_sj : w == 1 ? "装備アイテムのみ"_sj : "所持アイテムすべて"_sj);
  // Boxes answer 1-3 while the setting counts from 0, so box 1 stores 0, "not used", which also
  // closes the weight limit item.
  settings::setItemWeightRule(t, waitForChoiceBox(ctx, boxes) - 1);
  return SystemStep::Composition1;
}

SystemStep editWeightLimit(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 15, 7, "装備可能なアイテムの重量は体力度の何倍までですか ?"_sj);
  printHint(screen, 25, 9, "現在は "_sj + number(settings::carryWeightFactor(t)));
  // Stored at once, before the second question, because the step's dialog reads it back.
  settings::setCarryWeightFactor(t, enterNumber(ctx, state, 1, 20, TypedCell{67, 7}));

  printQuestion(screen, 4, 20, "重量制限を超える場合は ?"_sj);
  // Each box answers over the band of pixel rows 346-390, split at x 452.
  const std::vector<ui::MenuEntry> boxes{{292, 347, 430, 389, {290, 346, 451, 390, "1"}, 0, 0, ""},
                                         {474, 347, 612, 389, {452, 346, 639, 390, "2"}, 0, 0, ""}};
  ui::drawMenu(screen, boxes);
  // The boxes carry no labels of their own; these texts name them after the menu is drawn.
  screen.graphicText(281, 360, "1   超えられない"_sj, kGraphicColour);
  screen.graphicText(463, 360, "2   敏捷度が低下"_sj, kGraphicColour);
  const std::size_t rule = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return ui::entryOfKey(boxes, key); },
      [&](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
  // The answer is the index 0 or 1, the setting's rules count from 1.
  settings::setWeightLimitRule(t, static_cast<int>(rule) + 1);
  // Only the rule that lowers agility needs a step. Under the other one the stored step is left as
  // it was.
  if (static_cast<int>(rule) + 1 == settings::kWeightLimitLowersAbility5) editOverweightStep(ctx, state);
  return SystemStep::Composition1;
}

}  // namespace tarno::editor::system

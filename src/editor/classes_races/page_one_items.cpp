/*
 * Carries out the entries of a class's first page: switching the class in or out of use, renaming
 * it, setting the abilities it requires and choosing its sex rule. Each entry works on
 * `state.editedClass`, changes the tables directly and returns `ClassStep::Menu1`. The required
 * abilities take the longest path: a menu picks the ability, and the way it was picked decides how
 * the value is asked, typed after a key or clicked on a number grid after a click. That way is
 * also left in `state.chosenByKey`.
 */
#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/classes_races/class_menus.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/classes_races/value_screen.hpp"
#include "editor/numbered_grid.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kHeldMessageMs = 1000;
constexpr int kNameBytes = 12;
constexpr int kLeastRequirement = 1;
constexpr int kMostRequirement = 40;
constexpr int kAbilityCount = 8;

// --- the ability menu of the required abilities ---

/// The ability menu: abilities 1-4 on the top row, 5-8 below, and "0".
const std::vector<ui::MenuEntry>& abilityMenu() {
  // Built on the first call and kept, so drawing and click reading work from the same list.
  static const std::vector<ui::MenuEntry> entries = [] {
    static constexpr std::array kWords{"体力度", "健康度", "知識度", "信仰度", "敏捷度", "器用度", "幸運度", "魅力度"};
    static constexpr std::array kKeys{"1", "2", "3", "4", "5", "6", "7", "8"};
    std::vector<ui::MenuEntry> list;
    for (int a = 0; a < kAbilityCount; ++a) {
      // `j` is the column and `upper` the row. Index 5, for example, gives j = 1 on the lower row:
      // a box from x 232 to 312 and y 406 to 431, taking key "6".
      const int j = a % 4;
      const bool upper = a < 4;
      const int top = upper ? 379 : 406;
      // The lower row takes the click of y 405, between the two rows.
      const ui::ClickArea area{129 + 104 * j, upper ? 379 : 405, 208 + 104 * j, upper ? 404 : 431,
                               kKeys[static_cast<std::size_t>(a)]};
      ui::MenuEntry e = boxEntry(128 + 104 * j, top, 208 + 104 * j, top + 25, area);
      e.label = sjis::fromUtf8(kWords[static_cast<std::size_t>(a)]);
      e.colour = kLabelColour;
      e.graphic = ui::GraphicLabel{144 + 104 * j, top + 4, 1, 112 + 104 * j, top + 4};
      list.push_back(e);
    }
    // The click area of the way back runs on to x 639, past its box, which ends at 624.
    ui::MenuEntry back = boxEntry(544, 379, 624, 404, {544, 379, 639, 404, "0"});
    back.label = "戻る"_sj;
    back.colour = kLabelColour;
    back.graphic = ui::GraphicLabel{568, 383, 1, 528, 383};
    list.push_back(back);
    return list;
  }();
  return entries;
}

/// The ability a key or a click of the ability menu chooses (0 back), and
/// whether it came by key.
struct AbilityChoice {
  int ability;
  bool byKey;
};

std::optional<AbilityChoice> abilityOfKey(const std::string& key) {
  if (key == "0") return AbilityChoice{0, true};
  const int n = ui::keyValue(key);
  if (n >= 1 && n <= kAbilityCount) return AbilityChoice{n, true};
  return std::nullopt;
}

// Turns the entry under the click into its key and that key into the ability number, so clicks and
// keys share one numbering. A click beside the entries gives nothing, and the wait goes on.
std::optional<AbilityChoice> abilityOfClick(ui::Click c) {
  const std::optional<std::size_t> at = ui::entryAt(abilityMenu(), c.x, c.y);
  if (!at) return std::nullopt;
  return AbilityChoice{ui::keyValue(abilityMenu()[*at].area.key), false};
}

/// The forty requirements 1-40, twenty a line.
const NumberedGrid& requirementGrid() {
  // Two lines of twenty: 1-20 start at y 396 and 21-40 at y 414. Value 25 is the fifth of the
  // second line, so its box starts at x 4 * 32 = 128.
  static const NumberedGrid grid{.first = 1,
                                 .step = 1,
                                 .count = 40,
                                 .perLine = 20,
                                 .left = 0,
                                 .top = 396,
                                 .across = 32,
                                 .down = 18,
                                 .width = 30,
                                 .height = 17,
                                 .labelOffset = 3,
                                 .widerLabelOffset = -1};
  return grid;
}

// Abilities are numbered from 1 in this code, while the table of names counts from 0.
std::string abilityName(const data::Tables& t, int ability) { return t.AbilityNames(ability - 1); }

// Asks again until the typed value lies within 1 to 40, both included; there is no way back from
// here. The result is a double in the form `asFileKeeps` gives it, because the requirement is
// stored as such.
double typedRequirement(Context& ctx, int ability) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    screen.setColour(kValueColour);
    ui::printAt(screen, 17, 22, "Input 1 - 40");
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 10, 21, "いくつ以上の"_sj + abilityName(ctx.tables, ability) + "度を必要としますか　?       "_sj);
    screen.locate(53, 21);
    const double v = ui::typedValue(ctx.io.lineInput(""));
    if (v >= kLeastRequirement && v <= kMostRequirement) return asFileKeeps(v);
  }
}

// The grid's counterpart to the typed input. The key handler gives nothing for whatever key is
// pressed, so the wait ends with a click on one of the numbers.
int clickedRequirement(Context& ctx, int ability) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 9, 20, "いくつ以上の"_sj + abilityName(ctx.tables, ability) + "度を必要としますか　?"_sj);
  drawNumberedGrid(screen, requirementGrid());
  screen.setColour(kValueColour);
  return ui::waitForMeaning(
      ctx, [](const std::string&) -> std::optional<int> { return std::nullopt; },
      [](ui::Click c) { return numberAt(requirementGrid(), c.x, c.y); });
}

// --- the sex rule ---

/// The three choices: "1" any sex, "2" men only, "3" women only; the click
/// areas split the gaps between the buttons.
const std::array<ui::MenuEntry, 3>& sexChoices() {
  // The first button ends at x 240 and the second starts at 264; their click areas meet at 251 and
  // 252, so a click at x 245 still means "1".
  static const std::array<ui::MenuEntry, 3> entries{
      boxEntry(144, 390, 240, 420, {144, 390, 251, 420, "1"}),
      boxEntry(264, 390, 360, 420, {252, 390, 372, 420, "2"}),
      boxEntry(384, 390, 480, 420, {373, 390, 480, 420, "3"}),
  };
  return entries;
}

// Indexed by the choice's key less one, so the order must follow that of `sexChoices`.
constexpr std::array kSexRuleOfChoice{cls::kAnySex, cls::kMaleOnly, cls::kFemaleOnly};

}  // namespace

// Toggles the use of the class. A class in use that a character of the roster holds is refused:
// the message stands for a second and the table stays unchanged. Switching an unused class on
// skips the roster check.
ClassStep useItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(screen);
  const int c = state.editedClass;
  if (cls::inUse(ctx.tables, c) && heldByRoster(ctx.tables, c)) {
    screen.setColour(kRefusalColour);
    ui::printAt(screen, 9, 22, "そのクラスのキャラクターが存在するので不使用にはできません"_sj);
    screen.setColour(kValueColour);
    ctx.io.sleep(kHeldMessageMs);
    return ClassStep::Menu1;
  }
  switchUse(ctx.tables, c);
  // The page is drawn again after the switch, so that it shows the new state.
  drawClassPage(ctx, tableView(state));
  return ClassStep::Menu1;
}

// Enter alone keeps the present name. If the class has no name yet, the question comes back until
// something is typed.
ClassStep nameItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int c = state.editedClass;
  for (;;) {
    clearPrompt(screen);
    screen.setColour(kValueColour);
    ui::printAt(screen, 7, 23, "１２字（全角６字）以内         変更しないときはＥｎｔｅｒ Ｋｅｙ"_sj);
    screen.setColour(kQuestionColour);
    screen.locate(11, 21);
    const std::string answer =
        ctx.io.lineInput("新しい名称は ?   "_sj, platform::LineKind::FileText, platform::Platform::TextCell{11, 21});
    if (!answer.empty()) {
      // The limit counts bytes, not characters: twelve single-byte letters or six double-byte ones
      // fill it.
      ctx.tables.ClassNames(c) = std::string(sjis::cutToBytes(answer, kNameBytes));
      return ClassStep::Menu1;
    }
    // A class may not stay without a name.
    if (!ctx.tables.ClassNames(c).empty()) return ClassStep::Menu1;
  }
}

// Changes one requirement after another; the loop ends when the menu's "0" is chosen. Each value
// is stored at once, so going back undoes nothing.
ClassStep requiredAbilitiesItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int c = state.editedClass;
  for (;;) {
    clearPrompt(screen);
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 17, 20, "どの能力値を変更しますか ?"_sj);
    screen.setColour(kValueColour);
    ui::printAt(screen, 50, 20, "(現在 "_sj + ctx.tables.ClassNames(c) + " を変更中)"_sj);
    ui::drawMenu(screen, abilityMenu());
    AbilityChoice choice{};
    for (;;) {
      choice = ui::waitForMeaning(ctx, abilityOfKey, abilityOfClick);
      if (choice.ability == 0) return ClassStep::Menu1;
      // Kept before the test below, so a choice of an unused ability also sets it. Such a choice
      // is otherwise ignored and the wait goes on.
      state.chosenByKey = choice.byKey ? 1 : 0;
      if (settings::abilityUsed(ctx.tables, choice.ability)) break;
    }
    // Wipes the ability menu first, because the number grid is drawn over the same part of the
    // screen.
    screen.filledBox(112, 379, 630, 431, 0);
    const double v = state.chosenByKey != 0 ? typedRequirement(ctx, choice.ability)
                                            : clickedRequirement(ctx, choice.ability);
    cls::setRequiredAbilityAsStored(ctx.tables, c, choice.ability, v);
    screen.setColour(kValueColour);
    // Writes the new value into its cell of the class table, which spares drawing the whole page
    // again.
    printField(screen, requiredAbilityColumn(choice.ability), classTextRow(c), v, 2);
  }
}

ClassStep sexItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int c = state.editedClass;
  classQuestion(screen, ctx.tables.ClassNames(c), "選択可能な性別は ?"_sj);
  ui::drawMenu(screen, sexChoices());
  screen.setColour(kValueColour);
  ui::printAt(screen, 16, 22, "1   制限なし   2   男性のみ   3   女性のみ"_sj);
  const std::string key = ui::waitForEntryKey(ctx, sexChoices());
  // Key "2" gives index 1 and so `cls::kMaleOnly`. The key comes from the menu's own entries,
  // which keeps the index within the array.
  writeSexRule(ctx.tables, c, kSexRuleOfChoice[static_cast<std::size_t>(ui::keyValue(key) - 1)]);
  return ClassStep::Menu1;
}

}  // namespace tarno::editor::classes_races

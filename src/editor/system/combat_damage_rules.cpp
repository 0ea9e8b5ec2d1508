// The editors of what shapes a hit and its damage: the armour class's step
// in the hit rate, the equipped items' abilities in the hit rate, and how
// the attacker's level and abilities raise the damage.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/system/combat_list.hpp"
#include "editor/system/combat_page_kit.hpp"
#include "editor/system/combat_rules.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
using namespace combat;
namespace settings = data::settings;

/// The choice 1 on of the box under a click.
std::optional<int> choiceAt(std::span<const platform::Rect> boxes, int x, int y) {
  // The boxes count from 0 and the keys from 1, so a click on the first box gives 1, as the key
  // "1" does. A click outside the boxes gives no choice.
  const std::optional<int> i = boxAt(boxes, x, y);
  return i ? std::optional(*i + 1) : std::nullopt;
}

// Prints the texts on every second row, in step with boxes set 36 pixels apart: from row 5 the
// third text stands on row 9. It sets no colour itself, so the callers choose one first.
template <std::size_t N>
void printColumn(platform::Screen& screen, int column, int firstRow, const std::array<std::string_view, N>& texts) {
  for (std::size_t i = 0; i < N; ++i) ui::printAt(screen, column, firstRow + 2 * static_cast<int>(i), sjis::fromUtf8(texts[i]));
}

/// The level damage as this page words it: the 3 % and 10 % steps without
/// their last word.
std::string levelDamageWording(int pair) {
  // A stored pair holds both the kind of step and the number of levels: the band gives the kind,
  // and the distance from the band's start plus one gives the levels. Pair 53 lies in 50-69 and
  // reads as 53 - 50 + 1 = 4 levels at 3 %. The bands must agree with what levelStepPair stores.
  struct Band {
    int first, last;
    std::string_view words;
  };
  static constexpr std::array<Band, 5> kBands{{{10, 29, "レベルにつき１増"},
                                               {30, 49, "レベルにつき１％増"},
                                               {50, 69, "レベルにつき３％"},
                                               {70, 89, "レベルにつき５％増"},
                                               {90, 99, "レベルにつき１０％"}}};
  if (pair == 0) return "レベルに関係しない"_sj;
  if (pair == 1) return "レベルの平方根につき１増"_sj;
  for (const Band& b : kBands) {
    if (pair >= b.first && pair <= b.last) return data::printedNumber(pair - b.first + 1) + sjis::fromUtf8(b.words);
  }
  // Pairs 2-9, negative ones and those above 99 lie in no band and give an empty text.
  return "";
}

// The digit is the page's choice less one, so these words must keep the order of the texts in
// editDamageAbilities: digit 3 is choice 4. A digit outside 0-8 gives an empty text instead of
// reading past the table.
std::string damageAbilitiesWording(int digit) {
  static constexpr std::array<std::string_view, 9> kWords{
      "体力度のみ",     "器用度のみ",             "幸運度のみ",
      "体力度と器用度", "体力度と幸運度",         "器用度と幸運度",
      "体力度と器用度と幸運度", "能力値はダメージに影響しない", "能力値の項目で個々に設定する"};
  if (digit < 0 || digit >= static_cast<int>(kWords.size())) return "";
  return sjis::fromUtf8(kWords[static_cast<std::size_t>(digit)]);
}

/// The level damage's choices 3-7 ask every how many levels; the pair that
/// stores n levels for each.
int levelStepPair(int choice, int levels) {
  constexpr int kTenPercentChoice = 7;
  // Choice 3 with 1 level gives 1 + 0 + 9 = 10, choice 5 with 4 levels gives 4 + 40 + 9 = 53, and
  // choice 7 with 10 levels gives 99, the last pair that has a wording.
  return choice == kTenPercentChoice ? levels + 89 : levels + (choice - 3) * 20 + 9;
}

}  // namespace

// Shows the five steps, numbered 1-5, and stores the choice as a digit 0-4. The boxes and the
// current setting are worded by the same armourStepWording, so they can't disagree.
void editArmourHitStep(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  // Box i begins at height 36i + 49 and its text stands on row 2i + 3; moving one means moving the
  // other.
  const std::vector<platform::Rect> boxes = boxColumn(232, 480, 49, 36, 30, 5);
  drawBoxes(screen, boxes);
  for (int i = 0; i < 5; ++i) question(screen, 27, 3 + 2 * i, std::to_string(i + 1));
  hint(screen, 4, 4, "直接攻撃の命中率は"_sj);
  ui::printAt(screen, 4, 6, "攻撃対象のＡＣが"_sj);
  for (int i = 0; i < 5; ++i) ui::printAt(screen, 32, 3 + 2 * i, armourStepWording(i));
  ui::printAt(screen, 32, 15, "現在は"_sj);
  ui::printAt(screen, 40, 15, armourStepWording(settings::armourHitRateStep(t)));
  question(screen, 36, 17, "どれにしますか ?"_sj);
  const int choice = waitForNumberedChoice(ctx, 1, 5, [&](int x, int y) { return choiceAt(boxes, x, y); });
  settings::setArmourHitRateStep(t, choice - 1);
}

void editItemHitAbilities(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  const std::vector<platform::Rect> boxes = boxColumn(200, 550, 84, 36, 32, 8);
  drawBoxes(screen, boxes);
  question(screen, 16, 2, "装備アイテムに設定した能力値は命中率に影響しますか？"_sj);
  // The key numbers are part of these texts. Choice n is stored as n - 1, so the order must be
  // that of itemHitWording, which prints the current setting below.
  static constexpr std::array<std::string_view, 8> kTexts{
      "1    体力度のみが命中率に影響する",     "2    敏捷度のみが命中率に影響する",
      "3    幸運度のみが命中率に影響する",     "4    体力度と敏捷度が命中率に影響する",
      "5    体力度と幸運度が命中率に影響する", "6    敏捷度と幸運度が命中率に影響する",
      "7    体力度と敏捷度と幸運度が命中率に影響する", "8    アイテムの能力値は影響しない"};
  screen.setColour(6);
  printColumn(screen, 22, 5, kTexts);
  ui::printAt(screen, 28, 22, "現在は"_sj);
  ui::printAt(screen, 36, 22, itemHitWording(settings::itemHitAbilities(t)));
  const int choice = waitForNumberedChoice(ctx, 1, 8, [&](int x, int y) { return choiceAt(boxes, x, y); });
  settings::setItemHitAbilities(t, choice - 1);
}

// The rule is stored as one pair. Choices 1 and 2 complete it at once, while 3-7 need a second
// screen for the number of levels, and nothing is stored before that is answered.
void editLevelDamage(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  const std::vector<platform::Rect> boxes = boxColumn(232, 480, 13, 36, 30, 7);
  drawBoxes(screen, boxes);
  for (int i = 0; i < 7; ++i) question(screen, 27, 2 * i + 1, std::to_string(i + 1));
  static constexpr std::array<std::string_view, 4> kLeft{"キャラクターが攻撃で", "与えるダメージは", "直接攻撃を行う",
                                                         "キャラクターのレベル"};
  screen.setColour(6);
  printColumn(screen, 4, 4, kLeft);
  static constexpr std::array<std::string_view, 7> kChoices{
      "に関係しない", "レベルの平方根につき１増", "一定レベルごとに１増", "一定レベルごとに１％増",
      "一定レベルごとに３％増", "一定レベルごとに５％増", "一定レベルごとに１０％増"};
  printColumn(screen, 31, 1, kChoices);
  ui::printAt(screen, 32, 21, "現在は"_sj);
  ui::printAt(screen, 40, 21, levelDamageWording(settings::levelDamageRule(t)));
  question(screen, 36, 23, "どれにしますか ?"_sj);
  // This page sets the way of choosing from its own input: the number it
  // may ask next is typed or clicked as this choice was made.
  const int choice = ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<int> {
        // Set before the range check, so a refused key sets it too. The accepted answer comes last
        // and therefore decides the flag that enterNumber gets with the state.
        state.chosenByKey = 1;
        const int n = ui::keyValue(key);
        return n >= 1 && n <= 7 ? std::optional(n) : std::nullopt;
      },
      [&](ui::Click c) {
        state.chosenByKey = 0;
        return choiceAt(boxes, c.x, c.y);
      });
  constexpr int kNoLevelEffect = 1, kSquareRoot = 2, kTenPercentChoice = 7;
  if (choice == kNoLevelEffect || choice == kSquareRoot) {
    settings::setLevelDamageRule(t, choice - 1);
    return;
  }
  screen.clear();
  question(screen, 7, 7, "何レベルごとにしますか ?"_sj);
  // The limit keeps each kind inside its band: a 21st level under choice 3 would give pair 30,
  // which reads as 1 level of choice 4. The last band has room for only 10 levels before 99.
  const int levels = enterNumber(ctx, state, 1, choice == kTenPercentChoice ? 10 : 20, TypedCell{51, 7});
  settings::setLevelDamageRule(t, levelStepPair(choice, levels));
}

// The nine choices are stored as digits 0-8. Digit 7 means that abilities have no effect on
// damage, and digit 8 leaves the bonus to the abilities' own settings.
void editDamageAbilities(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  const std::vector<platform::Rect> boxes = boxColumn(200, 590, 84, 36, 32, 9);
  drawBoxes(screen, boxes);
  question(screen, 16, 2, "能力値は与えるダメージに影響しますか？"_sj);
  static constexpr std::array<std::string_view, 9> kTexts{
      "1    体力度のみがダメージに影響する",     "2    器用度のみがダメージに影響する",
      "3    幸運度のみがダメージに影響する",     "4    体力度と器用度がダメージに影響する",
      "5    体力度と幸運度がダメージに影響する", "6    器用度と幸運度がダメージに影響する",
      "7    体力度と器用度と幸運度がダメージに影響する", "8    能力値はダメージに影響しない",
      "9    能力値の項目で個々にダメージボーナスを設定する"};
  screen.setColour(6);
  printColumn(screen, 22, 5, kTexts);
  ui::printAt(screen, 28, 23, "現在は"_sj);
  ui::printAt(screen, 36, 23, damageAbilitiesWording(settings::damageAbilities(t)));
  const int k = waitForNumberedChoice(ctx, 1, 9, [&](int x, int y) { return choiceAt(boxes, x, y); });
  settings::setDamageAbilities(t, k - 1);
}

}  // namespace tarno::editor::system

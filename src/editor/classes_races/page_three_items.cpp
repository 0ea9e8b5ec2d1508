/*
 * Asks for a class's hit rate, number of attacks and chest trap skills, two questions to an entry.
 * Each question is a `ValueScreen` built once: fixed texts, a function giving the lines that
 * depend on the tables, a reading of keys and the function that stores the answer.
 * `runValueScreen` does the work from that description for `state.editedClass`, and the entry then
 * returns `ClassStep::Menu3`. The number a key yields is what goes to the store function, so
 * texts, count and key reading of a screen must agree.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/classes_races/value_screen.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kGrowthTop = 13;  ///< the growth rule's first box, one box higher

/// Two-row question texts at column 4 from row 4, in the question colour.
std::vector<PlacedText> question(const std::vector<const char*>& lines) {
  return everyOtherRow(4, 4, lines, kQuestionColour);
}

// Takes `a` by value so that it can be extended and returned; the texts of `b` follow those of
// `a`.
std::vector<PlacedText> joined(std::vector<PlacedText> a, const std::vector<PlacedText>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The position in this list is the stored growth value, so reordering the lines would change the
// meaning of values already stored. The same list serves as the choices and as the wording of the
// current value.
const std::vector<const char*> kGrowthTexts{
    "１レベルにつき５％増", "１レベルにつき３％増", "２レベルにつき５％増", "１レベルにつき２％増",
    "３レベルにつき５％増", "１レベルにつき１％増", "２レベルにつき１％増", "３レベルにつき１％増",
    "５レベルにつき１％増", "１０レベルにつき１％増"};

// The table keeps steps of five percent, not percent: choice 3 stores 3 and stands for 15%. The
// seven choices are the values 0 to 6.
const ValueScreen& hitRateBase() {
  static const ValueScreen screen{
      .count = 7,
      .texts = joined(question({"命中率の基本値は", "いくつにしますか？"}),
                      everyOtherRow(27, 3,
                                    {"0     ０％", "1     ５％", "2   １０％", "3   １５％", "4   ２０％",
                                     "5   ２５％", "6   ３０％"},
                                    kValueColour)),
      .now =
          [](const data::Tables& t, int c) {
            // These lines are worked out from the tables on each call, unlike the fixed texts
            // above; 4 steps are printed as 20%.
            return std::vector<PlacedText>{
                {34, 18, "現在は"_sj + data::printedNumber(cls::baseHitRateSteps(t, c) * 5) + "%", kValueColour},
                {36, 21, hitRateRecommendation(c), kValueColour}};
          },
      .byKey = valueUpTo(6),
      .store = cls::setBaseHitRateSteps};
  return screen;
}

// Here the keys run one ahead of the stored value: "1" stores 0, "9" stores 8 and "A" stores 9.
// The choices are labelled from 1 for that reason, while the other screens of this page start at
// 0.
const ValueScreen& hitRateGrowth() {
  static const ValueScreen screen{
      .top = kGrowthTop,
      .count = 10,
      .texts =
          [] {
            std::vector<PlacedText> texts;
            // The ten labels stand on rows 1, 3 and so on to 19, beside the choice texts, which
            // also start on row 1 and take every other row.
            for (int j = 0; j < 10; ++j) texts.push_back({27, 2 * j + 1, ui::keyOfNumber(j + 1), kQuestionColour});
            texts = joined(texts, everyOtherRow(4, 4,
                                                {"キャラクター側における", "直接攻撃時の命中率は", "攻撃を行う",
                                                 "キャラクターのレベル"},
                                                kValueColour));
            texts = joined(texts, everyOtherRow(31, 1, kGrowthTexts, kValueColour));
            texts.push_back({36, 23, "どれにしますか ?"_sj, kQuestionColour});
            return texts;
          }(),
      .now =
          [](const data::Tables& t, int c) {
            const int growth = cls::hitRateGrowth(t, c);
            // A stored value outside 0 to 9 has no wording. It leaves the place blank instead of
            // reading past the list.
            const bool named = growth >= 0 && growth < static_cast<int>(kGrowthTexts.size());
            return std::vector<PlacedText>{
                {32, 21, "現在は"_sj, kValueColour},
                {40, 21, named ? sjis::fromUtf8(kGrowthTexts[static_cast<std::size_t>(growth)]) : std::string(),
                 kValueColour}};
          },
      .byKey = [](const std::string& key) -> std::optional<int> {
        // The tenth choice has no single digit, so the letter stands for it in either case. Other
        // keys go through `ui::keyValue`, and a value below 1 chooses nothing.
        if (key == "A" || key == "a") return 9;
        const int v = ui::keyValue(key);
        if (v >= 1) return v - 1;
        return std::nullopt;
      },
      .store = cls::setHitRateGrowth};
  return screen;
}

// The six choices are the number of attacks itself, 0 to 5, so no conversion stands between key
// and table.
const ValueScreen& attackBase() {
  static const ValueScreen screen{
      .count = 6,
      .texts = joined(question({"攻撃回数の基本値は", "いくつにしますか？"}),
                      everyOtherRow(31, 3, {"０", "１", "２", "３", "４", "５"}, kValueColour)),
      .now =
          [](const data::Tables& t, int c) {
            return std::vector<PlacedText>{
                {32, 18, "現在は"_sj + data::printedNumber(cls::baseAttacks(t, c)), kValueColour}};
          },
      .byKey = valueUpTo(5),
      .store = cls::setBaseAttacks};
  return screen;
}

// The value is the number of levels between two increases, so a larger one means slower growth: 3
// adds an attack every three levels. 0 stands for no increase at all.
const ValueScreen& attackInterval() {
  static const ValueScreen screen{
      .count = 10,
      .texts = joined(question({"攻撃回数は", "何レベルごとに", "増加しますか？"}),
                      everyOtherRow(31, 3, {"増加しない", "１", "２", "３", "４", "５", "６", "７", "８", "９"},
                                    kValueColour)),
      .now =
          [](const data::Tables& t, int c) {
            const int v = cls::levelsPerExtraAttack(t, c);
            // The test is for a value above 0, so a negative one also reads as no increase.
            return std::vector<PlacedText>{
                {32, 23, v > 0 ? "現在は"_sj + data::printedNumber(v) + "レベルごと"_sj : "現在は 増加しない"_sj,
                 kValueColour}};
          },
      .byKey = valueUpTo(9),
      .store = cls::setLevelsPerExtraAttack};
  return screen;
}

// The value multiplies an ability, and 0 means that the class lacks the skill. The fixed question
// leaves row 6 free between its lines on rows 4 and 8, because the ability named there depends on
// the settings.
const ValueScreen& trapIdentification() {
  static const ValueScreen screen{
      .count = 10,
      .texts = joined({{4, 4, "宝箱の罠を判別する"_sj, kQuestionColour}, {4, 8, "何倍？"_sj, kQuestionColour}},
                      everyOtherRow(31, 3,
                                    {"能力無し", "１", "２", "３", "４", "５", "６", "７", "８", "９"},
                                    kValueColour)),
      .now =
          [](const data::Tables& t, int c) {
            // Ability 6 stands in for agility while it is in use; the words are fixed.
            constexpr int kDexterity = 6;
            const int n = cls::trapIdentifySkill(t, c);
            // The line on row 6 completes the question and so takes the question's colour; the
            // others tell the current value and the recommendation. A value of 0 is put in words
            // and any other as a multiple.
            return std::vector<PlacedText>{
                {4, 6, settings::abilityUsed(t, kDexterity) ? "能力は器用度の"_sj : "能力は敏捷度の"_sj,
                 kQuestionColour},
                {32, 23, n == 0 ? "現在は 能力無し"_sj : "現在は"_sj + data::printedNumber(n) + "倍"_sj, kValueColour},
                {6, 16, identifyRecommendation(c), kValueColour}};
          },
      .byKey = valueUpTo(9),
      .store = cls::setTrapIdentifySkill};
  return screen;
}

// The recommendation is worked out from the tables as well as the class, unlike those of the hit
// rate and of trap identification, which go by the class alone. The answer is stored through
// `writeTrapDisarmSkill`, not through a plain setter of the class fields.
const ValueScreen& trapDisarming() {
  static const ValueScreen screen{
      .count = 10,
      .texts = joined(question({"宝箱の罠を", "解除する", "能力は？"}),
                      everyOtherRow(31, 3, {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"},
                                    kValueColour)),
      .now =
          [](const data::Tables& t, int c) {
            return std::vector<PlacedText>{
                {32, 23, "現在は"_sj + data::printedNumber(cls::trapDisarmSkill(t, c)), kValueColour},
                {6, 16, disarmRecommendation(t, c), kValueColour}};
          },
      .byKey = valueUpTo(9),
      .store = writeTrapDisarmSkill};
  return screen;
}

}  // namespace

// The base comes first and the growth per level after it; the second screen follows whatever the
// first one did.
ClassStep hitRateItem(Context& ctx, system::SystemState& state) {
  runValueScreen(ctx, state.editedClass, hitRateBase());
  runValueScreen(ctx, state.editedClass, hitRateGrowth());
  return ClassStep::Menu3;
}

// Asks for the base number of attacks and then, if the settings leave it to the class, for the
// levels between increases.
ClassStep attackCountItem(Context& ctx, system::SystemState& state) {
  runValueScreen(ctx, state.editedClass, attackBase());
  // With one interval for every class, the class's own stays as it is.
  if (settings::levelsPerAttack(ctx.tables) == 0) runValueScreen(ctx, state.editedClass, attackInterval());
  return ClassStep::Menu3;
}

// Identification and disarming are separate values of the class, each stored by its own screen.
ClassStep chestTrapsItem(Context& ctx, system::SystemState& state) {
  runValueScreen(ctx, state.editedClass, trapIdentification());
  runValueScreen(ctx, state.editedClass, trapDisarming());
  return ClassStep::Menu3;
}

}  // namespace tarno::editor::classes_races

// The attack count, the attack dice, the poison switch and the drain: a row
// of numbered boxes under the sheet, grids on a cleared screen or typed
// questions on the prompt line, or a switch flipped at once.

#include <cmath>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/stored_forms.hpp"
#include "data/line_format.hpp"
#include "editor/monster/choice_row.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/value_grid.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

constexpr int kDrainLevels = 10;
constexpr RowPlace kBottomRow{192, 40, 32, 414, 431};
constexpr int kMostDice = 90;
constexpr int kMinusOneSlot = 91;  ///< the "-1" box stands in the grid place of 91
constexpr int kQuestionWidth = 60;

const char* const kFacesQuestion = "攻撃によるダメージ判定には何面ダイスを用いますか ?";
const char* const kDiceQuestion = "何個用いますか ?";
const char* const kConstantQuestion = "基本定数はいくつにしますか ?";

/// The dice as they were on entry, below the first question.
std::string currentDice(const data::Tables& t, int monster, int attack) {
  const int constant = mon::attackConstant(t, monster, attack);
  std::string line = "現在は "_sj + data::printedNumber(mon::attackFaces(t, monster, attack)) + " 面ダイス "_sj +
                     data::printedNumber(mon::attackDice(t, monster, attack));
  return line + (constant == -1 ? " 個　－ 1 "_sj : " 個　＋ "_sj + data::printedNumber(constant));
}

/// The constant's grid: 0 to 90 on the number picker's places, and "-1"
/// in the place after them.
ValueGrid constantGrid() {
  constexpr int kMinusOneLabelShift = 8;
  ValueGrid grid{numberSlots(0, kMostDice), {}};
  grid.slots.push_back({kMinusOneSlot, -1, "-1", kMinusOneLabelShift});
  return grid;
}

void editDiceOnGrids(Context& ctx, int monster, int attack) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 7, sjis::fromUtf8(kFacesQuestion));
  screen.setColour(6);
  ui::printAt(screen, 11, 9, currentDice(t, monster, attack));
  mon::setAttackFaces(t, monster, attack, pickNumberAt(ctx, 0, kMostDice, std::nullopt));
  constexpr int kFacesQuestionWidth = 67;
  ui::blankText(screen, 11, 7, kFacesQuestionWidth);
  screen.setColour(7);
  ui::printAt(screen, 11, 7, sjis::fromUtf8(kDiceQuestion));
  mon::setAttackDice(t, monster, attack, pickNumberAt(ctx, 0, kMostDice, std::nullopt));
  screen.setColour(7);
  ui::printAt(screen, 11, 7, sjis::fromUtf8(kConstantQuestion));
  mon::setAttackConstant(t, monster, attack, askOnValueGrid(ctx, constantGrid()));
}

/// Asks `question` at (11, 22) until `diceAnswer` takes the answer; `again`
/// runs before each asking.
template <class Again>
int askDiceLine(Context& ctx, const char* question, bool constant, Again again) {
  for (;;) {
    again();
    const TypedAnswer answer = askTypedLine(ctx, 11, 22, sjis::fromUtf8(question) + "  ");
    if (const auto v = diceAnswer(answer, constant)) return *v;
  }
}

void editDiceTyped(Context& ctx, int monster, int attack) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  mon::setAttackFaces(t, monster, attack, askDiceLine(ctx, kFacesQuestion, false, [&] {
                        clearPrompt(ctx);
                        ui::printAt(screen, 19, 23, "Input  0 - 90");
                      }));
  mon::setAttackDice(t, monster, attack,
                     askDiceLine(ctx, kDiceQuestion, false, [&] { ui::blankText(screen, 11, 22, kQuestionWidth); }));
  mon::setAttackConstant(t, monster, attack, askDiceLine(ctx, kConstantQuestion, true, [&] {
                           ui::blankText(screen, 11, 22, kQuestionWidth);
                           ui::printAt(screen, 19, 23, "Input  -1 - 90");
                         }));
}

}  // namespace

std::optional<int> diceAnswer(const TypedAnswer& answer, bool constant) {
  if (answer.text == "0") return 0;
  if (constant && answer.text == "-1") return -1;
  // The cell keeps the whole number every reader of the dice takes, a half
  // away from zero: a fraction typed below 1 is refused as it stands, and
  // the whole number stored may not pass 90.
  if (answer.value < 1) return std::nullopt;
  const double whole = std::round(answer.value);
  if (whole > kMostDice) return std::nullopt;
  return static_cast<int>(whole);
}

void editDice(Context& ctx, int monster, int attack, KeyMode mode) {
  if (mode == KeyMode::Key) {
    editDiceTyped(ctx, monster, attack);
  } else {
    editDiceOnGrids(ctx, monster, attack);
  }
}

void editAttackCount(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  clearPrompt(ctx);
  const int count = askChoice(ctx, numberedRow(mon::kMaxAttacks + 1, kBottomRow), 11, 22,
                              "モンスターの攻撃回数はいくつにしますか ?"_sj);
  mon::setAttackCount(t, monster, count);
  // The attacks dropped lose their dice, even when the count stays as it was.
  for (int attack = mon::kMaxAttacks; attack > count; --attack) {
    mon::setAttackFaces(t, monster, attack, 0);
    mon::setAttackDice(t, monster, attack, 0);
    mon::setAttackConstant(t, monster, attack, 0);
  }
}

void switchPoison(Context& ctx, int monster) {
  data::forms::flipFlag(ctx.tables.MonsterTable(monster, mon::field::kPoisonHpFacesDice2));
}

void editDrain(Context& ctx, int monster) {
  clearPrompt(ctx);
  mon::setLevelsDrained(ctx.tables, monster,
                        askChoice(ctx, numberedRow(kDrainLevels, kBottomRow), 11, 22,
                                  "モンスターは何レベルのドレイン能力を持っていますか ?"_sj));
}

}  // namespace tarno::editor::monster

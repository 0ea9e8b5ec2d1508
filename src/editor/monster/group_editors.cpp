// The group size with the encounter frequency, on rows of numbered boxes,
// and the hit point dice, typed: each value stored as soon as it is given.

#include <vector>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "editor/monster/choice_row.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/typed_prompt.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

constexpr int kDigits = 10;
constexpr int kFrequencies = 9;  ///< boxes 1-9; 10 has a wider box of its own
constexpr RowPlace kDigitRow{152, 40, 32, 414, 431};
constexpr int kGroupQuestionWidth = 66;

/// Frequencies 1-9, then 10 on a wider box whose click area takes the last
/// pixels of the gap before it too, chosen by "A".
std::vector<ui::MenuEntry> frequencyBoxes() {
  std::vector<ui::MenuEntry> boxes = numberedRow(kFrequencies, kDigitRow, 1);
  ui::MenuEntry ten{512, 414, 560, 431, {508, 414, 560, 431, keyOfBox(kFrequencies, 1)}, 0, 0, "10", 13};
  ten.otherKeys = {"a"};
  ten.graphic = ui::GraphicLabel{520, 414, 2, 0, 0, false, 1};
  boxes.push_back(ten);
  return boxes;
}

}  // namespace

void editGroup(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  const std::vector<ui::MenuEntry> digits = numberedRow(kDigits, kDigitRow);
  mon::setGroupSizeFaces(t, monster, askChoice(ctx, digits, 11, 22, "モンスターの出現数決定には何面ダイスを用いますか ?"_sj));
  ui::blankText(screen, 11, 22, kGroupQuestionWidth);
  mon::setGroupSizeDice(t, monster, askChoice(ctx, digits, 11, 22, "何個用いますか ?"_sj));
  ui::blankText(screen, 11, 22, kGroupQuestionWidth);
  mon::setGroupSizeConstant(t, monster, askChoice(ctx, digits, 11, 22, "基本定数はいくつにしますか ?"_sj));

  clearPrompt(ctx);
  ui::printAt(screen, 1, 23, "（１０を推奨）"_sj);
  const int box = askChoice(ctx, frequencyBoxes(), 11, 22,
                            "出現頻度はいくつにしますか ?  （１０のときはＡキーを押してください）"_sj);
  mon::setEncounterFrequency(t, monster, box + 1);
}

void editHitPoints(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  constexpr int kMostFaces = 99;
  constexpr int kMostDice = 300;
  mon::setHitPointFaces(t, monster,
                        askTyped(ctx, typedHint(0, kMostFaces), "モンスターのＨＰ決定には何面ダイスを用いますか ?  "_sj,
                                 {0, kMostFaces}));
  mon::setHitPointDice(t, monster, askTyped(ctx, typedHint(0, kMostDice), "何個用いますか ?  "_sj, {0, kMostDice}));
  mon::setHitPointConstant(t, monster,
                           askTyped(ctx, typedHint(0, kMostFaces), "基本定数はいくつにしますか ?  "_sj, {0, kMostFaces}));
}

}  // namespace tarno::editor::monster

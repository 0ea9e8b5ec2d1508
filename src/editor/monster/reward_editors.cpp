// What defeating a monster gives and what it is: the experience, the
// treasure ranks, whether the party may flee, its agility, intelligence and
// size, and its picture numbers.

#include <cmath>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/stored_forms.hpp"
#include "data/line_format.hpp"
#include "editor/monster/choice_row.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/typed_prompt.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

// Questions reach the author as a typed prompt line, a number grid on a cleared screen or a row of
// boxes, and the answer goes straight into the monster's row through the data setters. Typed
// questions loop until the parser returns a value, so a refused answer stores nothing and is asked
// again. Prompt-line questions begin with clearPrompt, which also sets the text colour their hints
// are printed in. The two flag switches ask nothing and flip the table cell in place.
constexpr int kMostExperience = 60000;
// Ranks are shown and picked as 1 to 30 but stored as treasure rows 0 to 29.
constexpr int kHighestRank = 30;
constexpr int kMostAgilityConstant = 30;

// An empty result after a click leaves the picker with its grid alone; after a key it carries the
// text cell where typing takes place.
std::optional<TypedCell> typedAfterKey(KeyMode mode, int column, int row) {
  return mode == KeyMode::Key ? std::optional<TypedCell>(TypedCell{column, row}) : std::nullopt;
}

}  // namespace

std::optional<int> experienceAnswer(const TypedAnswer& answer) {
  // The nearest whole number, a half to the even one.
  const double v = std::nearbyint(answer.value);
  // The range is checked after rounding, so 60000.5 becomes 60000 and passes, 60000.6 becomes
  // 60001 and is refused, and -0.5 becomes zero and passes.
  if (v < 0 || v > kMostExperience) return std::nullopt;
  return static_cast<int>(v);
}

void editExperience(Context& ctx, int monster) {
  for (;;) {
    // Clearing inside the loop wipes a refused answer before the question is printed again.
    clearPrompt(ctx);
    ui::printAt(ctx.io.screen(), 19, 23, typedHint(0, kMostExperience));
    const auto v =
        experienceAnswer(askTypedLine(ctx, 11, 22, "モンスターを倒すと得られる経験値はいくつにしますか ?  "_sj));
    if (v) return mon::setExperience(ctx.tables, monster, *v);
  }
}

void editTreasureRank(Context& ctx, int monster, bool room, KeyMode mode) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  if (room) {
    ui::printAt(screen, 6, 7, "部屋を守るモンスターを倒すと得られる宝のランクはいくつにしますか ?"_sj);
  } else {
    ui::printAt(screen, 4, 7, "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?"_sj);
  }
  screen.setColour(6);
  // The stored row counts from 0, hence the + 1 when it is shown and the - 1 when the pick is
  // stored: rank 16 is row 15.
  const int stored = room ? mon::roomTreasureRow(t, monster) : mon::wanderingTreasureRow(t, monster);
  ui::printAt(screen, 11, 9, "現在は "_sj + data::printedNumber(stored + 1));
  ui::printAt(screen, 11, 20, "１～１５　宝箱無し　　１６～３０　宝箱有り"_sj);
  // One typing cell serves both questions because both end at the same column: 6 + 66 and 4 + 68
  // are both 72.
  const int rank = pickNumberAt(ctx, 1, kHighestRank, typedAfterKey(mode, 74, 7));
  if (room) {
    mon::setRoomTreasureRow(t, monster, rank - 1);
  } else {
    mon::setWanderingTreasureRow(t, monster, rank - 1);
  }
}

void switchPartyCannotFlee(Context& ctx, int monster) {
  data::forms::flipFlag(ctx.tables.MonsterTable(monster, mon::field::kNoEscapeRoomConstant5));
}

void switchLarge(Context& ctx, int monster) {
  data::forms::flipFlag(ctx.tables.MonsterTable(monster, mon::field::kLargeArmourConstant1));
}

void editAgility(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  constexpr int kDigits = 10;
  constexpr int kQuestionWidth = 66;
  clearPrompt(ctx);
  const std::vector<ui::MenuEntry> digits = numberedRow(kDigits, {152, 40, 32, 414, 431});
  mon::setAgilityFaces(t, monster, askChoice(ctx, digits, 11, 22, "モンスターの敏捷度決定には何面ダイスを用いますか ?"_sj));
  // The next question is shorter, so the end of this one would stay on the line without the
  // blanking.
  ui::blankText(screen, 11, 22, kQuestionWidth);
  const Chosen dice = askChoiceBy(ctx, digits, 11, 22, "何個用いますか ?"_sj);
  mon::setAgilityDice(t, monster, dice.box);
  // How the number of dice was given decides how the constant is asked.
  if (dice.byKey) {
    // Faces and dice are already stored here; an accepted constant returns from the whole method,
    // so the grid below is reached only when the dice count did not come from a key.
    for (;;) {
      clearPrompt(ctx);
      const auto v = typedValueIn({1, kMostAgilityConstant, true},
                                  askTypedLine(ctx, 11, 21, "基本定数はいくつにしますか ?  "_sj));
      if (v) return mon::setAgilityConstant(t, monster, *v);
    }
  }
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 7, "基本定数はいくつにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 11, 9, "現在は "_sj + data::printedNumber(mon::agilityConstant(t, monster)));
  mon::setAgilityConstant(t, monster, pickNumberAt(ctx, 0, kMostAgilityConstant, std::nullopt));
}

void editIntelligence(Context& ctx, int monster, KeyMode mode) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 15, 5, "モンスターの知性度はどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 17, 7, "1 (知性度低)  -  9 (知性度高)"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + data::printedNumber(mon::intelligence(t, monster)));
  // Unlike the treasure rank, the number picked is stored unshifted.
  mon::setIntelligence(t, monster, pickNumberAt(ctx, 1, 9, typedAfterKey(mode, 62, 5)));
}

void editPictureNumber(Context& ctx, int monster, bool unidentified) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int most = unidentified ? 99 : 460;
  // Read once before the loop, which is enough because nothing is stored until an answer is
  // accepted.
  const int current = unidentified ? mon::unidentifiedPicture(t, monster) : mon::truePicture(t, monster);
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 23, 23,
                "0 -" + data::printedNumber(most) + "    表示しない場合は 0        （現在は"_sj +
                    data::printedNumber(current) + ")");
    const auto n = typedValueIn({0, most}, askTypedLine(ctx, 19, 22, "何番のグラフィックを表示しますか ?  "_sj));
    if (!n) continue;
    if (unidentified) {
      mon::setUnidentifiedPicture(t, monster, *n);
    } else {
      mon::setTruePicture(t, monster, *n);
    }
    return;
  }
}

}  // namespace tarno::editor::monster

// The gold questions of a treasure rank: gold 1-3's chance, dice and
// constant, and the gold multiplier's dice and base. Each answer is stored
// at once, before the next question; none can be left half-way.

#include <optional>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/treasure/treasure_rank_rules.hpp"
#include "editor/treasure/treasure_ranks.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::treasure {
namespace treasure = data::treasure;
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kMostChance = 100;
constexpr int kMostDice = 90;
constexpr int kMostMultiplier = 10;
constexpr int kMostBase = 9;

/// Reads a whole number at (column, 22) after `prompt` until it lies in
/// [0, highest]; `before` draws what goes with each asking.
template <class Before>
int askWhole(Context& ctx, int column, std::string_view prompt, int highest, Before before) {
  for (;;) {
    before();
    if (const std::optional<int> v = wholeWithin(askNumber(ctx, column, 22, prompt), 0, highest)) return *v;
  }
}

void goldEntry(Context& ctx, int row, int k) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const std::string gold = "Ｇｏｌｄ"_sj + data::printedNumber(k);
  const int chance = askWhole(ctx, 51, "", kMostChance, [&] {
    screen.setColour(kValueColour);
    ui::printAt(screen, 11, 23, "           Input  0 - 100");
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 11, 22, gold + "の出現確率はいくらですか ?     "_sj);
  });
  if (chance == 0) {
    // Gold k switched off: chance, constant and dice.
    treasure::setGoldChance(t, row, k, 0);
    treasure::setGoldConstant(t, row, k, 0);
    treasure::setGoldFaces(t, row, k, 0);
    treasure::setGoldCount(t, row, k, 0);
    return;
  }
  treasure::setGoldChance(t, row, k, chance);
  const int sides = askWhole(ctx, 63, "", kMostDice, [&] {
    screen.setColour(kValueColour);
    ui::printAt(screen, 22, 23, "Input  0 - 90 ");
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 11, 22, gold + "の出現数決定には何面ダイスを用いますか ?       "_sj);
  });
  treasure::setGoldFaces(t, row, k, sides);
  const int count = askWhole(ctx, 38, "ダイスを何個用いますか ?  "_sj, kMostDice, [&] { ui::blankText(screen, 38, 22, 40); });
  treasure::setGoldCount(t, row, k, count);
  const int constant =
      askWhole(ctx, 34, "の定数はいくつにしますか ?  "_sj, kMostDice, [&] { ui::blankText(screen, 34, 22, 44); });
  treasure::setGoldConstant(t, row, k, constant);
}

void multiplier(Context& ctx, int row) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int sides = askWhole(ctx, 11, "全体の倍数決定には何面ダイスを用いますか ?  "_sj, kMostMultiplier, [&] {
    screen.setColour(kValueColour);
    ui::printAt(screen, 11, 23, "            Input  0 - 10");
    ui::blankText(screen, 5, 22, 74);
  });
  // The sides alone already clear the count and the base.
  treasure::setMultiplierFaces(t, row, sides);
  treasure::setMultiplierCount(t, row, 0);
  treasure::setMultiplierBase(t, row, 0);
  const int count = askWhole(ctx, 29, "ダイスを何個用いますか ?  "_sj, kMostMultiplier, [&] { ui::blankText(screen, 29, 22, 48); });
  treasure::setMultiplierCount(t, row, count);
  screen.setColour(kValueColour);
  ui::printAt(screen, 23, 23, "Input  0 - 9  ");
  const int base = askWhole(ctx, 25, "の基本定数はいくつにしますか ?  "_sj, kMostBase, [] {});
  treasure::setMultiplierBase(t, row, base);
}

}  // namespace

TreasureRankStep goldQuestions(Context& ctx, const system::SystemState& state) {
  ui::printAt(ctx.io.screen(), 52, 21, " ");
  const int row = state.treasureRank - 1;
  if (state.goldEntry <= kGoldEntries) {
    goldEntry(ctx, row, state.goldEntry);
  } else {
    multiplier(ctx, row);
  }
  return TreasureRankStep::Sheet;
}

}  // namespace tarno::editor::treasure

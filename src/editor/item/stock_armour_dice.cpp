/*
 * Asks for an item's opening stock, armour class change and damage dice and writes them to the
 * item tables. The stock is typed in every case; the other two are typed after a key and otherwise
 * picked on a screen of their own. Typed numbers go through one routine that repeats the question
 * until the answer fits. Each editor then goes on at the edit screen.
 */
#include "editor/item/stock_armour_dice.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/item/value_pickers.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kLargestStock = 999;
constexpr int kArmourClassReach = 30;
constexpr int kLargestDie = 90;

/// A whole number typed after `hint` on the cleared prompt area, asked
/// again (hint first) until it lies in [lowest, highest] or is `also`.
int askWhole(Context& ctx, int hintColumn, const std::string& hint, int column, const std::string& question,
             int lowest, int highest, int questionColour = 7, std::optional<int> also = std::nullopt) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, hintColumn, 23, hint);
    const double v = std::floor(askNumber(ctx, column, 21, question, questionColour));
    // An empty `also` equals no number, so the range alone decides then; the stock passes
    // kUnlimitedStock here to let it through beside 0-999. Rounding down comes first: 999.5 is
    // taken as 999, while -30.5 becomes -31 and is refused where -30 is the lowest.
    if ((v >= lowest && v <= highest) || v == also) return static_cast<int>(v);
  }
}

}  // namespace

ItemStep editStock(Context& ctx, ItemState& state) {
  const int stock = askWhole(ctx, 17, "Input 0 - 999      無制限の場合は 9999"_sj, 15,
                             "ゲーム開始時の商店の在庫はいくつにしますか ?  "_sj, 0, kLargestStock, 7, items::kUnlimitedStock);
  items::setInitialStock(ctx.tables, state.currentItem, stock);
  return ItemStep::EditScreen;
}

ItemStep editArmourClass(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  if (state.byKey) {
    items::setArmourClassChange(t, state.currentItem,
                                askWhole(ctx, 21, "Input -30 - 30", 13, "身につけるとＡＣをいくら増減させますか ?  "_sj,
                                         -kArmourClassReach, kArmourClassReach));
    return ItemStep::EditScreen;
  }
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 2, "身につけるとＡＣをいくら増減させますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 11, 4, "現在は "_sj + data::printedNumber(items::armourClassChange(t, state.currentItem)));
  const SignedChoice choice = pickSigned(ctx, {kArmourClassReach, 0, kArmourClassReach});
  items::setArmourClassChange(t, state.currentItem, *choice.value);
  return ItemStep::EditScreen;
}

ItemStep editDamageDice(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  if (state.byKey) {
    // Every line of the typed dice is yellow, the questions too.
    const auto ask = [&](const char* question) {
      return askWhole(ctx, 19, "Input 0 - 90", 11, sjis::fromUtf8(question), 0, kLargestDie, 6);
    };
    const int faces = ask("攻撃によるダメージ判定には何面ダイスを用いますか ?  ");
    const int dice = ask("何個用いますか ?  ");
    // Faces and dice are both known before either is stored, but the constant is asked after that,
    // so the first two are already in the tables while its question stands.
    items::setDamageFaces(t, item, faces);
    items::setDamageDice(t, item, dice);
    items::setDamageConstant(t, item, ask("基本定数はいくつにしますか ?  "));
    return ItemStep::EditScreen;
  }
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 15, 5, "攻撃によるダメージ判定には何面ダイスを用いますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 19, 7, "（キーボード入力はできません）"_sj);
  ui::printAt(screen, 11, 9,
              "現在は "_sj + data::printedNumber(items::damageFaces(t, item)) + " 面ダイス "_sj +
                  data::printedNumber(items::damageDice(t, item)) + " 個　＋ "_sj +
                  data::printedNumber(items::damageConstant(t, item)));
  // No typed cell is passed, so the value is picked on the grid. The screen is not cleared for the
  // next two questions; askOnGrid prints each over the question line.
  const int faces = pickNumberAt(ctx, 0, kLargestDie, std::nullopt);
  const auto askOnGrid = [&](const std::string& question) {
    screen.setColour(7);
    ui::printAt(screen, 15, 5, question);
    screen.setColour(6);
    return pickNumberAt(ctx, 0, kLargestDie, std::nullopt);
  };
  // The trailing blanks cover what is left of the first question, which is 50 cells long against
  // 24 for the words here. The third question is longer than those words and needs none.
  const int dice = askOnGrid("ダイスは何個用いますか ?                          "_sj);
  items::setDamageFaces(t, item, faces);
  items::setDamageDice(t, item, dice);
  items::setDamageConstant(t, item, askOnGrid("基本定数はいくつにしますか ?"_sj));
  return ItemStep::EditScreen;
}

}  // namespace tarno::editor::item

// The armour class, the regeneration, the spell evasion, and the element and
// sleep resistances: grids on a cleared screen after a click, typed
// questions after a key, or switches flipped at once.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/stored_forms.hpp"
#include "data/line_format.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/typed_prompt.hpp"
#include "editor/monster/value_grid.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

// The typed question and the grid share both limits, so a change here reaches the two ways of
// answering.
constexpr int kLowestArmour = -60;
constexpr int kHighestArmour = 20;
constexpr int kCannotBeHit = 99;  ///< the typed answer, and the grid's box, for "every attack fails"

/// A question on a cleared screen with the current value below it, then
/// the number picker's grid.
int pickOnClearedScreen(Context& ctx, std::string_view question, int current, int minimum, int maximum) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 7, question);
  screen.setColour(6);
  ui::printAt(screen, 11, 9, "現在は "_sj + data::printedNumber(current));
  return pickNumberAt(ctx, minimum, maximum, std::nullopt);
}

// 99 lies outside -60 to 20, so it cannot be mistaken for an armour class. It goes to a setter of
// its own and setArmourClass is not called for it.
void storeArmour(data::Tables& t, int monster, int armour) {
  if (armour == kCannotBeHit) {
    mon::setAttacksAlwaysFail(t, monster);
  } else {
    mon::setArmourClass(t, monster, armour);
  }
}

/// The element whose resistance an editor sets.
struct Element {
  const char* word;
  const char* otherWord;  ///< the element whose damage the increase raises; none for lightning
  int minimum;            ///< 0 switches fire and cold off
  bool (*inForce)(const data::Tables&, int);
  void (*setInForce)(data::Tables&, int, bool);
  int (*cut)(const data::Tables&, int);
  void (*setCut)(data::Tables&, int, int);
  int (*raise)(const data::Tables&, int);  ///< the other element's increase stored with this one
  void (*setRaise)(data::Tables&, int, int);
};

const Element& element(Resistance r) {
  // The minimum is 1 because the picker does not switch lightning off; editResistance does that
  // with the flag before any question.
  static const Element kLightning{"爆発電撃", nullptr, 1, mon::lightningResistanceInForce,
                                  mon::setLightningResistanceInForce, mon::lightningDamageCut,
                                  mon::setLightningDamageCut, nullptr, nullptr};
  // The last pair is crossed on purpose of the table's layout: the fire row reads and writes the
  // increase of cold damage, and the cold row that of fire damage.
  static const Element kFire{"火炎", "吹雪", 0, mon::fireResistanceInForce, mon::setFireResistanceInForce,
                             mon::fireDamageCut, mon::setFireDamageCut, mon::coldDamageRaise, mon::setColdDamageRaise};
  static const Element kCold{"吹雪", "火炎", 0, mon::coldResistanceInForce, mon::setColdResistanceInForce,
                             mon::coldDamageCut, mon::setColdDamageCut, mon::fireDamageRaise, mon::setFireDamageRaise};
  switch (r) {
    case Resistance::Lightning: return kLightning;
    case Resistance::Fire: return kFire;
    default: return kCold;
  }
}

/// The number picker asked on the element's screen: typed at (62, 5) after
/// a key, on its grid after a click.
int pickForElement(Context& ctx, int minimum, int maximum, KeyMode mode) {
  return pickNumberAt(ctx, minimum, maximum,
                      mode == KeyMode::Key ? std::optional<TypedCell>(TypedCell{62, 5}) : std::nullopt);
}

void askElementCut(Context& ctx, int monster, const Element& e, KeyMode mode) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  constexpr int kMostCut = 100;
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 15, 5, sjis::fromUtf8(e.word) + "攻撃のダメージをどれだけ軽減させますか ?"_sj);
  screen.setColour(6);
  // Only an element whose minimum is 0 can be shown as off here. Lightning arrives with its
  // resistance in force, since editResistance returns early otherwise.
  const bool off = e.minimum == 0 && !e.inForce(t, monster);
  ui::printAt(screen, 27, 9, off ? "現在は耐性なし"_sj : "現在は "_sj + data::printedNumber(e.cut(t, monster)));
  if (e.minimum == 0) ui::printAt(screen, 19, 7, "（耐性なしを設定する場合は０を選択してください）"_sj);
  const int cut = pickForElement(ctx, e.minimum, kMostCut, mode);
  // For fire and cold the answer sets the flag as well: 30 switches the resistance on and stores
  // 30, while a later 0 only clears the flag.
  if (e.minimum == 0) e.setInForce(t, monster, cut != 0);
  // A 0 switches the element off and keeps the cut it had.
  if (cut != 0) e.setCut(t, monster, cut);
}

// Needs an element with otherWord and both raise functions set. Here 0 is stored like any other
// answer, unlike a 0 for the cut.
void askElementRaise(Context& ctx, int monster, const Element& e, KeyMode mode) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  constexpr int kMostRaise = 50;
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 15, 5, sjis::fromUtf8(e.otherWord) + "攻撃のダメージをどれだけ増加させますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 25, 9, "現在は "_sj + data::printedNumber(e.raise(t, monster)));
  e.setRaise(t, monster, pickForElement(ctx, 0, kMostRaise, mode));
}

}  // namespace

// The loop includes its upper limit, so there are 81 slots: slot 0 is -60, slot 60 is 0 and slot
// 80 is 20.
ValueGrid armourGrid() {
  constexpr int kSlots = kHighestArmour - kLowestArmour;
  ValueGrid grid;
  for (int s = 0; s <= kSlots; ++s) {
    const int armour = s + kLowestArmour;
    // The shift follows the length of the label: -60 to -10 move by 4, the shorter -9 to -1 by 8,
    // 0 to 9 by 4, and 10 to 20 not at all.
    const int shift = armour <= -10 ? 4 : armour < 0 ? 8 : armour < 10 ? 4 : 0;
    grid.slots.push_back({s, armour, data::singleText(static_cast<float>(armour)), shift});
  }
  // Has no label of its own; editArmourClass prints the words for it after the grid is drawn.
  grid.boxes.push_back({{240, 156, 384, 184}, kCannotBeHit, "", 0, 0});
  grid.anyHeight = true;
  return grid;
}

// Checks in two stages, because the valid answers are a range and one number apart from it. The
// first lets -60 to 99 through and the second drops 21 to 98: 20 and 99 are returned, 50 gives an
// empty result.
std::optional<int> armourAnswer(const TypedAnswer& answer) {
  if (const auto v = typedValueIn({kLowestArmour, kCannotBeHit}, answer)) {
    if (*v <= kHighestArmour || *v == kCannotBeHit) return v;
  }
  return std::nullopt;
}

void editArmourClass(Context& ctx, int monster, KeyMode mode) {
  platform::Screen& screen = ctx.io.screen();
  if (mode == KeyMode::Key) {
    // Left only by the return after a valid answer, so a key never leads on to the grid below. The
    // prompt is cleared on each round and the limits are printed again.
    for (;;) {
      clearPrompt(ctx);
      ui::printAt(screen, 17, 23, "Input  -60  -  20    攻撃が必ず失敗するときは  99"_sj);
      const auto armour = armourAnswer(askTypedLine(ctx, 11, 22, "モンスターの ARMOR CLASS はいくつにしますか ?  "_sj));
      if (armour) return storeArmour(ctx.tables, monster, *armour);
    }
  }
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 3, "モンスターの ARMOR CLASS はいくつにしますか ?"_sj);
  const ValueGrid grid = armourGrid();
  drawValueGrid(screen, grid);
  screen.setColour(6);
  ui::printAt(screen, 32, 9, "攻撃は必ず失敗"_sj);
  screen.graphicText(340, 98, "(キーボード入力はできません)"_sj, 13);
  // Keys typed meanwhile stay queued for the edit screen.
  for (;;) {
    const ui::Click c = ui::waitForClick(ctx);
    // A click that hits neither a slot nor the box for 99 has no value, and the wait goes on.
    if (const auto armour = valueAt(grid, c.x, c.y)) return storeArmour(ctx.tables, monster, *armour);
  }
}

// Serves two fields that differ only in limit, wording and accessors. The flag spellEvasion has to
// pick the same field in every place, for the question, the value shown and the value stored.
void editRegeneration(Context& ctx, int monster, KeyMode mode, bool spellEvasion) {
  data::Tables& t = ctx.tables;
  const int maximum = spellEvasion ? 100 : 99;
  const std::string question = spellEvasion ? "モンスターの呪文回避率はいくつにしますか ?"_sj
                                            : "モンスターのＨＰ回復力はいくつにしますか ?"_sj;
  int v = 0;
  if (mode == KeyMode::Key) {
    // The two spaces keep the typed digits apart from the question; the grid's question goes
    // without them.
    v = askTyped(ctx, spellEvasion ? "Input  0 - 100 (%)" : "Input  0  -  99", question + "  ", {1, maximum, true});
  } else {
    // The grid starts at 0, matching the typed hint, and shows the stored value; the typed
    // question does not show it.
    v = pickOnClearedScreen(ctx, question,
                            spellEvasion ? mon::spellFailChance(t, monster) : mon::hitPointsRegained(t, monster), 0,
                            maximum);
  }
  if (spellEvasion) {
    mon::setSpellFailChance(t, monster, v);
  } else {
    mon::setHitPointsRegained(t, monster, v);
  }
}

void editResistance(Context& ctx, int monster, Resistance r, KeyMode mode) {
  data::Tables& t = ctx.tables;
  const Element& e = element(r);
  if (r == Resistance::Lightning) {
    // Lightning is a toggle: the flag is flipped first and then read back. If that switched the
    // resistance off, nothing is asked and the stored cut stays for the next time.
    data::forms::flipFlag(t.MonsterTable(monster, mon::field::kTactics));
    if (!e.inForce(t, monster)) return;
  }
  askElementCut(ctx, monster, e, mode);
  // Fire and cold ask for the other element's increase even after a 0 for the cut. The null test
  // keeps lightning, which has no such pair, out of askElementRaise.
  if (e.otherWord != nullptr) askElementRaise(ctx, monster, e, mode);
}

// Takes effect at once without a question, and a second call restores the former state.
void switchSleepResistance(Context& ctx, int monster) {
  data::forms::flipFlag(ctx.tables.MonsterTable(monster, mon::field::kSleepRegainDice4));
}

}  // namespace tarno::editor::monster

/*
 * Sets the miracle of an item's power, the chance that the power breaks the item and the item it
 * then becomes. The miracle editor alternates between drawing and waiting: drawMiracleScreen
 * paints the list, takenMiracle reads answers until one settles the matter, and an empty result
 * sends editPowerMiracle round to draw again. judgePowerMiracle rules both on which buttons are
 * enabled and on which answers are taken, so the two agree. The other two editors leave the asking
 * to shared helpers.
 */
#include "editor/item/miracle_breaking.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/fields/miracles.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/item/break_chance.hpp"
#include "editor/item/effect_conditions.hpp"
#include "editor/item/miracle_list.hpp"
#include "editor/item/picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;
namespace mir = data::miracles;

/// The answer of the miracle screen that opens the effect conditions.
constexpr int kEffectsAnswer = -1;
constexpr int kLastNumberShown = 9;  ///< 1-9 are shown as numbers, the rest by their keys

/// The lines whose words begin with "一人の" (one person's): the power works
/// on its user, so "本" makes them read "本人の".
constexpr std::array<int, 10> kOwnLines{8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// A line's words start after its one-character key and three blanks, so printing here replaces
// exactly the first character of "一人の".
constexpr int kOwnColumn = 4;

const ui::MenuEntry& effectsEntry() {
  static const ui::MenuEntry entry =
      effectsButton({20, 334, 296, 359}, {20, 334, 296, 359, "/"}, "/   装備状況による効果の有無"_sj, {0, 338});
  return entry;
}

const ui::MenuEntry& noneButton() {
  static const ui::MenuEntry entry{432, 388, 496, 422, {432, 388, 496, 422, "0"}, 52, 22, "0   なし"_sj};
  return entry;
}

/// A button behind every miracle a power may work; the others have none.
std::vector<ui::MenuEntry> listButtons(const data::Tables& t) {
  std::vector<ui::MenuEntry> entries;
  for (int miracle = 1; miracle <= mir::kCount; ++miracle) {
    const platform::Rect b = miracleButton(miracle);
    // No label is given, because drawMiracleList prints the words itself. The verdict for an
    // answer comes from the same function, so a miracle without a button cannot be taken by key or
    // click either.
    entries.push_back({.left = b.left,
                       .top = b.top,
                       .right = b.right,
                       .bottom = b.bottom,
                       .area = miracleRow(miracle),
                       .label = {},
                       .enabled = judgePowerMiracle(t, miracle) == MiracleVerdict::Taken});
  }
  return entries;
}

void drawMiracleScreen(Context& ctx, int current) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  // The buttons go down before the list, or they would cover its words; the "本" corrections in
  // turn need the list to be there already.
  ui::drawMenu(screen, listButtons(t));
  drawMiracleList(ctx, false);
  for (const int miracle : kOwnLines) {
    screen.setColour(mir::available(t, miracle) ? 6 : 2);
    // The lines in kOwnLines all lie in the left column, where miracle 8 stands on row 7, so the
    // row is simply the number less one.
    ui::printAt(screen, kOwnColumn, miracle - 1, "本"_sj);
  }
  screen.setColour(7);
  ui::printAt(screen, 11, 22, "特殊能力を使うとどの奇跡が行えますか ?"_sj);
  ui::drawMenu(screen, std::span(&noneButton(), 1));
  ui::drawMenu(screen, std::span(&effectsEntry(), 1));
  screen.setColour(6);
  ui::printAt(screen, 68, 22, "現在は "_sj + currentMiracleText(current));
}

/// A miracle 0-38 by its key or by a click on its half of a row, or the
/// effect conditions.
int waitForAnswer(Context& ctx) {
  return ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<int> {
        if (key == effectsEntry().area.key) return kEffectsAnswer;
        return miracleOfKey(key);
      },
      [](ui::Click c) -> std::optional<int> {
        // The order of these tests does not matter: the rows end at y 323 on the left and 359 on
        // the right, while the two buttons start below them at 334 and 388.
        if (effectsEntry().area.holds(c.x, c.y)) return kEffectsAnswer;
        if (noneButton().area.holds(c.x, c.y)) return 0;
        return miracleOfClick(c.x, c.y);
      });
}

/// The miracle taken, or nothing when the screen is to be drawn afresh.
std::optional<int> takenMiracle(Context& ctx, ItemState& state) {
  for (;;) {
    const int answer = waitForAnswer(ctx);
    if (answer == kEffectsAnswer) {
      // The conditions editor reports how it was left, and that becomes the input mode for the
      // steps that follow. The empty return has the miracle screen drawn again.
      state.byKey = editEffectConditions(ctx, state.currentItem);
      return std::nullopt;
    }
    switch (judgePowerMiracle(ctx.tables, answer)) {
      case MiracleVerdict::Taken:
        return answer;
      case MiracleVerdict::RefusedAfresh:
        return std::nullopt;
      case MiracleVerdict::Refused:
        // This leaves the switch only, so the loop waits for another answer with the screen
        // untouched.
        break;
    }
  }
}

}  // namespace

MiracleVerdict judgePowerMiracle(const data::Tables& t, int miracle) {
  if (miracle == 0) return MiracleVerdict::Taken;
  // The battle test must precede the availability test, since a battle miracle is refused here
  // even when the scenario offers it.
  if (mir::actsOnBattle(miracle)) return MiracleVerdict::Refused;
  if (mir::available(t, miracle)) return MiracleVerdict::Taken;
  const bool group = miracle >= mir::kFirstClassGroup && miracle <= mir::kLastClassGroup;
  // An unavailable class group is refused with a redraw while spell schools are off, but with the
  // list left standing while they are on.
  return group && !data::settings::spellSchoolsUsed(t) ? MiracleVerdict::RefusedAfresh : MiracleVerdict::Refused;
}

std::string currentMiracleText(int miracle) {
  if (miracle == 0) return "なし"_sj;
  if (miracle <= kLastNumberShown) return data::printedNumber(miracle);
  // Values above the last miracle are clamped, since miracleKey throws for a number beyond its
  // table. Miracle 10 shows as "A", and 40 shows the key of 38.
  return std::string(miracleKey(std::min(miracle, mir::kCount)));
}

ItemStep editPowerMiracle(Context& ctx, ItemState& state) {
  const int item = state.currentItem;
  for (;;) {
    drawMiracleScreen(ctx, items::miracle(ctx.tables, item));
    // An empty result stores nothing and goes round again, reading the stored miracle afresh for
    // the new screen.
    if (const std::optional<int> miracle = takenMiracle(ctx, state)) {
      items::setMiracle(ctx.tables, item, *miracle);
      return ItemStep::EditScreen;
    }
  }
}

ItemStep editPowerBreakChance(Context& ctx, ItemState& state) {
  // Built once, at the first call. The getter and setter in it tell the shared routine which of
  // the item's chances to work on.
  static const BreakChanceField field{"特殊能力使用時に壊れる確率はいくつですか ?"_sj, 11, 15, items::powerBreakChance,
                                      items::setPowerBreakChance};
  return editBreakChance(ctx, state, field);
}

ItemStep editFollowOnItem(Context& ctx, ItemState& state) {
  // The page is shared through the state, so an earlier list may have left it elsewhere; it is
  // reset before the picker reads it. An empty pick skips the store.
  state.selectionPage = 0;
  const std::optional<int> picked = pickListedItem(ctx, state, "破壊後にはどのアイテムになりますか ?"_sj);
  if (picked) items::setFollowOnItem(ctx.tables, state.currentItem, *picked);
  return ItemStep::EditScreen;
}

}  // namespace tarno::editor::item

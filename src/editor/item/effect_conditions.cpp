/*
 * Runs a loop that draws the switches, waits for an input and acts on it, until the back button is
 * chosen. The place of an entry in the list doubles as the number of the effect it switches, and
 * the back and mode buttons follow as places 13 and 14. Normally a choice flips the effect for one
 * item; in the all-items mode a second screen asks for the value, which is then written to the
 * whole item table. Changes are stored at once, so going back undoes nothing.
 */
#include "editor/item/effect_conditions.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/entry_choice.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kSwitches = 13;
// The left column holds seven switches, the right one the other six with the back button below
// them.
constexpr int kLeftSwitches = 7;
constexpr std::size_t kBackEntry = kSwitches;
constexpr std::size_t kModeEntry = kSwitches + 1;

/// The switches' keys and labels, in the order of their bits.
struct SwitchLine {
  // `lower` is the second form of a letter key and is empty for the digits, which have none.
  std::string_view key, lower;
  const char* label;  // UTF-8
};
constexpr std::array<SwitchLine, kSwitches> kSwitchLines{{
    {"1", "", "1 呪文"},
    {"2", "", "2 奇跡"},
    {"3", "", "3 呪文 RESIST"},
    {"4", "", "4 火炎 RESIST"},
    {"5", "", "5 吹雪 RESIST"},
    {"6", "", "6 毒 RESIST"},
    {"7", "", "7 石化 RESIST"},
    {"8", "", "8 DRAIN RESIST"},
    {"9", "", "9 麻痺 RESIST"},
    {"A", "a", "A CRITICAL RESIST"},
    {"B", "b", "B クリティカル"},
    {"C", "c", "C ＨＰ回復"},
    {"D", "d", "D プロテクト"},
}};

/// Switch (or back button) n from 0: row 1-7 of its column.
int buttonRow(std::size_t n) { return static_cast<int>(n % kLeftSwitches) + 1; }
bool inLeftColumn(std::size_t n) { return n < kLeftSwitches; }
// Puts the label on the text row that crosses its button: button row 1 covers pixels 62-98 and
// gets text row 4. The condition is printed on the same row.
int labelRow(std::size_t n) { return 3 * buttonRow(n) + 1; }

// Works for the back button too. Key "A" is n = 9: button row 3 of the right column, x 339-472, y
// 170-206, label on text row 10.
ui::MenuEntry switchButton(std::size_t n, std::string_view key, std::string label) {
  const int left = inLeftColumn(n) ? 19 : 339;
  const int right = left + 133;
  const int top = 54 * buttonRow(n) + 8;
  const int bottom = top + 36;
  return {left, top, right, bottom, {left, top, right, bottom, key}, inLeftColumn(n) ? 1 : 41, labelRow(n),
          std::move(label)};
}

/// The thirteen switches, the back button and the mode button, whose label
/// says what it turns to.
std::vector<ui::MenuEntry> firstScreenEntries(bool allItems) {
  // The order of insertion is binding: switches by effect number, then back, then mode, as
  // `editEffectConditions` compares the places with `kBackEntry` and `kModeEntry`.
  std::vector<ui::MenuEntry> entries;
  for (std::size_t n = 0; n < kSwitches; ++n) {
    entries.push_back(switchButton(n, kSwitchLines[n].key, sjis::fromUtf8(kSwitchLines[n].label)));
    if (!kSwitchLines[n].lower.empty()) entries.back().otherKeys = {kSwitchLines[n].lower};
  }
  entries.push_back(switchButton(kBackEntry, "0", "0      戻る"_sj));
  ui::MenuEntry mode{150, 31, 314, 59, {150, 31, 314, 59, "Z"}, 17, 2,
                     allItems ? "Z  一括設定キャンセル"_sj
                              : "Z  全アイテム一括変換　　（すべてのアイテムを同じ状態にします）"_sj};
  mode.otherKeys = {"z"};
  entries.push_back(std::move(mode));
  return entries;
}

/// "装備時のみ効果発現 0" or "所持だけで効果発現 1", the digit in colour 3.
void printCondition(platform::Screen& screen, int column, int row, bool carried) {
  screen.setColour(6);
  ui::printAt(screen, column, row, carried ? "所持だけで効果発現"_sj : "装備時のみ効果発現"_sj);
  screen.setColour(3);
  // Both wordings are nine full-width characters, 18 columns, so the digit follows directly. A
  // wording of another length would need another offset.
  ui::printAt(screen, column + 18, row, carried ? " 1" : " 0");
  screen.setColour(6);
}

void drawFirstScreen(Context& ctx, int item, bool allItems, const std::vector<ui::MenuEntry>& entries) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 24, 0, "どれを変更しますか ?"_sj);
  screen.setColour(6);
  ui::drawMenu(screen, entries);
  // In the all-items mode the conditions are left out, since the coming choice is not about this
  // item alone.
  if (allItems) return;
  for (std::size_t n = 0; n < kSwitches; ++n) {
    printCondition(screen, inLeftColumn(n) ? 20 : 60, labelRow(n),
                   items::worksWhenCarried(ctx.tables, item, static_cast<int>(n)));
  }
}

/// The entry an input chooses; `byKey` says whether a key chose it.
std::size_t waitForChoice(Context& ctx, std::span<const ui::MenuEntry> entries, bool& byKey) {
  const ui::EntryChoice choice = ui::waitForEntryChoice(ctx, entries);
  byKey = choice.byKey;
  return choice.place;
}

/// The second screen of the all-items mode: whether the switch is to say
/// "carried" in every item; there is no way back without a choice.
bool askCarried(Context& ctx, bool& byKey) {
  static const std::array<ui::MenuEntry, 2> choices{{
      {240, 100, 416, 134, {240, 100, 416, 134, "1"}, 0, 0, ""},
      {240, 154, 416, 188, {240, 154, 416, 188, "2"}, 0, 0, ""},
  }};
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 24, 3, "どちらにしますか ?"_sj);
  screen.setColour(6);
  ui::drawMenu(screen, choices);
  const auto printChoice = [&](int row, const std::string& words, const char* digit) {
    screen.setColour(6);
    ui::printAt(screen, 27, row, words);
    // The size in CP932 bytes equals the width in columns: two for a full-width character, one for
    // a half-width one. A UTF-8 string would put the digit too far right.
    const int column = 27 + static_cast<int>(words.size());
    screen.setColour(3);
    ui::printAt(screen, column, row, digit);
    screen.setColour(6);
    ui::printAt(screen, column + 1, row, " と表示）"_sj);
  };
  printChoice(6, "1　　装備時のみ効果発現     （"_sj, "0");
  printChoice(9, "2　　所持だけで効果発現  　 （"_sj, "1");
  // Place 1 is the second choice, "2", which means the effect works when merely carried.
  return waitForChoice(ctx, choices, byKey) == 1;
}

}  // namespace

bool editEffectConditions(Context& ctx, int item) {
  data::Tables& t = ctx.tables;
  bool allItems = false;
  bool byKey = false;
  for (;;) {
    // Built again each round because the mode button's label depends on `allItems`.
    const std::vector<ui::MenuEntry> entries = firstScreenEntries(allItems);
    drawFirstScreen(ctx, item, allItems, entries);
    const std::size_t chosen = waitForChoice(ctx, entries, byKey);
    // `byKey` was set by the wait just above, so it tells how the back button was chosen, not how
    // the last switch was.
    if (chosen == kBackEntry) return byKey;
    if (chosen == kModeEntry) {
      // Choosing the button a second time cancels the mode with nothing changed.
      allItems = !allItems;
      continue;
    }
    const int effect = static_cast<int>(chosen);
    if (!allItems) {
      // Stored at once; the redraw at the top of the loop then shows the new digit.
      items::setWorksWhenCarried(t, item, effect, !items::worksWhenCarried(t, item, effect));
      continue;
    }
    const bool carried = askCarried(ctx, byKey);
    // Overwrites the condition in all items, item 1 and the current one included, whatever they
    // held before.
    for (int each = 1; each <= data::kItemCount; ++each) items::setWorksWhenCarried(t, each, effect, carried);
    // The mode lasts for one switch only, so the next choice is about the single item again.
    allItems = false;
  }
}

ui::MenuEntry effectsButton(platform::Rect outline, ui::ClickArea area, std::string label, platform::Point labelAt) {
  constexpr int kLabelColour = 13;
  // The text position is left at 0, 0, as the label is placed in pixels by `graphic` below.
  ui::MenuEntry e{outline.left, outline.top, outline.right, outline.bottom, area, 0, 0, std::move(label), kLabelColour};
  e.graphic = ui::GraphicLabel{.x = labelAt.x, .y = labelAt.y, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false};
  return e;
}

}  // namespace tarno::editor::item

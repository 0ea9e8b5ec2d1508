/*
 * Shows the main menu of the system editor and turns a key or click into the next step. One table
 * gives each button its keys, label and step; the button geometry is computed from the position in
 * that table, and the same entry list serves for drawing and for finding what was hit. The
 * captions are separate text lines, so a change to the table needs the same change in the legend.
 * On a choice the shared state is prepared before the step is returned.
 */
#include "editor/system/system_menu.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;

constexpr int kRowsPerColumn = 6;
// 18, one past the last index of `kEntries`, so it must not be used to look up a label or a step.
constexpr int kBackEntry = kMenuEntries;
// Counted from 0: "D" is entry 12 and "5" is entry 4. Both constants must move with their rows in
// `kEntries`.
constexpr int kTrapsEntry = 12;
constexpr int kClassesEntry = 4;

// `otherKey` is the lower-case form of a letter key and is empty for the digits.
struct EntryInfo {
  std::string_view key;
  std::string_view otherKey;
  const char* label;
  SystemStep step;
};

// The position is the entry number and also the place on screen: six entries fill a column from
// top to bottom before the next column starts.
constexpr std::array<EntryInfo, kMenuEntries> kEntries{{
    {"1", "", "シナリオ構成（１）", SystemStep::Composition1},
    {"2", "", "シナリオ構成（２）", SystemStep::Composition2},
    {"3", "", "難易度（１）", SystemStep::Difficulty1},
    {"4", "", "難易度（２）", SystemStep::Encounters},
    {"5", "", "クラス（１～３）", SystemStep::Classes},
    {"6", "", "能力値", SystemStep::Abilities},
    {"7", "", "種族", SystemStep::Races},
    {"8", "", "性格", SystemStep::Alignments},
    {"9", "", "性別", SystemStep::Sexes},
    {"A", "a", "呪文（神聖呪文）", SystemStep::SpellEditor},
    {"B", "b", "呪文（魔法呪文）", SystemStep::SpellEditor},
    {"C", "c", "宝物ランク", SystemStep::TreasureRanks},
    {"D", "d", "宝箱の罠", SystemStep::ChestTraps},
    {"E", "e", "街の施設（商店）", SystemStep::Shop},
    {"F", "f", "街の施設（宿屋）", SystemStep::Inn},
    {"G", "g", "街の施設（神殿）", SystemStep::Temple},
    {"H", "h", "用語（１～５）", SystemStep::Terms},
    {"I", "i", "設定データを見る", SystemStep::SettingsView},
}};

/// Each column's button and the band of x its clicks take: the dividing
/// lines lie halfway between the columns.
struct Column {
  int left, right, bandLeft, bandRight;
};
// The gap between the first two buttons runs from 220 to 256, so the first band ends at 238 and
// the second starts at 239. The outer bands stop at the outer buttons' edges.
constexpr std::array<Column, 3> kColumns{{{64, 220, 64, 238}, {256, 412, 239, 430}, {448, 604, 431, 604}}};

// Row 5 ends at 371, just above the back button's top at 374.
constexpr int rowTop(int r) { return 134 + 40 * r; }
constexpr int rowBottom(int r) { return 171 + 40 * r; }

// Entry 8, for example, falls in column 1, row 2: a button from (256, 214) to (412, 251) with
// clicks taken from x 239 to 430. The labels stay empty because the legend supplies the text.
std::vector<ui::MenuEntry> makeEntries() {
  std::vector<ui::MenuEntry> entries;
  for (int e = 0; e < kMenuEntries; ++e) {
    const Column& c = kColumns[static_cast<std::size_t>(e / kRowsPerColumn)];
    const int r = e % kRowsPerColumn;
    const EntryInfo& info = kEntries[static_cast<std::size_t>(e)];
    ui::MenuEntry entry{c.left, rowTop(r), c.right, rowBottom(r), {c.bandLeft, rowTop(r), c.bandRight, rowBottom(r), info.key}, 0, 0, ""};
    if (!info.otherKey.empty()) entry.otherKeys = {info.otherKey};
    entries.push_back(std::move(entry));
  }
  // Added last so that its index equals `kBackEntry`.
  entries.push_back({64, 374, 604, 411, {64, 374, 604, 411, "0"}, 0, 0, ""});
  return entries;
}

/// The legend: the keys and labels of each button row, and the back button's.
const std::array<ui::MenuCaption, 7>& legend() {
  static const std::array<ui::MenuCaption, 7> lines{{
      {48, 144, "1   シナリオ構成（１）  7   種族　　　　        D   宝箱の罠"_sj},
      {48, 184, "2   シナリオ構成（２）  8   性格                E   街の施設（商店）"_sj},
      {48, 224, "3   難易度（１）        9   性別　              F   街の施設（宿屋）"_sj},
      {48, 264, "4   難易度（２）        A   呪文（神聖呪文）　　G　 街の施設（神殿）"_sj},
      {48, 304, "5   クラス（１～３）    B   呪文（魔法呪文）    H   用語（１～５）"_sj},
      {48, 344, "6   能力値　　　        C   宝物ランク          I   設定データを見る "_sj},
      {48, 384, "0                               戻る"_sj},
  }};
  return lines;
}

/// The chosen entry of a key: "0" the back button, "A"-"I" in either case
/// entries 9-17, a numeric value 1-9 entries 0-8; nothing for any other key.
std::optional<int> entryOfKey(const std::string& key) {
  if (key == "0") return kBackEntry;
  if (const std::optional<std::size_t> e = ui::entryOfKey(menuEntries(), key)) return static_cast<int>(*e);
  // Reached by keys that match no entry directly; a value of 1 gives entry 0, a value below 1
  // gives nothing.
  const int n = ui::keyValue(key);
  return n >= 1 ? std::optional(n - 1) : std::nullopt;
}

}  // namespace

// Built on the first call and not changed afterwards, so the returned span stays valid.
std::span<const ui::MenuEntry> menuEntries() {
  static const std::vector<ui::MenuEntry> entries = makeEntries();
  return entries;
}

std::string entryLabel(int entry) { return sjis::fromUtf8(kEntries[static_cast<std::size_t>(entry)].label); }

SystemStep entryStep(int entry) { return kEntries[static_cast<std::size_t>(entry)].step; }

SystemStep systemMenu(Context& ctx, SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.graphicText(102, 20, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"_sj, 13, 2, 2);
  screen.setColour(7);
  ui::printAt(screen, 29, 5, "どれを変更しますか ?"_sj);
  // Left in force for the screens, which print in it before choosing one.
  screen.setColour(6);
  ui::drawMenu(screen, menuEntries(), legend());

  // Each handler overwrites this on every input, so after the wait it describes the input that was
  // accepted.
  int byKey = 0;
  const int entry = ui::waitForMeaning(
      ctx,
      [&](const std::string& key) {
        byKey = 1;
        return entryOfKey(key);
      },
      [&](ui::Click c) {
        byKey = 0;
        const std::optional<std::size_t> e = ui::entryAt(menuEntries(), c.x, c.y);
        return e ? std::optional(static_cast<int>(*e)) : std::nullopt;
      });
  // Returns before the state is touched, and before 18 could reach the table lookup in
  // `entryStep`.
  if (entry == kBackEntry) return SystemStep::Exit;

  state.chosenEntry = entry;
  state.chosenByKey = byKey;
  if (entry == kTrapsEntry) state.trapMenuOpen = 0;
  state.classPage = 0;
  if (entry == kClassesEntry) state.chosenClassMark = 0;
  return entryStep(entry);
}

}  // namespace tarno::editor::system

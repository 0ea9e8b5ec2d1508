/*
 * Runs a small state machine over the corrosion screens, where each screen function stores its
 * answer and returns the step that follows. The mode comes first; without armour corrosion the run
 * goes straight to the weapon's chance and ends there, otherwise it moves between the rate menu
 * and the rate screens until the menu's back entry is chosen. No state is kept between steps
 * except the step itself: every screen reads the monster's current values from the tables again.
 * Entry lists and the code that reads their indices depend on each other's order.
 */
#include "editor/monster/corrosion.hpp"

#include <string>
#include <vector>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

// All entries share these x edges, both for the drawn box and for the click area.
constexpr int kLeft = 172;
constexpr int kRight = 376;
constexpr int kMoreThanOnHit = 2;  ///< the mode in which a miss corrodes too

// The drawn box is 26 high, but the click area is the band given separately. The second entry is
// drawn from y 212 to 238 and answers clicks from 198 to 252.
ui::MenuEntry band(int top, int bandTop, int bandBottom, std::string_view key, int row, std::string label) {
  constexpr int kBoxHeight = 26;
  return {kLeft, top, kRight, top + kBoxHeight, {kLeft, bandTop, kRight, bandBottom, key}, 20, row, std::move(label)};
}

/// Waits for an offered entry; its index.
std::size_t waitForEntry(Context& ctx, const std::vector<ui::MenuEntry>& entries) {
  // Turns a disabled entry into no answer, so its key and its band do nothing. The index is tested
  // before it is used, as an empty one has no entry to look at.
  const auto offered = [&](std::optional<std::size_t> i) -> std::optional<std::size_t> {
    if (i && !entries[*i].enabled) return std::nullopt;
    return i;
  };
  return ui::waitForMeaning(
      ctx, [&](const std::string& key) { return offered(ui::entryOfKey(entries, key)); },
      [&](ui::Click c) { return offered(ui::entryAt(entries, c.x, c.y)); });
}

CorrosionStep chooseMode(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 14, 3, "モンスターの腐食能力はどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 16, 5, "（直接攻撃時のキャラクターの防具の腐食）"_sj);
  const std::vector<ui::MenuEntry> entries = corrosionModeEntries();
  ui::drawMenu(screen, entries);
  screen.setColour(6);
  // The stored mode counts from 0 and the boxes are numbered from 1, so a stored 2 is shown as 3.
  ui::printAt(screen, 22, 19, "現在は "_sj + data::printedNumber(mon::corrodesArmour(t, monster) + 1));
  // The place of the chosen entry is the stored mode, which ties this line to the order in
  // corrosionModeEntries.
  const int mode = static_cast<int>(waitForEntry(ctx, entries));
  // Both rates stay stored in every mode; none only hides them.
  mon::setCorrodesArmour(t, monster, mode);
  // Mode 0 skips the menu, as neither armour rate applies, but the weapon's chance is still asked.
  return mode == 0 ? CorrosionStep::Struck : CorrosionStep::Menu;
}

CorrosionStep chooseRate(Context& ctx, int monster) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 16, 3, "どれを変更しますか ?"_sj);
  const std::vector<ui::MenuEntry> entries = corrosionMenuEntries(ctx.tables, monster);
  ui::drawMenu(screen, entries);
  // Indexed by the place of the chosen entry: the four steps have to stay in the order of the four
  // entries from corrosionMenuEntries.
  static constexpr CorrosionStep kNext[] = {CorrosionStep::Success, CorrosionStep::Failure, CorrosionStep::Struck,
                                            CorrosionStep::Done};
  return kNext[waitForEntry(ctx, entries)];
}

/// A rate screen: its question, the current rate, the picker's grid.
int pickRate(Context& ctx, std::string_view question, int currentRow, int current, int minimum) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 14, 3, question);
  screen.setColour(6);
  // The minimum also tells the screens apart: only the weapon's chance may be 0, so only that
  // screen gets this explanatory line.
  if (minimum == 0) ui::printAt(screen, 16, 5, "（直接攻撃を成功させたキャラクターの武器の腐食）"_sj);
  ui::printAt(screen, 20, currentRow, "現在は "_sj + data::printedNumber(current) + " %");
  return pickNumberAt(ctx, minimum, 100, std::nullopt);
}

CorrosionStep runStep(Context& ctx, int monster, CorrosionStep step) {
  data::Tables& t = ctx.tables;
  switch (step) {
    case CorrosionStep::Mode: return chooseMode(ctx, monster);
    case CorrosionStep::Menu: return chooseRate(ctx, monster);
    case CorrosionStep::Success:
      // The current rate is read while the arguments are built, so the screen shows the old value
      // and the new one is stored after the picker returns.
      mon::setCorrosionRateOnHit(t, monster, pickRate(ctx, "攻撃成功時の腐食率はどれにしますか ?"_sj, 5,
                                                      mon::corrosionRateOnHit(t, monster), 1));
      return CorrosionStep::Menu;
    case CorrosionStep::Failure:
      mon::setCorrosionRateOnMiss(t, monster, pickRate(ctx, "攻撃失敗時の腐食率はどれにしますか ?"_sj, 5,
                                                       mon::corrosionRateOnMiss(t, monster), 1));
      return CorrosionStep::Menu;
    case CorrosionStep::Struck:
      mon::setWeaponCorrosionChance(
          t, monster,
          pickRate(ctx, "モンスターが直接攻撃を受けた際の腐食率はどれにしますか ?"_sj, 7,
                   mon::weaponCorrosionChance(t, monster), 0));
      // The stored mode decides the way back. In mode 0 this screen was reached straight from the
      // mode screen and ends the run; in modes 1 and 2 it was reached from the menu and returns
      // there.
      return mon::corrodesArmour(t, monster) == 0 ? CorrosionStep::Done : CorrosionStep::Menu;
    case CorrosionStep::Done: break;
  }
  return CorrosionStep::Done;
}

}  // namespace

// The click bands adjoin without a gap: 158 to 197, 198 to 252 and 253 to 292. A click between two
// drawn boxes therefore still chooses one of them.
std::vector<ui::MenuEntry> corrosionModeEntries() {
  return {
      band(158, 158, 197, "1", 9, "1 　なし"_sj),
      band(212, 198, 252, "2", 12, "2 　攻撃成功時のみ腐食"_sj),
      band(266, 253, 292, "3", 15, "3 　攻撃失敗の場合も腐食"_sj),
  };
}

// The labels hold the rates as they are at the call, so the list has to be built anew each time
// the menu is shown. Rates are right-aligned to three places to keep the column straight.
std::vector<ui::MenuEntry> corrosionMenuEntries(const data::Tables& t, int monster) {
  const auto rate = [](int v) { return ui::rightAligned(v, 3) + " %"; };
  std::vector<ui::MenuEntry> entries{
      band(158, 158, 197, "1", 9,
           "1 　攻撃成功時の腐食率　　　　　　　現在は "_sj + rate(mon::corrosionRateOnHit(t, monster))),
      band(212, 198, 252, "2", 12,
           "2 　攻撃失敗時の腐食率　　　　　　　現在は "_sj + rate(mon::corrosionRateOnMiss(t, monster))),
      band(266, 253, 306, "3", 15,
           "3 　被攻撃時の腐食率　　　　　　　　現在は "_sj + rate(mon::weaponCorrosionChance(t, monster))),
      band(320, 307, 346, "0", 18, "0 　戻る"_sj),
  };
  // Index 1 is the rate on a miss. In mode 1 it still shows its stored value but cannot be chosen.
  entries[1].enabled = mon::corrodesArmour(t, monster) >= kMoreThanOnHit;
  return entries;
}

void editCorrosion(Context& ctx, int monster) {
  // The enumerator's own number is what atSite receives, so the steps must keep to the range the
  // header checks.
  drive(CorrosionStep::Mode, CorrosionStep::Done, [&](CorrosionStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, monster, step); });
  });
}

}  // namespace tarno::editor::monster

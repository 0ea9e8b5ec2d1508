/*
 * Lets the user pick, by one key, which class, race, resistance or monster type of an item to
 * change, and returns its field number on the sheet. Each chooser clears the prompt area, prints
 * its numbered entries and waits in `waitForChoiceKey`, whose callback decides which numbers
 * count. Nothing in the item is changed here. The class and race choosers return no value when
 * there is nothing to choose.
 */
#include "editor/item/choosers.hpp"

#include <functional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;

// The numbers added to these bases count from 1, so the first class is field 5, the first race 22,
// the first resistance 37 and the first monster type 55.
constexpr int kFirstClassField = 4;      ///< class n is field n + 4
constexpr int kFirstRaceField = 21;      ///< race n is field n + 21
constexpr int kFirstResistanceField = 36;  ///< kind n is field n + 36
constexpr int kFirstTypeField = 54;      ///< type n is field n + 54
constexpr int kEntryWidth = 16;
constexpr int kInForce = 6;
constexpr int kDimmed = 2;

/// The prompt area cleared, the bottom band blacked out and the question.
void startChooser(Context& ctx, int column, int row) {
  clearPrompt(ctx);
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(0, 396, 639, 431, 0);
  screen.setColour(7);
  ui::printAt(screen, column, row, "どれを変更しますか ?"_sj);
}

/// Reads keys until `choice` gives a number 1 or more for one; clicks are
/// not read.
int waitForChoiceKey(Context& ctx, const std::function<int(int)>& choice) {
  // `choice` returns 0 for a number it refuses, and the wait simply goes on. It must accept at
  // least one key, or this loop has no end.
  for (;;) {
    const std::string key = ctx.io.inkey();
    if (key.empty()) {
      ctx.io.idle(100);
      continue;
    }
    const int chosen = choice(ui::numberOfKey(key));
    if (chosen > 0) return chosen;
  }
}

void printEntry(platform::Screen& screen, int column, int row, int number, const std::string& name, int colour) {
  screen.setColour(colour);
  // The label comes from `keyOfNumber`, the counterpart of the `numberOfKey` that reads the
  // answer, so entries above 9 also show the key that picks them.
  ui::printAt(screen, column, row, ui::keyOfNumber(number) + " " + name);
}

}  // namespace

std::optional<int> chooseClass(Context& ctx) {
  const data::Tables& t = ctx.tables;
  bool anyInUse = false;
  for (int c = 0; c < data::kClassCount; ++c) anyInUse = anyInUse || data::classes::inUse(t, c);
  // With no class in use every key would be refused and the wait would never end, so this leaves
  // before anything is drawn.
  if (!anyInUse) return std::nullopt;
  startChooser(ctx, 21, 20);
  platform::Screen& screen = ctx.io.screen();
  for (int c = 0; c < data::kClassCount; ++c) {
    // Five entries to a row: index 7 goes to column 32, row 22, with the key for number 8.
    printEntry(screen, (c % 5) * kEntryWidth, c / 5 + 21, c + 1, t.ClassNames(c),
               data::classes::inUse(t, c) ? kInForce : kDimmed);
  }
  const int cls = waitForChoiceKey(ctx, [&t](int n) {
    // The range is tested first, so `n - 1` stays inside the class table. A class not in use is
    // shown dimmed and its key is ignored.
    return n >= 1 && n <= data::kClassCount && data::classes::inUse(t, n - 1) ? n : 0;
  });
  // The last entry printed may have left the dimmed colour set.
  screen.setColour(kInForce);
  return cls + kFirstClassField;
}

std::optional<int> chooseRace(Context& ctx) {
  const data::Tables& t = ctx.tables;
  // Two cases give no choice: the scenario's setting for no races, and a race table with none in
  // use.
  if (data::settings::noRaces(t)) return std::nullopt;
  bool anyInUse = false;
  for (int r = 0; r < data::kRaceCount; ++r) anyInUse = anyInUse || data::races::inUse(t, r);
  if (!anyInUse) return std::nullopt;
  startChooser(ctx, 21, 21);
  platform::Screen& screen = ctx.io.screen();
  for (int r = 0; r < data::kRaceCount; ++r) {
    // Four entries to a row, set in by 6 columns: index 5 goes to column 22, row 23.
    printEntry(screen, (r % 4) * kEntryWidth + 6, r / 4 + 22, r + 1, t.RaceNames(r),
               data::races::inUse(t, r) ? kInForce : kDimmed);
  }
  const int race = waitForChoiceKey(ctx, [&t](int n) {
    return n >= 1 && n <= data::kRaceCount && data::races::inUse(t, n - 1) ? n : 0;
  });
  screen.setColour(kInForce);
  return race + kFirstRaceField;
}

int chooseResistance(Context& ctx) {
  startChooser(ctx, 26, 21);
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kInForce);
  ui::printAt(screen, 6, 22, "1  呪文　       2  火炎         3　吹雪         4  毒　         5  石化"_sj);
  ui::printAt(screen, 6, 23, "6  ＤＲＡＩＮ   7　麻痺　　　　 8　クリティカル 9  腐食"_sj);
  // The nine kinds are fixed, so there is no empty case; key 3 gives field 39.
  return waitForChoiceKey(ctx, [](int n) { return n >= 1 && n <= 9 ? n : 0; }) + kFirstResistanceField;
}

int chooseMonsterType(Context& ctx) {
  const data::Tables& t = ctx.tables;
  startChooser(ctx, 21, 20);
  platform::Screen& screen = ctx.io.screen();
  constexpr int kTypes = 15;
  for (int k = 0; k < kTypes; ++k) {
    printEntry(screen, (k % 5) * kEntryWidth + 2, k / 5 + 21, k + 1, t.MonsterTypeNames(k), kInForce);
  }
  // All fifteen types can be chosen, whatever their names; number 15 gives field 69, which
  // `switchMonsterType` takes back to index 14.
  return waitForChoiceKey(ctx, [](int n) { return n >= 1 && n <= kTypes ? n : 0; }) + kFirstTypeField;
}

}  // namespace tarno::editor::item

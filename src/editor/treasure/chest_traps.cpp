/*
 * Runs the chest-trap screen as a chain of steps, each returning the next, until the trap choice
 * gives Left. The choice stores the kind in the shared state, and the item menu and the effect
 * step work on that kind. The item menu paints over a table that is already on the screen, so a
 * step that spoils the table has to have it drawn again before the menu returns. Name and level
 * entry avoid that by repainting just their own cell.
 */
#include "editor/treasure/chest_traps.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "editor/treasure/chest_trap_rules.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace traps = data::chest_traps;
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
// Marks a kind that is not in use, and menu entries that are not offered.
constexpr int kRefusedColour = 2;
constexpr int kOtherKindColour = 1;

// The table: kind k on text row k + 2, its name button on that row's pixels.
constexpr int kFirstKindRow = 2;
// These columns are text cells, while the button edges below are pixels.
constexpr int kKeyColumn = 0;
constexpr int kNameColumn = 3;
constexpr int kLevelColumn = 25;
constexpr int kEffectColumn = 33;
constexpr int kSentenceColumn = 39;
constexpr int kNameButtonLeft = 12;
constexpr int kNameButtonRight = 164;
constexpr int kFirstButtonTop = 36;
constexpr int kRowHeight = 18;
// Kind k's button covers y 18k + 36 to 18k + 53, so the last one, kind 14, ends at 305.
constexpr int kLastButtonBottom = kFirstButtonTop + kRowHeight * kTrapKinds - 1;

int kindRow(int kind) { return kind + kFirstKindRow; }
int buttonTop(int kind) { return kFirstButtonTop + kRowHeight * kind; }

constexpr platform::Rect kBackButton{464, 334, 592, 403};

// --- the trap choice ---

/// A kind chosen, or the way back.
struct TrapChoice {
  bool back = false;
  int kind = 0;
};

std::optional<TrapChoice> trapOfKey(const std::string& key) {
  // The letter O counts as zero. It can't clash with a kind, whose letters end at F.
  if (key == "0" || key == "o" || key == "O") return TrapChoice{true};
  if (const std::optional<int> kind = kindOfKey(key)) return TrapChoice{false, *kind};
  return std::nullopt;
}

std::optional<TrapChoice> trapOfClick(ui::Click c) {
  if (kBackButton.contains(c.x, c.y)) return TrapChoice{true};
  if (c.x < kNameButtonLeft || c.x > kNameButtonRight || c.y < kFirstButtonTop || c.y > kLastButtonBottom) {
    return std::nullopt;
  }
  // The bounds above keep the quotient within 0-14: y 53 gives kind 0, y 54 kind 1 and y 305 kind
  // 14.
  return TrapChoice{false, (c.y - kFirstButtonTop) / kRowHeight};
}

ChestTrapStep trapChoice(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  // Clears the screen, so the back button and the question have to be drawn after it.
  drawTrapList(ctx);
  ui::drawButton(screen, kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom);
  ui::printAt(screen, 56, 20, "0       戻る"_sj);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 19, 19, "どの罠を変更しますか ?"_sj);
  const TrapChoice choice = ui::waitForMeaning(ctx, trapOfKey, trapOfClick);
  if (choice.back) return ChestTrapStep::Left;
  // Stored for the later steps; going back leaves the previous kind in place.
  state.chosenTrapKind = choice.kind;
  return ChestTrapStep::Menu;
}

// --- the item menu of one kind ---

constexpr int kMenuTop = 370;
constexpr int kMenuBottom = 403;

/// The five buttons: entries 1-4, then the way back; entries 2-4 are offered
/// by the kind's adoption and effect.
std::vector<ui::MenuEntry> menuEntries(const data::Tables& t, int kind) {
  const bool adopted = traps::inUse(t, kind);
  const auto button = [](int left, int right, std::string_view key, bool offered) {
    ui::MenuEntry e{left, kMenuTop, right, kMenuBottom, {left, kMenuTop, right, kMenuBottom, key}, 0, 0, {}};
    e.enabled = offered;
    return e;
  };
  // A kind not in use can just be adopted or left. For kind 0 in use, entries 1 to 3 are offered
  // but not 4, as it has no effect setting.
  return {button(22, 116, "1", true), button(150, 244, "2", adopted), button(278, 372, "3", adopted),
          button(406, 500, "4", adopted && hasEffect(kind)), button(534, 628, "0", true)};
}

void drawItemMenu(Context& ctx, int kind, const std::vector<ui::MenuEntry>& entries) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const bool adopted = traps::inUse(t, kind);
  ui::blankText(screen, 9, 19, 68);
  ui::blankText(screen, 56, 20, 20);
  ui::blankText(screen, 29, 22, 34);
  // Wipes the name buttons, names included, so the loop below prints the names again without
  // frames. The level, effect and sentence columns are left as they are.
  screen.filledBox(kNameButtonLeft, kFirstButtonTop, kNameButtonRight, kLastButtonBottom, 0);
  for (int j = 0; j < kTrapKinds; ++j) {
    // The chosen kind stands out from the others by its colour, which also tells whether it is in
    // use.
    screen.setColour(j != kind ? kOtherKindColour : adopted ? kValueColour : kRefusedColour);
    // Blanks the kind's key, as the digits now choose menu entries.
    ui::printAt(screen, kKeyColumn, kindRow(j), " ");
    ui::printAt(screen, kNameColumn, kindRow(j), t.ChestTrapNames(j));
  }
  screen.filledBox(kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom, 0);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 15, 19, "どれを変更しますか ?"_sj);
  screen.setColour(kValueColour);
  // Has no position of its own, so it must directly follow the prompt above.
  screen.print("     (現在 "_sj + t.ChestTrapNames(kind) + " の罠を変更)"_sj);
  ui::drawMenu(screen, entries);
  // Spans the whole row with blanks between entries 1 and 0. Entries 2 to 4 are printed into those
  // blanks in their own colours and would be wiped if this came later.
  ui::printAt(screen, 1, 21, "1  採用不採用　        　　  　                        　       0  戻る"_sj);
  screen.setColour(adopted ? kValueColour : kRefusedColour);
  ui::printAt(screen, 17, 21, "2  名称　　  　 3  レベル"_sj);
  screen.setColour(adopted && hasEffect(kind) ? kValueColour : kRefusedColour);
  ui::printAt(screen, 49, 21, "4  効果"_sj);
  screen.setColour(kValueColour);
}

/// Entry 2: the kind's new name; an empty line keeps a name, and a kind
/// without one is asked until it has one.
void nameEntry(Context& ctx, int kind) {
  platform::Screen& screen = ctx.io.screen();
  // A reference into the tables: assigning to it below is what stores the name.
  std::string& name = ctx.tables.ChestTrapNames(kind);
  for (;;) {
    screen.setColour(kValueColour);
    ui::printAt(screen, 29, 21, "１６字（全角８字）以内"_sj);
    ui::printAt(screen, 29, 22, "変更しないときはＥｎｔｅｒ Ｋｅｙ"_sj);
    screen.setColour(kQuestionColour);
    screen.locate(24, 19);
    const std::string answer =
        ctx.io.lineInput("新しい名称は ?   "_sj, platform::LineKind::FileText, platform::Platform::TextCell{24, 19});
    if (answer.empty()) {
      // Nothing to keep, so the question is put again.
      if (name.empty()) continue;
      return;
    }
    // Cut before it is stored, and the stored text is what gets printed, so the table shows
    // exactly what was kept.
    name = std::string(sjis::cutToBytes(answer, traps::kNameBytes));
    screen.setColour(kValueColour);
    // Clears the old name first, since a shorter one would leave its tail behind.
    ui::blankText(screen, 2, kindRow(kind), 20);
    ui::printAt(screen, kNameColumn, kindRow(kind), name);
    return;
  }
}

// Entry 3: five level buttons, level i from x 64i + 80.
constexpr int kLevels = 5;
constexpr int kLevelTop = 401;
// Level 1 starts at x 144 and level 5 at x 400; each button is 48 pixels further wide to its right
// edge.
int levelLeft(int i) { return 64 * i + 80; }

std::optional<int> levelOfKey(const std::string& key) {
  const int v = ui::keyValue(key);
  if (v >= 1 && v <= kLevels) return v;
  return std::nullopt;
}

std::optional<int> levelOfClick(ui::Click c) {
  // Has no lower limit: a click below the buttons counts for the level above it.
  if (c.y < kLevelTop) return std::nullopt;
  for (int i = 1; i <= kLevels; ++i) {
    // Both edges belong to the button: level 1 answers from x 144 to 192, and x 193 to 207 is a
    // gap.
    if (c.x > levelLeft(i) - 1 && c.x < levelLeft(i) + 49) return i;
  }
  return std::nullopt;
}

void levelEntry(Context& ctx, int kind) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 17, 19, "罠のレベルはいくつにしますか ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, 21, 21, "高いレベルの罠ほど判別・解除しにくくなります"_sj);
  for (int i = 1; i <= kLevels; ++i) {
    ui::drawButton(screen, levelLeft(i), kLevelTop, levelLeft(i) + 48, 431);
    screen.graphicText(levelLeft(i), 407, data::singleText(static_cast<float>(i)), 13, 2, 1);
  }
  // Ends with a level from 1 to 5 and has no way back; a user who wants no change picks the
  // present level again.
  const int level = ui::waitForMeaning(ctx, levelOfKey, levelOfClick);
  traps::setLevel(ctx.tables, kind, level);
  // Reaches x 450, just past the right edge of level 5's button at 448.
  screen.filledBox(levelLeft(1), kLevelTop, 450, 431, 0);
  screen.setColour(kValueColour);
  // Repaints the one cell that changed, so the item menu can return over the same table.
  ui::printAt(screen, kLevelColumn, kindRow(kind), data::printedNumber(level));
}

ChestTrapStep itemMenu(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int kind = state.chosenTrapKind;
  // Built anew on each entry to this step, so a change of adoption shows in what is offered next
  // time.
  const std::vector<ui::MenuEntry> entries = menuEntries(ctx.tables, kind);
  drawItemMenu(ctx, kind, entries);
  std::string key;
  for (;;) {
    key = ui::waitForEntryKey(ctx, entries);
    // A button not offered is not drawn, and its key and place do nothing.
    if (entries[*ui::entryOfKey(entries, key)].enabled) break;
  }
  // Cleared before the branches because the name and level questions write on rows 19 and 21
  // themselves.
  screen.filledBox(22, kMenuTop, 628, kMenuBottom, 0);
  ui::blankText(screen, 0, 19, 78);
  ui::blankText(screen, 0, 21, 78);
  if (key == "0") return ChestTrapStep::Choice;
  if (key == "1") {
    // The flag flips by what the table shows: a damaged digit reads as not
    // adopted and becomes 1, and the item chance above it stays.
    traps::setInUse(ctx.tables, kind, !traps::inUse(ctx.tables, kind));
    return ChestTrapStep::Redrawn;
  }
  if (key == "2") {
    nameEntry(ctx, kind);
    return ChestTrapStep::Menu;
  }
  if (key == "3") {
    levelEntry(ctx, kind);
    return ChestTrapStep::Menu;
  }
  // Just key "4" is left here, and it was enabled, so the effect step gets a kind that is in use
  // and has an effect.
  return ChestTrapStep::Effect;
}

ChestTrapStep runStep(Context& ctx, system::SystemState& state, ChestTrapStep step) {
  switch (step) {
    case ChestTrapStep::Choice: return trapChoice(ctx, state);
    case ChestTrapStep::Menu: return itemMenu(ctx, state);
    // Draws the table and passes straight on to the menu without waiting for input.
    case ChestTrapStep::Redrawn: drawTrapList(ctx); return ChestTrapStep::Menu;
    case ChestTrapStep::Effect: return trapEffect(ctx, state);
    case ChestTrapStep::Left: break;
  }
  return ChestTrapStep::Left;
}

}  // namespace

void drawTrapList(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(kValueColour);
  ui::printAt(screen, 24, 1, "レベル   効果"_sj);
  for (int k = 0; k < kTrapKinds; ++k) {
    const int row = kindRow(k);
    screen.setColour(kValueColour);
    ui::drawButton(screen, kNameButtonLeft, buttonTop(k), kNameButtonRight, buttonTop(k) + kRowHeight - 1);
    ui::printAt(screen, kKeyColumn, row, trapKey(k));
    // Stays in force for the name, level and effect of this row; the key was already printed in
    // the normal colour, which the next row sets again.
    if (!traps::inUse(t, k)) screen.setColour(kRefusedColour);
    ui::printAt(screen, kNameColumn, row, t.ChestTrapNames(k));
    ui::printAt(screen, kLevelColumn, row, data::printedNumber(traps::level(t, k)));
    const std::optional<int> effect = effectValue(t, k);
    // A kind without an effect setting shows a dash.
    ui::printAt(screen, kEffectColumn, row, effect ? data::printedNumber(*effect) : std::string(" -"));
  }
  screen.setColour(kQuestionColour);
  // A pass of its own, as the sentences share one colour whether or not the kind is in use.
  for (int k = 0; k < kTrapKinds; ++k) ui::printAt(screen, kSentenceColumn, kindRow(k), trapSentence(t, k));
  screen.setColour(kValueColour);
}

void editChestTraps(Context& ctx, system::SystemState& state) {
  drive(ChestTrapStep::Choice, ChestTrapStep::Left, [&](ChestTrapStep step) {
    // The step's number doubles as its site number, which is why the enumerators are tied to the
    // site range.
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace tarno::editor::treasure

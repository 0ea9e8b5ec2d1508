// The effect of the chosen chest-trap kind: a strength 1-9 on buttons under
// the trap table, or one of nine class patterns on a screen of its own.
// Neither has a way back: a value must be chosen.

#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_table.hpp"
#include "editor/treasure/chest_trap_rules.hpp"
#include "editor/treasure/chest_traps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kLabelColour = 13;

// Shared by both screens, as strengths and patterns have the same range 1-9. Any other key gives
// nothing, so 0 does not act as a way back.
std::optional<int> valueOfKey(const std::string& key) {
  const int v = ui::keyValue(key);
  if (v >= 1 && v <= kPatterns) return v;
  return std::nullopt;
}

// --- the strength: nine buttons, value k from x 64k − 20 ---

constexpr int kStrengthTop = 401;
// Value 1 starts at x 44 and value 9 at x 556.
int strengthLeft(int k) { return 64 * k - 20; }

// The strict comparisons take in both edges of a button: value 1 covers x 44 to 92. The next
// button starts at 108, and a click in between gives nothing.
std::optional<int> strengthOfClick(ui::Click c) {
  if (c.y < kStrengthTop) return std::nullopt;
  for (int k = 1; k <= kPatterns; ++k) {
    if (c.x > strengthLeft(k) - 1 && c.x < strengthLeft(k) + 49) return k;
  }
  return std::nullopt;
}

// Draws beneath the trap table without clearing the screen, and prints its question in the colour
// the caller has set. `kind` must be one for which `effectValue` has a value.
int strengthScreen(Context& ctx, int kind) {
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, 17, 20, "罠の効果はどの程度にしますか ?"_sj);
  for (int k = 1; k <= kPatterns; ++k) {
    ui::drawButton(screen, strengthLeft(k), kStrengthTop, strengthLeft(k) + 48, 431);
    screen.graphicText(strengthLeft(k), 407, data::singleText(static_cast<float>(k)), kLabelColour, 2, 1);
  }
  screen.setColour(kValueColour);
  ui::printAt(screen, 26, 21,
              "現在は"_sj + data::printedNumber(*effectValue(ctx.tables, kind)) + "　　　　（数値が大きいほど威力大）"_sj);
  return ui::waitForMeaning(ctx, valueOfKey, strengthOfClick);
}

// --- the pattern: the class head, the classes and nine column buttons, pattern
// k from x 48k + 165; clicks count from y 60 to 347 for every kind ---

constexpr int kColumnTop = 60;
constexpr int kColumnBottom = 347;
constexpr int kDisarmerColumnBottom = 365;
constexpr int kRowTextColumn = 26;
// The step of 48 pixels goes with the six text columns between the numbers above the buttons;
// pattern 1 starts at x 213, pattern 9 at 597.
int columnLeft(int k) { return 48 * k + 165; }

std::optional<int> patternOfClick(ui::Click c) {
  if (c.y < kColumnTop || c.y > kColumnBottom) return std::nullopt;
  for (int k = 1; k <= kPatterns; ++k) {
    // Pattern 1 takes x 213 to 250, exactly the width of its button.
    if (c.x > columnLeft(k) - 1 && c.x < columnLeft(k) + 38) return k;
  }
  return std::nullopt;
}

// Replaces the trap table with a table of classes against patterns, so it clears the screen first.
// It returns the pattern number and leaves storing it to the caller.
int patternScreen(Context& ctx, int kind) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  classes_races::drawClassHead(ctx);
  for (int c = 0; c < data::kClassCount; ++c) {
    ui::printAt(screen, classes_races::kNameColumn, classes_races::classTextRow(c), t.ClassNames(c));
  }
  screen.setColour(kValueColour);
  ui::printAt(screen, 40, 0, "(現在 "_sj + t.ChestTrapNames(kind) + " の罠を変更)"_sj);
  // The kind with an extra row for whoever tried to disarm the trap gets taller buttons, which
  // reach down to that row.
  const int bottom = kind == kDisarmerPatternKind ? kDisarmerColumnBottom : kColumnBottom;
  for (int k = 1; k <= kPatterns; ++k) {
    ui::printAt(screen, 6 * k + 22, 2, data::printedNumber(k));
    ui::drawButton(screen, columnLeft(k), kColumnTop, columnLeft(k) + 37, bottom);
  }
  for (int row = classes_races::classTextRow(0); row <= kDisarmerTextRow; ++row) {
    // A result of 0 means that this row has no text for the kind, and the row is skipped. The
    // texts run across the columns, so they are printed after the buttons.
    if (const int text = patternRowOf(kind, row)) ui::printAt(screen, kRowTextColumn, row, patternRowText(text));
  }
  screen.setColour(kQuestionColour);
  if (kind == kDisarmerPatternKind) ui::printAt(screen, 4, kDisarmerTextRow, "罠の解除を試みた者"_sj);
  ui::printAt(screen, 17, 21, "罠の効果はどれにしますか ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, 56, 21, "現在は"_sj + data::printedNumber(*effectValue(t, kind)));
  return ui::waitForMeaning(ctx, valueOfKey, patternOfClick);
}

}  // namespace

// The kind must have been set by the trap choice beforehand. It decides which screen asks, and
// both return a value 1-9 that is stored in the same way.
ChestTrapStep trapEffect(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int kind = state.chosenTrapKind;
  ui::blankText(screen, 21, 21, 50);
  ui::blankText(screen, 17, 19, 54);
  // The strength screen relies on this colour for its question.
  screen.setColour(kQuestionColour);
  const int v = isPatternKind(kind) ? patternScreen(ctx, kind) : strengthScreen(ctx, kind);
  setEffectValue(ctx.tables, kind, v);
  return ChestTrapStep::Redrawn;
}

}  // namespace tarno::editor::treasure

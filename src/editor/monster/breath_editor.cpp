// The breath: its kind on a row of boxes under the bare sheet, stored at
// once, then for a breath its power, typed when the kind was keyed and
// clicked on a grid when it was clicked.

#include <optional>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/line_format.hpp"
#include "editor/monster/choice_row.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/typed_prompt.hpp"
#include "editor/monster/value_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

// No breath, kind 0, counts as one of the six, which leaves kinds 1 to 5 as breaths.
constexpr int kKinds = 6;
constexpr int kMostPower = 500;

// Carries the kind together with the way it was chosen, since editBreath needs both to pick the
// power question.
struct KindChoice {
  int kind;
  bool typed;  ///< chosen by a digit key 1-5: the power is typed too
};

KindChoice askKind(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  ui::blankText(screen, 0, 21, 78);
  // Box i runs from 50 + 96 × i and is 60 wide, so the last one, i = 5, spans x 530 to 590. The
  // same boxes are drawn and hit-tested, while the caption below is one string that has to be kept
  // in line with them by hand.
  const std::vector<ui::MenuEntry> boxes = unlabelledRow(kKinds, {50, 96, 60, 396, 431}, 0);
  ui::drawMenu(screen, boxes);
  screen.graphicText(40, 404, "0  なし     1  FIRE     2  COLD     3 POISON    4 STONE     5 DRAIN"_sj, 13);
  screen.setColour(7);
  ui::printAt(screen, 11, 21, "モンスターのブレスはどれにしますか ?"_sj);
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<KindChoice> {
        // The row counts from key "0", so the place of a box is also the kind that is stored.
        const auto box = ui::entryOfKey(boxes, key);
        if (!box) return std::nullopt;
        return KindChoice{static_cast<int>(*box), *box != 0};
      },
      [&](ui::Click c) -> std::optional<KindChoice> {
        const auto box = ui::entryAt(boxes, c.x, c.y);
        if (!box) return std::nullopt;
        return KindChoice{static_cast<int>(*box), false};
      });
}

// Asks until typedValueIn yields a value. The six entry cells are blanked on each round, so a
// refused answer does not stay on the screen.
int typedPower(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    ui::printAt(screen, 24, 12, "1 - 500 (%)");
    ui::blankText(screen, 24, 10, 6);
    ui::printAt(screen, 20, 14, "「システム(難易度１)で設定した値」にするときは ０ を入力"_sj);
    if (const auto v = typedValueIn({1, kMostPower, true}, askTypedLine(ctx, 24, 10, "", 6))) return *v;
  }
}

}  // namespace

// Slot s stands for 5 × s percent: slot 1 is 5, slot 20 is 100 and slot 100 is 500. The last slot
// matches kMostPower, so the two limits have to change together.
ValueGrid breathPowerGrid() {
  constexpr int kSlots = 100;
  constexpr int kStep = 5;
  ValueGrid grid;
  for (int s = 1; s <= kSlots; ++s) {
    // Keeps labels of different lengths centred: 5 has one digit and moves right by 4, 10 to 95
    // stay, and from slot 20, which is 100, three digits move left by 4.
    const int shift = s == 1 ? 4 : s < 20 ? 0 : -4;
    grid.slots.push_back({s, kStep * s, data::singleText(static_cast<float>(kStep * s)), shift});
  }
  // The wide box above the slots answers 0, the value typedPower's hint names for the system
  // setting.
  grid.boxes.push_back({{52, 140, 586, 176}, 0, "システム(難易度１)で設定した値"_sj, 74, 141, 2});
  return grid;
}

void editBreath(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const KindChoice choice = askKind(ctx);
  // Stored before the power is asked. Kind 0 then returns at once and leaves the stored power as
  // it was.
  mon::setBreath(t, monster, choice.kind);
  if (choice.kind == 0) return;
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 17, 4, "モンスターのブレスの威力はどの程度にしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 31, 5, "（ＨＰに対する割合）"_sj);
  mon::setBreathStrength(t, monster, choice.typed ? typedPower(ctx) : askOnValueGrid(ctx, breathPowerGrid()));
}

}  // namespace tarno::editor::monster

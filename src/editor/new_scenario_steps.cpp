// A new scenario: the slot grid, the type, the generator's hand-over, the
// depth, the PIN with the default tables, and the first files.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/files/scenario_files.hpp"
#include "data/line_format.hpp"
#include "data/slots.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "editor/pin.hpp"
#include "editor/screen_kit.hpp"
#include "editor/slot_record.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/slot_grid.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kOfferedSlots = 35;  ///< never the slot with the empty name
constexpr int kGeneratedForSix = 2;  ///< the creation type of a scenario generated for a party of six
constexpr int kDepthButtons = 30;
constexpr int kDepthColumns = 8;

// --- the slot grid ---

constexpr ui::SlotGridLayout kGrid{37, 195, 55, 45, 64, 50, 13, 5, 0, 0, true};

/// Slot 0-34 by its character, then the back button in the place of the
/// nameless slot.
const std::vector<ui::ClickArea>& slotAreas() {
  // Place 35 gets the key "0" of the back button, while places 0-34 get their slot characters, so
  // slotGrid can tell the way back from a slot by the key alone.
  static const std::array<std::string, kOfferedSlots + 1> keys = [] {
    std::array<std::string, kOfferedSlots + 1> k;
    for (int slot = 0; slot < kOfferedSlots; ++slot) k[slot] = data::slotCharacter(slot);
    k[kOfferedSlots].assign(1, '0');
    return k;
  }();
  static const std::vector<ui::ClickArea> areas = ui::slotGridAreas(kGrid, keys);
  return areas;
}

void drawSlotGrid(platform::Screen& screen, const data::Tables& t) {
  startScreen(screen, 6);
  ui::drawSlotGrid(screen, kGrid, kOfferedSlots, [&](int slot) {
    // This test comes first, so an unavailable slot shows as such whatever slotIsFree says of it.
    if (data::slotNotAvailable(t, slot)) return ui::SlotLook{ui::SlotState::NotAvailable};
    return ui::SlotLook{data::slotIsFree(t, slot) ? ui::SlotState::Open : ui::SlotState::Closed};
  });
  // The corner matches place 35 of the grid, the ninth in the fourth row: 37 + 8 * 64 = 549 and
  // 195 + 3 * 50 = 345. A change to kGrid has to be carried over here, or the drawn button and its
  // click area part.
  ui::drawButton(screen, 549, 345, 604, 390);
  screen.graphicText(560, 359, "戻る"_sj, 13);
  screen.setColour(7);
  ui::printAt(screen, 30, 9, "作成するシナリオは ?"_sj);
}

// --- the type and the question after the generator ---

const std::array<ui::MenuEntry, 3>& types() {
  static const std::array<ui::MenuEntry, 3> entries{{
      {150, 237, 536, 285, {150, 247, 536, 275, "1"}, 17, 14, "1  シナリオのすべての要素を自分で設定する"_sj},
      {150, 291, 536, 339, {150, 301, 536, 329, "2"}, 17, 17, "2  ６人パーティでプレイするシナリオを自動作成する"_sj},
      {150, 345, 536, 393, {150, 355, 536, 383, "3"}, 17, 20, "3  １人の冒険者でプレイするシナリオを自動作成する"_sj},
  }};
  return entries;
}

const std::array<ui::MenuEntry, 2>& afterGenerate() {
  static const std::array<ui::MenuEntry, 2> entries{{
      {150, 247, 528, 275, {150, 247, 528, 275, "1"}, 17, 14, "1       作成したシナリオをプレイする"_sj},
      {150, 301, 528, 329, {150, 301, 528, 329, "2"}, 17, 17, "2       作成したシナリオを修正する"_sj},
  }};
  return entries;
}

// --- the depth ---

int depthLeft(int k) { return (k % kDepthColumns) * 80 + 19; }
// Together with depthLeft this places button k: k = 10 is column 2 of row 1, at x 179 and y 236.
int depthTop(int k) { return 54 * (k / kDepthColumns) + 182; }

/// The key of depth button k: "1"-"9", then "A"-"U".
std::string depthKey(int k) { return ui::keyOfNumber(k + 1); }

const std::array<ui::ClickArea, kDepthButtons>& depthAreas() {
  static const std::array<std::string, kDepthButtons> keys = [] {
    std::array<std::string, kDepthButtons> k;
    for (int i = 0; i < kDepthButtons; ++i) k[i] = depthKey(i);
    return k;
  }();
  // `keys` has to stand before `areas`, whose initialiser reads it. The size of 59 by 45 pixels is
  // the one drawDepthButtons draws, and the two must stay equal.
  static const std::array<ui::ClickArea, kDepthButtons> areas = [] {
    std::array<ui::ClickArea, kDepthButtons> a{};
    for (int k = 0; k < kDepthButtons; ++k) a[k] = {depthLeft(k), depthTop(k), depthLeft(k) + 59, depthTop(k) + 45, keys[k]};
    return a;
  }();
  return areas;
}

void drawDepthButtons(platform::Screen& screen) {
  // The screen is not started afresh: this box spans the three outlines that newType drew, y
  // 237-393, and the next line blanks text rows 10-17 up to column 59.
  screen.filledBox(150, 237, 536, 393, 6);
  for (int row = 10; row <= 17; ++row) ui::printAt(screen, 0, row, std::string(60, ' '));
  screen.setColour(6);
  for (int k = 0; k < kDepthButtons; ++k) {
    const int c = k % kDepthColumns;
    const int r = k / kDepthColumns;
    ui::drawButton(screen, depthLeft(k), depthTop(k), depthLeft(k) + 59, depthTop(k) + 45);
    // Ten text columns are 80 pixels and three rows are 54, so the keys keep step with the
    // buttons.
    ui::printAt(screen, c * 10 + 1, r * 3 + 11, depthKey(k));
    // From 10 on the number starts 16 pixels further left, so that the second digit widens it to
    // both sides: 9 starts at x 0, 10 at 80 - 16 = 64.
    screen.graphicText(k < 9 ? c * 80 : c * 80 - 16, 54 * r + 187, data::singleText(static_cast<float>(k + 1)), 13, 4,
                       2);
  }
  screen.setColour(7);
  ui::printAt(screen, 25, 8, "迷宮は地下何階までですか ?"_sj);
}

/// The depth (1-30) a key chooses: "A"-"U" in either case 10-30, a digit
/// 1-9 itself.
std::optional<int> depthOfKey(const std::string& key) {
  const int depth = ui::numberOfKey(key);
  // Letters past "U" fall out here: "V" would stand for 31.
  if (depth >= 1 && depth <= kDepthButtons) return depth;
  return std::nullopt;
}

}  // namespace

EditorStep slotGrid(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  run.errorSite = 0;
  drawSlotGrid(ctx.io.screen(), t);
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, slotAreas());
    if (key == "0") {
      t.ParameterBlock(pb::kModeAndReturnCode) = pb::editor_return::kTopMenu;
      return EditorStep::Left;
    }
    const std::optional<int> slot = ui::slotOfKey(key);
    // The order matters: an empty result is caught before it is dereferenced, and the range is
    // tested before slotIsFree sees the number. A refused key gives no message; the loop waits for
    // the next one.
    if (!slot || *slot >= kOfferedSlots || !data::slotIsFree(t, *slot)) continue;
    t.FilePrefix(data::prefix::kSlot) = data::slotCharacter(*slot);
    run.chosenSlot = *slot;
    return EditorStep::NewType;
  }
}

EditorStep newType(Context& ctx, EditorRun& run) {
  platform::Screen& screen = ctx.io.screen();
  startScreen(screen, 6);
  screen.setColour(7);
  ui::printAt(screen, 25, 10, "どのタイプのシナリオを作成しますか ?"_sj);
  ui::drawMenu(screen, types());
  for (;;) {
    const int type = ui::keyValue(ui::waitForEntry(ctx, types()));
    if (type < 1 || type > 3) continue;
    run.creationType = type;
    return type == 1 ? EditorStep::Depth : EditorStep::Generate;
  }
}

EditorStep generate(Context& ctx, EditorRun& run, const ScenarioGenerator& generator) {
  data::Tables& t = ctx.tables;
  // newType sends only types 2 and 3 to this step, so whatever is not 2 is the single adventurer.
  generator(ctx, run.creationType == kGeneratedForSix ? generator::Mode::Party : generator::Mode::OneAdventurer);
  recordSavedSlot(t);
  // New tables: a test play must set them up for play first.
  t.ParameterBlock(pb::kTablesPrepared) = 0;
  return EditorStep::AfterGenerate;
}

EditorStep afterGenerate(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  startScreen(screen, 6);
  screen.setColour(7);
  ui::printAt(screen, 31, 10, "どちらにしますか ?"_sj);
  ui::drawMenu(screen, afterGenerate());
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, afterGenerate());
    if (key == "1") {
      ctx.tables.ParameterBlock(pb::kModeAndReturnCode) = pb::editor_return::kPlayFromFiles;
      return EditorStep::Left;
    }
    if (key == "2") return EditorStep::Menu;
  }
}

EditorStep depthScreen(Context& ctx, EditorRun& run) {
  drawDepthButtons(ctx.io.screen());
  for (;;) {
    // Only a depth from 1 to 30 ends the loop; this screen offers no way back.
    if (const std::optional<int> depth = depthOfKey(ui::waitForKeyOrArea(ctx, depthAreas()))) {
      run.depth = *depth;
      return EditorStep::NewBuild;
    }
  }
}

EditorStep newBuild(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (int row = 8; row <= 22; ++row) ui::printAt(screen, 1, row, std::string(78, ' '));
  // The fill covers the depth buttons, whose last column ends at x 7 * 80 + 19 + 59 = 638 and
  // whose last row ends at y 389.
  screen.filledBox(15, 180, 638, 393, 6);
  showPinNotice(screen);
  // The PIN is asked before the tables are reset, so they keep their contents while the question
  // stands.
  const std::int32_t pin = askPin(ctx);
  setNewScenarioTables(t, run.depth, pin, ctx.random);
  t.ParameterBlock(pb::kTablesPrepared) = 0;
  screen.clear();
  // The notice is drawn in this step because firstSave and firstFloors have no drawing of their
  // own.
  ui::printAt(screen, 23, 11, "ただいま ＤＡＴＡ ＦＩＬＥ 作成中"_sj);
  ui::printAt(screen, 30, 15, "しばらくお待ち下さい"_sj);
  run.nextFloor = 1;
  return EditorStep::FirstSave;
}

EditorStep firstSave(Context& ctx) {
  data::files::writeScenario(ctx.io.files(), ctx.tables, ctx.random, ctx.tables.FilePrefix(data::prefix::kSlot));
  return EditorStep::FirstFloors;
}

EditorStep firstFloors(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  // The floor counter lives in `run`, not in the loop: if a write throws, it still names the floor
  // that failed, and entering the step again goes on from there.
  for (; run.nextFloor <= run.depth; ++run.nextFloor) {
    writeEmptyFloor(ctx.io.files(), t, ctx.random, t.FilePrefix(data::prefix::kSlot), run.nextFloor);
  }
  // Reached only when the last floor is written, so a save broken off halfway is not recorded
  // here.
  recordSavedSlot(t);
  return EditorStep::Menu;
}

}  // namespace tarno::editor

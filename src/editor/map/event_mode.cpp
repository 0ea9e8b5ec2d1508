// The floor-event mode: the legend of the event kinds, the switch between
// a square's two settings, the kinds stored at once, and the way into each
// kind's dialog.

#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_info.hpp"
#include "editor/map/cell_marks.hpp"
#include "editor/map/cursor.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;
namespace pb = data::pb;

/// What a legend row does: store a code at once or open a dialog.
enum class Action { Store, Dialog };

// A row's index in `kLegend` is also its text row on the screen and its place among the click
// areas, so the three cannot drift apart.
struct LegendRow {
  const char* text;
  const char* key;
  Action action;
  // The M and H rows carry a code although they open a dialog: `legendAction` copies it to
  // `monsterCode`, which is how one `MonsterPick` step serves both kinds.
  int code = 0;                    ///< for Store
  MapStep dialog = MapStep::Left;  ///< for Dialog
};

// These three are indices into `kLegend` and must be changed together with it: a row inserted
// above one of them shifts it, and the checks in `legendAction` would then guard the wrong kind.
constexpr int kRockRow = 23;
constexpr int kDownStairsRow = 2;
constexpr int kElevatorRow = 3;

// Keys stand here in upper case because `rowOfKey` raises the typed key before comparing. The key
// is what counts, not the letter that opens the text: the darkness row shows "?" but is chosen
// with Y.
constexpr std::array<LegendRow, 24> kLegend{{
    {"   単なる床               (Z Key)", "Z", Action::Store, floor::kPlainFloor},
    {"U  登り階段               (U Key)", "U", Action::Dialog, 0, MapStep::StairsUp},
    {"D  下り階段               (D Key)", "D", Action::Dialog, 0, MapStep::StairsDown},
    {"E  エレベーター           (E Key)", "E", Action::Dialog, 0, MapStep::ElevatorDialog},
    {"W  ワープ                 (W Key)", "W", Action::Dialog, 0, MapStep::WarpDialog},
    {"S  シュート               (S Key)", "S", Action::Dialog, 0, MapStep::ChuteDialog},
    {"J  条件付きワープ　　　   (J Key)", "J", Action::Dialog, 0, MapStep::ConditionalWarpDialog},
    {"M  モンスター(侵入で出現) (M Key)", "M", Action::Dialog, floor::kMonsterOnEntry, MapStep::MonsterPick},
    {"H  モンスター(探索で出現) (H Key)", "H", Action::Dialog, floor::kMonsterOnSearch, MapStep::MonsterPick},
    {"B  モンスター(条件で出現) (B Key)", "B", Action::Dialog, 0, MapStep::MonsterKind},
    {"X  モンスター(ランダム)   (X Key)", "X", Action::Store, floor::kRandomMonster},
    {"P  トラップ               (P Key)", "P", Action::Dialog, 0, MapStep::TrapDialog},
    {"T  回転床                 (T Key)", "T", Action::Dialog, 0, MapStep::SpinnerDialog},
    {"?  暗黒地帯               (Y Key)", "Y", Action::Store, floor::kDarkness},
    {"A  魔法封じ               (A Key)", "A", Action::Dialog, 0, MapStep::AntiMagicDialog},
    {"I  アイテム               (I Key)", "I", Action::Dialog, 0, MapStep::ItemSquareDialog},
    {"G  祭壇                   (G Key)", "G", Action::Dialog, 0, MapStep::AltarDialog},
    {"F  泉                     (F key)", "F", Action::Dialog, 0, MapStep::FountainDialog},
    {"V  グラフィック           (V Key)", "V", Action::Dialog, 0, MapStep::PictureDialog},
    {"C  メッセージ     問答    (C Key)", "C", Action::Dialog, 0, MapStep::MessageDialog},
    {"L  逃走不可               (L Key)", "L", Action::Store, floor::kNoEscape},
    {"K  警報                   (K Key)", "K", Action::Dialog, 0, MapStep::AlarmDialog},
    {"N  泥沼                   (N Key)", "N", Action::Dialog, 0, MapStep::SwampDialog},
    {"R  岩　                   (R Key)", "R", Action::Dialog, 0, MapStep::RockDialog},
}};

/// The legend as a menu on the panel drawn behind it: row r takes clicks on
/// x 392-582, y 18r to 18r + 17; the rock's row stands in graphic text on
/// the bottom line.
const std::array<ui::MenuEntry, kLegend.size()>& legendEntries() {
  // Built on the first call and kept, so the texts are converted once and the returned reference
  // stays valid.
  static const std::array<ui::MenuEntry, kLegend.size()> entries = [] {
    std::array<ui::MenuEntry, kLegend.size()> rows;
    for (std::size_t r = 0; r < kLegend.size(); ++r) {
      const int top = 18 * static_cast<int>(r);
      rows[r] = {392, top, 582, top + 17, {392, top, 582, top + 17, kLegend[r].key}, 47, static_cast<int>(r),
                 sjis::fromUtf8(kLegend[r].text)};
      // The rows draw no frames of their own, as `eventMode` draws the panel's outline and the
      // lines between rows before the menu.
      rows[r].framed = false;
    }
    // Row 23 has its top at 18 × 23 = 414, the y given to the graphic label.
    rows[kRockRow].colour = 13;
    rows[kRockRow].graphic =
        ui::GraphicLabel{.x = 376, .y = 414, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false};
    return rows;
  }();
  return entries;
}

/// The buttons under the grid; the Q entry's line holds the O entry's words.
const std::array<ui::MenuEntry, 2>& bottomEntries() {
  // The Q button is drawn from x 4, but its click area starts at the screen's edge, x 0.
  static const std::array<ui::MenuEntry, 2> entries{{
      {188, 414, 308, 431, {188, 414, 308, 431, "O"}, 1, 23, ""},
      {4, 414, 124, 431, {0, 414, 124, 431, "Q"}, 1, 23, "修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)"_sj},
  }};
  return entries;
}

/// The switch's button for the setting not edited: a click on it edits that
/// setting. It has no key of its own.
ui::MenuEntry switchEntry(int editSetting) {
  // "setting 1" and "setting 2" only name the entry: `clickDispatch` tests the area itself and
  // `keyDispatch` has no case for them, so the switch works by mouse alone.
  if (editSetting == floor::kFirstSetting) return {347, 216, 370, 393, {347, 216, 370, 393, "setting 2"}, 0, 0, {}};
  return {347, 35, 370, 212, {347, 35, 370, 212, "setting 1"}, 0, 0, {}};
}

// Prints one character per row by cutting the converted text into pairs of bytes, so the text must
// be full-width throughout; a single-byte character would split every pair after it. Seven
// characters make 14 bytes and fill rows `firstRow` to `firstRow` + 6.
void printDown(platform::Screen& screen, int column, int firstRow, const std::string& utf8) {
  const std::string text = sjis::fromUtf8(utf8);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    ui::printAt(screen, column, firstRow + static_cast<int>(i / 2), text.substr(i, 2));
  }
}

// Both halves of the strip are wiped first because the button changes places: with the first
// setting edited it stands in the lower half with its words from row 13, otherwise in the upper
// half with its words from row 3. The other half names the current setting.
void drawSwitch(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(347, 35, 370, 393, 0);
  const ui::MenuEntry button = switchEntry(state.editSetting);
  ui::drawMenu(screen, std::span(&button, 1));
  const bool first = state.editSetting == floor::kFirstSetting;
  screen.setColour(6);
  printDown(screen, 44, first ? 13 : 3, first ? "２を設定に変更" : "１を設定に変更");
  screen.setColour(7);
  printDown(screen, 44, first ? 3 : 13, first ? "現在は１を設定" : "現在は２を設定");
}

void drawBottom(Context& ctx) {
  ui::drawMenu(ctx.io.screen(), bottomEntries());
}

// The deepest floor has nothing below it: with 10 floors, floor 9 may have stairs down and floor
// 10 may not.
bool downStairsOffered(const Context& ctx, const MapState& state) {
  return state.editFloor < editableFloors(ctx.tables);
}

/// Z, Y, L and X: the event layer written whole, the extras cleared, the
/// square's letter of the edited setting redrawn.
MapStep eventStore(Context& ctx, MapState& state, int code) {
  // With `p0` left at 0 the layer becomes the bare code. `clearExtras` has to follow, or
  // parameters 1 to 3 of the square's previous event would stay behind the new code.
  placeEvent(ctx, state, code);
  clearExtras(ctx, state);
  cellMark(ctx, state, state.cursorX, state.cursorY);
  cursorDraw(ctx, state);
  return MapStep::EventWait;
}

// Keys and clicks both end here, so the refusals hold for either. A refused row stays visible in
// the legend; choosing it stores nothing and goes back to waiting.
MapStep legendAction(Context& ctx, MapState& state, std::size_t row) {
  const LegendRow& r = kLegend[row];
  if (row == kDownStairsRow && !downStairsOffered(ctx, state)) return MapStep::EventWait;
  // In a scenario of one floor the smallest of 0, 1 and 29 is 0, and the elevator is refused. With
  // five floors and floor 1 edited it is 1, so the dialog has a first floor to offer.
  if (row == kElevatorRow && elevatorFirstFloors(editableFloors(ctx.tables), state.editFloor) == 0) {
    return MapStep::EventWait;
  }
  if (r.action == Action::Store) return eventStore(ctx, state, r.code);
  // Set for every dialog row, so a row without a code puts it back to 0 and no earlier monster
  // choice lingers.
  state.monsterCode = r.code;
  return r.dialog;
}

// The whole key is compared, so an empty key or one of several characters that matches no row
// gives no value. The cast to unsigned char matters for bytes above 127, which may be negative as
// `char` and are then not valid for `toupper`.
std::optional<std::size_t> rowOfKey(std::string key) {
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t r = 0; r < kLegend.size(); ++r) {
    if (key == kLegend[r].key) return r;
  }
  return std::nullopt;
}

// Legend letters are tried first; O, Q, "+" and "*" are not among them, so the order hides
// nothing. `chosenByKey` is set before a dialog can open. An unknown key just waits again, without
// redrawing the mode.
MapStep keyDispatch(Context& ctx, MapState& state, const std::string& key) {
  state.chosenByKey = 1;
  if (const std::optional<std::size_t> row = rowOfKey(key)) return legendAction(ctx, state, *row);
  if (key == "O" || key == "o") return MapStep::ModePanel;
  if (key == "Q" || key == "q") return MapStep::FloorProps;
  if (key == "+") roomShowMarks(ctx, state);
  if (key == "*") roomShowEvents(ctx, state);
  return MapStep::EventWait;
}

// O is answered before `chosenByKey` is cleared, so that way out leaves the value as it was. The
// other clicks set it to 0 first, then try the switch, Q and the legend.
MapStep clickDispatch(Context& ctx, MapState& state, int x, int y) {
  const std::string bottom(ui::keyAt(bottomEntries(), x, y));
  if (bottom == "O") return MapStep::ModePanel;
  state.chosenByKey = 0;
  const ui::MenuEntry button = switchEntry(state.editSetting);
  if (button.area.holds(x, y)) {
    // Turns 0 into 1 and 1 into 0. `drawSwitch` reads the new value, so the change must come
    // before the redrawing.
    state.editSetting = 1 - state.editSetting;
    cellInfo(ctx, state);
    drawSwitch(ctx, state);
    drawBottom(ctx);
    cursorDraw(ctx, state);
    return MapStep::EventWait;
  }
  if (bottom == "Q") return MapStep::FloorProps;
  const std::span<const ui::MenuEntry> legend = legendEntries();
  // Each row's area is 18 pixels high and the tops are 18 apart, so the areas never overlap and
  // the first hit is the only one.
  for (std::size_t r = 0; r < legend.size(); ++r) {
    if (legend[r].area.holds(x, y)) return legendAction(ctx, state, r);
  }
  return MapStep::EventWait;
}

// One input is handled per step. A click's position is taken from the parameter block, a key from
// `input`.
MapStep eventWait(Context& ctx, MapState& state) {
  const ui::Input input = cursorKey(ctx, state);
  if (!input.clicked) return keyDispatch(ctx, state, input.key);
  const data::Tables& t = ctx.tables;
  return clickDispatch(ctx, state, num::whole(t.ParameterBlock(pb::kClickX)), num::whole(t.ParameterBlock(pb::kClickY)));
}

// Dialogs finish through this step, so they need not restore the legend: the `EventMode` step it
// returns draws the whole panel again.
MapStep eventReturn(Context& ctx, MapState& state) {
  panelClear(ctx, state);
  return MapStep::EventMode;
}

}  // namespace

// Draws the mode once and hands over to `EventWait`, which repeats without redrawing.
// `editSetting` is left alone, so the author comes back from a dialog to the setting being edited
// before.
MapStep eventMode(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  state.editMode = kEventMode;
  state.inspectorMode = kDescribeEvent;
  // Columns 47 to 79 are blanked on rows 0 to 22; row 23 gets one blank fewer and stops at column
  // 78.
  for (int row = 0; row <= 22; ++row) ui::printAt(screen, 47, row, std::string(33, ' '));
  ui::printAt(screen, 47, 23, std::string(32, ' '));
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) cellMarks(ctx, state, x, y);
  }
  screen.setColour(6);
  // This box also covers x 370, the right edge of the switch's strip, so `drawSwitch` has to come
  // later.
  screen.filledBox(370, 0, 639, 431, 0);
  rulersDraw(ctx);
  screen.box(392, 0, 582, 431, 15);
  screen.filledBox(393, 1, 581, 430, 1);
  // Twenty-three flat boxes, two pixels high, part the 24 rows: the first at y 17-18, the last at
  // y 413-414. They and the fill must precede the legend, which they would otherwise paint over.
  for (int r = 0; r <= 22; ++r) screen.box(392, 18 * r + 17, 582, 18 * r + 18, 15);
  ui::drawMenu(screen, legendEntries());
  drawSwitch(ctx, state);
  drawBottom(ctx);
  cursorDraw(ctx, state);
  return MapStep::EventWait;
}

// A new dialog needs a case here besides its legend row, or choosing it yields `Left`. `EventMode`
// has no case either; that step is carried out by `eventMode` itself.
MapStep eventStep(Context& ctx, MapState& state, MapStep step) {
  switch (step) {
    case MapStep::EventReturn: return eventReturn(ctx, state);
    case MapStep::EventWait: return eventWait(ctx, state);
    case MapStep::TrapDialog: return trapDialog(ctx, state);
    case MapStep::SpinnerDialog: return spinnerDialog(ctx, state);
    case MapStep::RockDialog: return rockDialog(ctx, state);
    case MapStep::StairsUp: return stairsUp(ctx, state);
    case MapStep::StairsDown: return stairsDown(ctx, state);
    case MapStep::WarpDialog: return warpDialog(ctx, state);
    case MapStep::ChuteDialog: return chuteDialog(ctx, state);
    case MapStep::GroupWarpDestination: return groupWarpDestination(ctx, state);
    case MapStep::DestinationFloor: return destinationFloor(ctx, state);
    case MapStep::DestinationFloorAfterPrompt: return destinationFloorAfterPrompt(ctx, state);
    case MapStep::ElevatorDialog: return elevatorDialog(ctx, state);
    case MapStep::MonsterKind: return monsterKind(ctx, state);
    case MapStep::MonsterPick: return monsterPick(ctx, state);
    case MapStep::AntiMagicDialog: return antiMagicDialog(ctx, state);
    case MapStep::AlarmDialog: return alarmDialog(ctx, state);
    case MapStep::SwampDialog: return swampDialog(ctx, state);
    case MapStep::AltarDialog: return altarDialog(ctx, state);
    case MapStep::ItemSquareDialog: return itemSquareDialog(ctx, state);
    case MapStep::FountainDialog: return fountainDialog(ctx, state);
    case MapStep::ConditionalWarpDialog: return conditionalWarpDialog(ctx, state);
    case MapStep::MessageDialog: return messageDialog(ctx, state);
    case MapStep::PictureDialog: return pictureDialog(ctx, state);
    default: return MapStep::Left;
  }
}

}  // namespace tarno::editor::map

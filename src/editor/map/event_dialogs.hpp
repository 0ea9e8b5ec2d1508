/// The floor-event mode's dialogs: each gives the cursor's square an event
/// in the setting being edited, writing it as it goes through the floor's
/// fields, and returns the step to go on at (`EventReturn` after clearing
/// the panel, `EventMode` after clearing the screen). The routines several
/// dialogs ask are calls returning their answer.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "data/fields/floor.hpp"
#include "editor/map/map_editor.hpp"
#include "editor/map/map_state.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::map {

// --- the cursor's square in the setting being edited ---
/// Its event layer written whole: `code` + 100 × `p0`.
void placeEvent(Context& ctx, const MapState& state, int code, int p0 = 0);
/// Parameter j: 0 keeps the event code, 1-3 keep their layer's low two digits.
void setParameter(Context& ctx, const MapState& state, int j, int v);
/// Parameters 1 to 3 cleared, their layers' low two digits kept.
void clearExtras(Context& ctx, const MapState& state);
data::floor::EventCode eventCode(const Context& ctx, const MapState& state);

// --- shared pieces of the dialogs ---
/// `n` as a number is printed: a blank for its sign, then its digits.
std::string signedNumber(int n);
/// The key of a floor or coordinate button: "1"-"9", then "A" upward for 10.
std::string_view buttonKey(int n);
/// Where a grid of floor buttons stands: five to a row, 58 pixels apart,
/// each 40 wide; the rows from `top`, `pitch` apart, each `height` high;
/// the number in double-size graphic text `labelDrop` below a row's top,
/// the key `keyDrop` below it.
struct FloorButtonGrid {
  int top, pitch, height, labelDrop, keyDrop;
};
/// Floor `f`'s button (1 upward) in `grid`.
ui::MenuEntry floorButton(const FloorButtonGrid& grid, int f);
/// A button of a grid of twenty, four to a row from (384, 125), 66 and 60
/// pixels apart: `value` in large graphic text at place `place` (0-19), its
/// key beside it.
ui::MenuEntry numberButton(int place, int value);
/// The value 1-35 of a button key ("1"-"9", "A"-"Z" in either case); 0 for
/// any other key.
int buttonValue(const std::string& key);
/// Where a column of buttons stands: button k (0 upward) from (left,
/// top + 36k) to (right, top + 36k + 30), its label at `column` of row
/// firstRow + 2k, its key "1" upward.
struct ButtonColumn {
  int left, top, right, column, firstRow;
};
/// A column of buttons labelled (UTF-8) in order.
std::vector<ui::MenuEntry> buttonColumn(const ButtonColumn& place, std::span<const char* const> labels);

/// Two buttons on the panel, (left, 102)-(right, 132) and (left, 138)-(right,
/// 168), labelled (CP932) at `column` of rows 6 and 8, keys "1" and "2"; a
/// click in the gap between them counts for the first up to y `lastOfFirst`
/// and for the second below it.
std::array<ui::MenuEntry, 2> buttonPair(int left, int right, int column, int lastOfFirst, std::string first,
                                        std::string second);
/// The entry 1-N chosen by its key or a click on its button; anything else
/// waits again.
int chooseEntry(Context& ctx, std::span<const ui::MenuEntry> entries);
/// A line of a question on the panel: CP932 text at (column, row).
struct PanelLine {
  int column, row;
  std::string text;
};
/// Which a panel dialog draws first. The text colour that stays set is the
/// one drawn last: the last label's after the buttons, `colour` after the
/// question.
enum class PanelOrder { QuestionFirst, ButtonsFirst };
/// The head the panel dialogs open with: the panel cleared, then the
/// question's lines in text colour `colour` and its buttons, in `order`.
void showPanelQuestion(Context& ctx, const MapState& state, int colour, std::initializer_list<PanelLine> lines,
                       std::span<const ui::MenuEntry> entries, PanelOrder order = PanelOrder::QuestionFirst);
/// The panel question shown, then the entry 1-N chosen (`chooseEntry`).
int askPanelQuestion(Context& ctx, const MapState& state, int colour, std::initializer_list<PanelLine> lines,
                     std::span<const ui::MenuEntry> entries, PanelOrder order = PanelOrder::QuestionFirst);
/// "現在は" and the name, or "現在は未設定" for an empty one.
std::string currentLine(const std::string& name);

/// The sign-ahead question: `ShowAhead` 0-2. The panel is cleared before
/// and after it; it stores nothing.
int aheadMarkAsk(Context& ctx, const MapState& state);
/// Where the coordinate question puts the square's absolute coordinates
/// (0-19), each as soon as it is given: a north answered stays stored
/// whatever becomes of the east question.
struct SquareStore {
  std::function<void(int)> north, east;
};
/// The coordinate question: the twenty buttons and "北にいくつの所ですか ?",
/// then "東にいくつの所ですか ?" over the same buttons.
void coordAsk(Context& ctx, const SquareStore& store);
/// `title` (CP932) at column 47 of row 1 in text colour `colour`, naming the
/// square the coordinate question then asks for.
void coordAskUnder(Context& ctx, int colour, const std::string& title, const SquareStore& store);
/// The store that puts the north into parameter `northParameter` and the
/// east into `eastParameter` of the cursor's square.
SquareStore parametersStore(Context& ctx, const MapState& state, int northParameter, int eastParameter);

// --- the dialogs, one step each ---
MapStep trapDialog(Context& ctx, MapState& state);
MapStep spinnerDialog(Context& ctx, MapState& state);
MapStep rockDialog(Context& ctx, MapState& state);
MapStep antiMagicDialog(Context& ctx, MapState& state);
MapStep alarmDialog(Context& ctx, MapState& state);
MapStep stairsUp(Context& ctx, MapState& state);
MapStep stairsDown(Context& ctx, MapState& state);
MapStep warpDialog(Context& ctx, MapState& state);
MapStep chuteDialog(Context& ctx, MapState& state);
MapStep groupWarpDestination(Context& ctx, MapState& state);
MapStep destinationFloor(Context& ctx, MapState& state);
MapStep destinationFloorAfterPrompt(Context& ctx, MapState& state);
MapStep elevatorDialog(Context& ctx, MapState& state);
MapStep monsterKind(Context& ctx, MapState& state);
MapStep monsterPick(Context& ctx, MapState& state);
MapStep swampDialog(Context& ctx, MapState& state);
MapStep altarDialog(Context& ctx, MapState& state);
MapStep itemSquareDialog(Context& ctx, MapState& state);
MapStep fountainDialog(Context& ctx, MapState& state);
MapStep conditionalWarpDialog(Context& ctx, MapState& state);
MapStep messageDialog(Context& ctx, MapState& state);
MapStep pictureDialog(Context& ctx, MapState& state);

/// The floors the elevator's first grid offers: 1 to the smallest of the
/// floor count − 1, the floor edited and 29 (none in a scenario of one
/// floor, so the second grid always has a floor).
int elevatorFirstFloors(int floors, int editFloor);

}  // namespace tarno::editor::map

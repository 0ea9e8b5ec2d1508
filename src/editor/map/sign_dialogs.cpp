// The dialogs that end in the sign-ahead question: traps, the rotating
// floor, rock, anti-magic and alarm squares; the question itself; and the
// square writes every dialog shares.

#include <array>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

// Asks which variant of a special square is wanted and whether a sign shows one step ahead, then
// writes the answers to the cursor's square for the setting being edited. The dialogs draw their
// questions and buttons on the panel, wait until chooseEntry gets a valid number, and hand the
// result to placeEvent or setParameter. Traps, the rotating floor and rock keep the sign in
// parameter 0; anti-magic and alarm keep their effect there and the sign in parameter 1.
const std::vector<ui::MenuEntry>& aheadEntries() {
  static constexpr std::array<const char*, 3> kLabels{"1  表示しない", "2  迷宮表示優先時のみ表示", "3  重ね合わせ時も表示する"};
  static const auto entries = buttonColumn({392, 282, 592, 47, 16}, kLabels);
  return entries;
}

const std::vector<ui::MenuEntry>& trapEntries() {
  static constexpr std::array<const char*, 4> kLabels{"1  落とし穴", "2  落盤", "3  毒の池", "4  毒の霧"};
  static const auto entries = buttonColumn({392, 246, 472, 47, 14}, kLabels);
  return entries;
}
// Codes in the order of the trap buttons, so both lists must change together: button 3 reads index
// 2, the poison pool.
constexpr std::array<int, 4> kTrapCodes{floor::kPit, floor::kCaveIn, floor::kPoisonPool, floor::kPoisonMist};

const std::array<ui::MenuEntry, 2>& antiMagicEntries() {
  static const auto entries = buttonPair(392, 568, 47, 134, "1  その地点のみ"_sj, "2  その階にいる間ずっと"_sj);
  return entries;
}
constexpr int kThisSquareOnly = 1;

const std::vector<ui::MenuEntry>& alarmEntries() {
  static constexpr std::array<const char*, 5> kLabels{"1  常に不意打ち", "2  透明以外は不意打ち", "3  浮遊以外は不意打ち",
                                                      "4  透明または浮遊以外は不意打ち", "5  透明および浮遊以外は不意打ち"};
  static const auto entries = buttonColumn({392, 102, 632, 47, 6}, kLabels);
  return entries;
}

/// A kind whose only question is the sign ahead, stored as its parameter.
MapStep signOnly(Context& ctx, MapState& state, int code) {
  // The question is an argument, so it is answered before anything is written to the square.
  placeEvent(ctx, state, code, aheadMarkAsk(ctx, state));
  return MapStep::EventReturn;
}

/// The end of the anti-magic and alarm dialogs: the extras cleared, the
/// grid's frame redrawn, the sign ahead into parameter 1.
MapStep signInFirstExtra(Context& ctx, MapState& state) {
  setParameter(ctx, state, 2, 0);
  setParameter(ctx, state, 3, 0);
  gridDraw(ctx, state);
  setParameter(ctx, state, 1, aheadMarkAsk(ctx, state));
  return MapStep::EventReturn;
}

}  // namespace

void placeEvent(Context& ctx, const MapState& state, int code, int p0) {
  floor::placeEvent(ctx.tables, state.cursorX, state.cursorY, state.editSetting, code, p0);
}

void setParameter(Context& ctx, const MapState& state, int j, int v) {
  floor::setParameter(ctx.tables, state.cursorX, state.cursorY, state.editSetting, j, v);
}

// Starts at 1 because parameter 0 is set together with the event code by placeEvent.
void clearExtras(Context& ctx, const MapState& state) {
  for (int j = 1; j < floor::kParameterCount; ++j) setParameter(ctx, state, j, 0);
}

floor::EventCode eventCode(const Context& ctx, const MapState& state) {
  return floor::eventCode(ctx.tables, state.cursorX, state.cursorY, state.editSetting);
}

// A leading space stands where the minus would be: 7 gives " 7" and -3 gives "-3".
std::string signedNumber(int n) { return n < 0 ? std::to_string(n) : std::string(1, ' ').append(std::to_string(n)); }

// One key per number from 0 to 35, so 10 gives A and 35 gives Z; outside that range the view is
// empty. The characters are static, so the view outlives the call.
std::string_view buttonKey(int n) {
  static constexpr std::string_view kKeys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return n >= 0 && n < static_cast<int>(kKeys.size()) ? kKeys.substr(std::size_t(n), 1) : std::string_view{};
}

// Floors count from 1 and fill rows of five: floor 7 has k = 6, hence column 1 of row 1 and left =
// 421. From floor 10 on the label starts 8 further left, having a second digit, and the key
// becomes a letter, A for 10.
ui::MenuEntry floorButton(const FloorButtonGrid& grid, int f) {
  const int k = f - 1, c = k % 5, r = k / 5;
  const int left = 363 + 58 * c, top = grid.top + grid.pitch * r;
  const bool digit = f <= 9;
  return {left, top, left + 40, top + grid.height, {left, top, left + 40, top + grid.height, buttonKey(f)}, 0, 0,
          signedNumber(f), 13, true,
          ui::GraphicLabel{.x = (digit ? 360 : 352) + 58 * c, .y = top + grid.labelDrop, .magnification = 2,
                           .keyX = (digit ? 346 : 354) + 58 * c, .keyY = top + grid.keyDrop,
                           .keyText = digit ? signedNumber(f) : std::string(buttonKey(f))}};
}

// The place counts from 0 and fills rows of four, while the value alone sets the words and the
// key: place 5 sits in column 1 of row 1, at left 450 and top 185.
ui::MenuEntry numberButton(int place, int value) {
  const int c = place % 4, r = place / 4;
  const int left = 384 + 66 * c, top = 125 + 60 * r;
  const bool digit = value < 10;
  return {left, top, left + 50, top + 55, {left, top, left + 50, top + 55, buttonKey(value)}, 0, 0,
          signedNumber(value), 13, true,
          ui::GraphicLabel{.x = (digit ? 372 : 360) + 66 * c, .y = 137 + 60 * r, .magnification = 3,
                           .keyX = (digit ? 366 : 374) + 66 * c, .keyY = 146 + 60 * r, .downMagnification = 2,
                           .keyText = digit ? signedNumber(value) : std::string(buttonKey(value))}};
}

// Reverses buttonKey for 1 to 35 in either letter case, so "b" gives 11. The key 0, an empty
// string and a longer one all give 0, which callers cannot tell apart.
int buttonValue(const std::string& key) {
  if (key.size() != 1) return 0;
  // toupper is undefined for a negative char, hence the cast to unsigned first.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (k >= '1' && k <= '9') return k - '0';
  if (k >= 'A' && k <= 'Z') return k - 'A' + 10;
  return 0;
}

std::vector<ui::MenuEntry> buttonColumn(const ButtonColumn& place, std::span<const char* const> labels) {
  std::vector<ui::MenuEntry> entries;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    // Buttons are 30 high and 36 apart, two text rows each: with top 246 and first row 14, the
    // third lies at y 318 to 348 on row 18 with key 3.
    const int top = place.top + 36 * static_cast<int>(k);
    entries.push_back({place.left, top, place.right, top + 30, {place.left, top, place.right, top + 30,
                       buttonKey(static_cast<int>(k) + 1)}, place.column, place.firstRow + 2 * static_cast<int>(k),
                       sjis::fromUtf8(labels[k])});
  }
  return entries;
}

// The click areas meet although the boxes do not: with lastOfFirst 134 the first takes y 102 to
// 134 and the second 135 to 168, leaving no dead strip between them.
std::array<ui::MenuEntry, 2> buttonPair(int left, int right, int column, int lastOfFirst, std::string first,
                                        std::string second) {
  return {{
      {left, 102, right, 132, {left, 102, right, lastOfFirst, "1"}, column, 6, std::move(first)},
      {left, 138, right, 168, {left, lastOfFirst + 1, right, 168, "2"}, column, 8, std::move(second)},
  }};
}

// Returns a position counted from 1 and within the menu, so callers may index with entry - 1. An
// empty menu would loop forever.
int chooseEntry(Context& ctx, std::span<const ui::MenuEntry> entries) {
  for (;;) {
    const int entry = ui::keyValue(ui::waitForEntry(ctx, entries));
    if (entry >= 1 && entry <= static_cast<int>(entries.size())) return entry;
  }
}

void showPanelQuestion(Context& ctx, const MapState& state, int colour, std::initializer_list<PanelLine> lines,
                       std::span<const ui::MenuEntry> entries, PanelOrder order) {
  platform::Screen& screen = ctx.io.screen();
  panelClear(ctx, state);
  if (order == PanelOrder::ButtonsFirst) ui::drawMenu(screen, entries);
  screen.setColour(colour);
  for (const PanelLine& line : lines) ui::printAt(screen, line.column, line.row, line.text);
  if (order == PanelOrder::QuestionFirst) ui::drawMenu(screen, entries);
}

int askPanelQuestion(Context& ctx, const MapState& state, int colour, std::initializer_list<PanelLine> lines,
                     std::span<const ui::MenuEntry> entries, PanelOrder order) {
  showPanelQuestion(ctx, state, colour, lines, entries, order);
  return chooseEntry(ctx, entries);
}

std::string currentLine(const std::string& name) { return name.empty() ? "現在は未設定"_sj : "現在は"_sj + name; }

int aheadMarkAsk(Context& ctx, const MapState& state) {
  const int entry = askPanelQuestion(
      ctx, state, 7, {{47, 11, "迷宮内で一歩先の床または天井に"_sj}, {47, 12, "トラップ等の存在を表示しますか ?"_sj}},
      aheadEntries(), PanelOrder::ButtonsFirst);
  panelClear(ctx, state);
  return entry - 1;
}

MapStep trapDialog(Context& ctx, MapState& state) {
  const int entry =
      askPanelQuestion(ctx, state, 7, {{45, 11, "トラップはどれにしますか ?"_sj}}, trapEntries(), PanelOrder::ButtonsFirst);
  const int code = kTrapCodes[std::size_t(entry - 1)];
  return signOnly(ctx, state, code);
}

MapStep spinnerDialog(Context& ctx, MapState& state) { return signOnly(ctx, state, floor::kRotatingFloor); }

MapStep rockDialog(Context& ctx, MapState& state) { return signOnly(ctx, state, floor::kRock); }

MapStep antiMagicDialog(Context& ctx, MapState& state) {
  const int entry = askPanelQuestion(ctx, state, 6, {{47, 3, "効果はどちらにしますか ?"_sj}}, antiMagicEntries());
  // Button 1 stores 1 and button 2 stores 0, so parameter 0 is not entry - 1 as it is for alarms.
  placeEvent(ctx, state, floor::kAntiMagic, entry == 1 ? kThisSquareOnly : 0);
  return signInFirstExtra(ctx, state);
}

MapStep alarmDialog(Context& ctx, MapState& state) {
  const int entry = askPanelQuestion(
      ctx, state, 6, {{47, 2, "効果はどれにしますか ?"_sj}, {49, 4, "戦闘時にモンスターの攻撃は"_sj}}, alarmEntries());
  placeEvent(ctx, state, floor::kAlarm, entry - 1);
  return signInFirstExtra(ctx, state);
}

}  // namespace tarno::editor::map

// Messages and questions: a floor text or a message file shown to the
// facings chosen, always or while an item is carried; a question with its
// answer and the squares a right and a wrong answer lead to. The floor's
// ten texts are typed here.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/pickers.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

enum class Kind { Message, Question };

constexpr int kFileEntry = data::kFloorTextCount + 1;  ///< "B", a message only
constexpr int kLowestFile = 1, kHighestFile = 300;
constexpr int kDisplayedWithItem = 2;

/// Message (1) or question (2).
Kind chooseKind(Context& ctx, const MapState& state) {
  static const auto entries = buttonPair(392, 552, 47, 134, "1  メッセージ "_sj, "2  問答"_sj);
  const int entry = askPanelQuestion(ctx, state, 6, {{47, 3, "どちらにしますか ?"_sj}}, entries, PanelOrder::ButtonsFirst);
  return entry == 1 ? Kind::Message : Kind::Question;
}

/// Text entry n (1-10) of the list, "B" the message file: their buttons
/// take clicks from x 392 to 632, the file's drawn to 636.
ui::MenuEntry textEntry(const data::Tables& t, int n) {
  const int top = 36 * n - 8;
  const std::string label = n == kFileEntry ? "B  外部ファイル使用"_sj
                                            : std::string(buttonKey(n)) + "  " +
                                                  floor::textShown(t.FloorTextStrings(n - 1));
  return {392, top, n == kFileEntry ? 636 : 632, top + 30, {392, top, 632, top + 30, buttonKey(n)}, 47, 2 * n, label};
}

/// The entry chosen from the ten texts and, for a message, the file.
int chooseText(Context& ctx, const MapState& state, Kind kind, const char* question) {
  platform::Screen& screen = ctx.io.screen();
  panelClear(ctx, state);
  screen.setColour(7);
  ui::printAt(screen, 47, 0, sjis::fromUtf8(question));
  const int last = kind == Kind::Message ? kFileEntry : data::kFloorTextCount;
  std::vector<ui::MenuEntry> entries;
  for (int n = 1; n <= last; ++n) entries.push_back(textEntry(ctx.tables, n));
  ui::drawMenu(screen, entries);
  for (;;) {
    const int n = buttonValue(ui::waitForEntry(ctx, entries));
    if (n >= 1 && n <= last) return n;  // "A" and "B" name the tenth and eleventh
  }
}

/// The text of entry n (1-10) typed: Return alone keeps a text that is not
/// empty; any other line becomes the text.
void typeText(Context& ctx, const MapState& state, int n, int questionColumn, const char* question) {
  platform::Screen& screen = ctx.io.screen();
  std::string& text = ctx.tables.FloorTextStrings(n - 1);
  panelClear(ctx, state);
  screen.setColour(7);
  ui::printAt(screen, questionColumn, 17, sjis::fromUtf8(question));
  ui::printAt(screen, 47, 23, floor::textShown(text));
  screen.setColour(6);
  ui::printAt(screen, 51, 19, "２８字（全角１４字）以内"_sj);
  const bool empty = floor::textEmpty(text);
  if (!empty) ui::printAt(screen, 49, 20, "変更しない時は Hit Return Key"_sj);
  screen.locate(47, 22);
  const std::string line = ctx.io.lineInput("");
  if (line.empty() && !empty) return;
  text = floor::typedText(line);
}

/// The floor text entry n (1-10) names.
int textOfEntry(int n) { return n - 1; }

/// The message file's number, 1-300, asked until one is typed in range.
int askFile(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    panelClear(ctx, state);
    screen.setColour(6);
    ui::printAt(screen, 53, 16, "Input 1 - 300");
    ui::printAt(screen, 47, 13, "何番のファイルを表示しますか ?"_sj);
    const double file = typedWholeAt(ctx, 59, 14);
    if (file >= kLowestFile && file <= kHighestFile) return static_cast<int>(file);
  }
}

/// The facings, then always or while an item is carried.
MapStep messageShown(Context& ctx, MapState& state) {
  panelClear(ctx, state);
  setParameter(ctx, state, 1, facingPick(ctx) - 1);
  setParameter(ctx, state, 3, 0);
  if (askDisplayCondition(ctx, state) != kDisplayedWithItem) {
    setParameter(ctx, state, 2, 0);
    return MapStep::EventReturn;
  }
  const int code = eventCode(ctx, state) == floor::kMessageFile ? floor::kMessageFileWithItem : floor::kMessageWithItem;
  floor::setEventCode(ctx.tables, state.cursorX, state.cursorY, state.editSetting, code);
  setParameter(ctx, state, 2, askConditionItem(ctx, state));
  ctx.io.screen().clear();
  gridDraw(ctx, state);
  return MapStep::EventReturn;
}

/// The answer's text, then the squares a right and a wrong answer lead to.
MapStep questionAnswer(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int x = state.cursorX, y = state.cursorY, s = state.editSetting;
  const int answer = chooseText(ctx, state, Kind::Question, "質問の答は何番の文章にしますか ?");
  setParameter(ctx, state, 1, 0);
  floor::setRiddleAnswerText(t, x, y, s, textOfEntry(answer));
  typeText(ctx, state, answer, 51, "文章の内容は何ですか ?");
  panelClear(ctx, state);
  screen.setColour(6);
  ui::printAt(screen, 47, 5, "この階の中でしか設定できません"_sj);
  coordAskUnder(ctx, 6, "答が正解のときのワープ先"_sj,
                {[&](int north) { floor::setRiddleRightY(t, x, y, s, north); },
                 [&](int east) { floor::setRiddleRightX(t, x, y, s, east); }});
  coordAskUnder(ctx, 6, "答が違ったときのワープ先"_sj, parametersStore(ctx, state, 3, 2));
  screen.filledBox(372, 125, 639, 431, 0);
  return MapStep::EventReturn;
}

}  // namespace

MapStep messageDialog(Context& ctx, MapState& state) {
  const Kind kind = chooseKind(ctx, state);
  placeEvent(ctx, state, kind == Kind::Message ? floor::kMessage : floor::kRiddle);
  const int n = chooseText(ctx, state, kind, "どのメッセージを表示しますか ?");
  if (n == kFileEntry) {
    placeEvent(ctx, state, floor::kMessageFile, askFile(ctx, state));
    return messageShown(ctx, state);
  }
  typeText(ctx, state, n, 49, "メッセージの内容は何ですか ?");
  data::Tables& t = ctx.tables;
  if (kind == Kind::Message) {
    placeEvent(ctx, state, floor::kMessage);
    floor::setMessageText(t, state.cursorX, state.cursorY, state.editSetting, textOfEntry(n));
    return messageShown(ctx, state);
  }
  placeEvent(ctx, state, floor::kRiddle);
  floor::setRiddleQuestionText(t, state.cursorX, state.cursorY, state.editSetting, textOfEntry(n));
  return questionAnswer(ctx, state);
}

}  // namespace tarno::editor::map

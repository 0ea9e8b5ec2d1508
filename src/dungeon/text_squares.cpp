// The search square, the text squares and the riddle: the question before a
// hidden monster's fight, the floor texts shown once per step, the message
// files, and the riddle's typed answer that sends the party to one of two
// squares.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "dungeon/text_squares.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pe = data::party::element;
namespace fl = data::floor;

constexpr int kRiddlePauseMs = 1500;

void showFloorText(Walk& w, int text) {
  platform::Screen& screen = w.ctx.io.screen();
  const std::string shown = fl::floorTextShown(w.t(), text);
  screen.setColour(6);
  ui::printAt(screen, floorTextColumn(shown), 9, shown);
}

/// The typed answer judged; the party moved on the floor to the square of
/// the verdict, unless that square lies off the floor.
DungeonStep askRiddle(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const int x = w.state.partyX;
  const int y = w.state.partyY;
  const int s = w.state.activeSetting;
  clearMessageBox(screen);
  drawMessageBox(screen);
  ui::printAt(screen, 32, 9, "答は何ですか ?"_sj);
  screen.locate(26, 11);
  const std::string typed = w.ctx.io.lineInput("");
  clearMessageBox(screen);
  drawMessageBox(screen);
  const bool right = riddleAnswered(fl::floorTextShown(t, fl::riddleAnswerText(t, x, y, s)), typed);
  ui::printAt(screen, 36, 10, right ? "正解です"_sj : "違います"_sj);
  const int toX = right ? fl::riddleRightX(t, x, y, s) : squareParameter(w, 2);
  const int toY = right ? fl::riddleRightY(t, x, y, s) : squareParameter(w, 3);
  if (toX >= 0 && toX < data::kFloorSide && toY >= 0 && toY < data::kFloorSide) {
    t.PartyState(pe::kPreviousPosition) = t.PartyState(pe::kPosition).value();
    t.PartyState(pe::kPosition) = toX * 100 + toY;
  }
  w.ctx.io.sleep(kRiddlePauseMs);
  clearMessageBox(screen);
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Input;
}

}  // namespace

bool facingRefused(Walk& w) {
  return !facingAccepted(squareParameter(w, 1), data::party::facing(w.t()));
}

DungeonStep searchSquare(Walk& w) {
  platform::Screen& screen = w.ctx.io.screen();
  const bool yes = askToSearch(w);
  clearMessageBox(screen);
  if (Detour d = redraw(w)) return *d;
  return yes ? DungeonStep::Forced : DungeonStep::Input;
}

DungeonStep textSquare(Walk& w) {
  const int event = w.state.squareEvent;
  if (oneTimeMark(w) == 1) return DungeonStep::EncounterTest;
  const bool withItem = event == fl::kMessageWithItem || event == fl::kMessageFileWithItem;
  if (withItem && !partyCarries(w.t(), squareParameter(w, 2))) return DungeonStep::Input;
  if (event != fl::kRiddle && facingRefused(w)) return DungeonStep::EncounterTest;
  oneTimeMark(w) = 1;
  if (event == fl::kMessageFile || event == fl::kMessageFileWithItem) return DungeonStep::MessageFile;
  drawMessageBox(w.ctx.io.screen());
  const int text = event == fl::kRiddle ? fl::riddleQuestionText(w.t(), w.state.partyX, w.state.partyY, w.state.activeSetting)
                                        : fl::messageText(w.t(), w.state.partyX, w.state.partyY, w.state.activeSetting);
  showFloorText(w, text);
  dungeonWait(w);
  if (event == fl::kRiddle) return askRiddle(w);
  clearMessageBox(w.ctx.io.screen());
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon

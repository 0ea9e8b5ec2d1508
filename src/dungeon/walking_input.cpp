// The walking input: the second setting's pass, the early camp key, the
// straight-on walk, then one key or click turned into a move, a turn, the
// camp, the character screen, the map, or in test play the display switch
// and the direct move.

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "dungeon/walk_clicks.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/music.hpp"
#include "ui/waits.hpp"
#include "views/corridor_view.hpp"
#include "views/map_screen.hpp"
#include "views/map_shown_once.hpp"
#include "views/view3d.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;


// Keys are compared whole and by case, so both cases of a letter have to be listed.
bool oneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::ranges::find(keys, key) != keys.end();
}

// The arrow keys are one-byte strings made from their key codes, so they can stand in the same
// lists as the printable keys.
const std::string kUp(1, static_cast<char>(platform::keycode::kUp));
const std::string kDown(1, static_cast<char>(platform::keycode::kDown));
const std::string kLeft(1, static_cast<char>(platform::keycode::kLeft));
const std::string kRight(1, static_cast<char>(platform::keycode::kRight));

// A subset of the camp keys in dispatchKey: x, c, d and = open the camp from the normal key wait
// but are not looked for here.
bool earlyCampKey(std::string_view key) { return oneOf(key, {"1", "0", "z", "Z"}); }

bool testPlay(const data::Tables& t) { return pb::test_play::inTestPlay(t.ParameterBlock(pb::kTestPlayState)); }

/// A move's caption in the middle of the view, then its pause.
void caption(Walk& w, int x, const char* text, int pauseMs, bool everyDisplay = false) {
  data::Tables& t = w.t();
  if (t.ParameterBlock(pb::kViewMode) != 0) return;
  // The 2D test display gets neither text nor pause unless the caller asks for every display, as
  // the start of the straight walk does.
  if (!everyDisplay && t.ParameterBlock(pb::kTestPlayState) == pb::test_play::k2d) return;
  w.ctx.io.screen().graphicText(x, 206, text, 13);
  w.ctx.io.sleep(pauseMs);
}

/// Takes the party into the camp and back; the caller's screen is cleared.
Detour toCamp(Walk& w) {
  data::Tables& t = w.t();
  // Marks an arrival as due, so the party's square counts as newly entered after the camp.
  w.state.stepArrived = 1;
  ui::closePlaceMusic(w.ctx);
  // Flying and invisibility below 3 end on entering the camp: a 2 becomes 0, while a 3 stays.
  if (t.PartyState(pe::kFlying) < 3) t.PartyState(pe::kFlying) = 0;
  if (t.PartyState(pe::kInvisible) < 3) t.PartyState(pe::kInvisible) = 0;
  if (t.ParameterBlock(pb::kViewMode) == 1) t.ParameterBlock(pb::kViewMode) = 0;
  if (Detour d = camp(w)) return d;
  w.ctx.io.screen().clear();
  return std::nullopt;
}

DungeonStep turn(Walk& w, int k, int captionX, const char* text) {
  data::Tables& t = w.t();
  // k counts quarter turns to the right. A left turn is 3 rather than -1, which keeps the
  // remainder from going negative: facing 0 turned left gives 3.
  data::party::setFacing(t, (data::party::facing(t) + k) % 4);
  stepUpkeep(w);
  caption(w, captionX, text, 100);
  // Back to the first setting, so that the pass after the flush reads the square afresh for the
  // new facing.
  w.state.activeSetting = 0;
  return DungeonStep::Flush;
}

/// The screen after the display switch and the direct move.
DungeonStep redrawDisplay(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  if (t.ParameterBlock(pb::kTestPlayState) == pb::test_play::k2d) {
    views::drawMapScreen(screen, t, views::mapCallOf(t));
    views::drawCorridorView(screen, t);
  } else {
    views::draw3dView(screen, t);
    screen.box(5, 17, 635, 413, 15);
    drawPanel(w);
  }
  return DungeonStep::Input;
}

DungeonStep directMove(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  for (int row = 18; row <= 23; ++row) ui::printAt(screen, 50, row, std::string(28, ' '));
  const ui::MenuEntry& button = directMoveButton();
  screen.filledBox(button.left, button.top, button.right, button.bottom, 0);
  ui::printAt(screen, 50, 20, "マップ上の行きたい所を"_sj);
  ui::printAt(screen, 50, 21, "左クリックしてください"_sj);
  int x = 0;
  int y = 0;
  // Clicks outside the map area are dropped and the wait goes on; these bounds keep the column and
  // row worked out below within 0 to 19.
  do {
    const ui::Click c = ui::waitForClick(w.ctx);
    x = c.x;
    y = c.y;
  } while (x < 19 || x > 338 || y < 37 || y > 395);
  const int oldX = data::party::x(t);
  const int oldY = data::party::y(t);
  // Blacks out the party's old mark, so the old square must be read before the position is
  // overwritten. Squares are 16 wide and 18 high with y growing upwards: (3, 5) clears from (72,
  // 294) to (78, 300).
  screen.filledBox(24 + 16 * oldX, 6 + 18 * (21 - oldY), 30 + 16 * oldX, 12 + 18 * (21 - oldY), 0);
  // The position is packed as x × 100 + y. A click at (75, 300) gives column 56 / 16 = 3 and row
  // 19 - 264 / 18 = 5, stored as 305.
  t.PartyState(pe::kPosition) = (x - 19) / 16 * 100 + 19 - (y - 36) / 18;
  return redrawDisplay(w);
}

DungeonStep showMap(Walk& w) {
  data::Tables& t = w.t();
  // The map key flag is set just for the duration of the map call.
  t.ParameterBlock(pb::kMapKey) = 1;
  views::showMapOnce(w.ctx);
  t.ParameterBlock(pb::kMapKey) = 0;
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Panel;
}

DungeonStep dispatchKey(Walk& w, const std::string& key) {
  data::Tables& t = w.t();
  WalkState& s = w.state;
  // Cleared for every key; the forward step, the straight walk and the door set it again, while
  // turns and the camp leave it 0.
  t.ParameterBlock(pb::kMoveFlag) = 0;
  if (oneOf(key, {"8", "f", "F", kUp})) {
    t.ParameterBlock(pb::kMoveFlag) = 1;
    s.stepArrived = 1;
    caption(w, 297, "  Go  ", 60);
    return DungeonStep::Forward;
  }
  if (oneOf(key, {"6", "r", "R", kRight})) return turn(w, 1, 293, " Right ");
  if (oneOf(key, {"4", "l", "L", kLeft})) return turn(w, 3, 297, " Left ");
  if (oneOf(key, {"2", "a", "A", "b", "B", kDown})) return turn(w, 2, 297, "Around");
  if (oneOf(key, {"7", "g", "G", "t", "T", "/"})) {
    caption(w, 297, "  Go  ", 50, true);
    t.ParameterBlock(pb::kMoveFlag) = 1;
    s.stepArrived = 1;
    // From here walkingInput repeats the forward key by itself as long as this is 1. The starting
    // square is kept packed, (7, 12) as 712.
    s.straightOn = 1;
    s.straightFrom = data::party::x(t) * 100 + data::party::y(t);
    return DungeonStep::Forward;
  }
  if (oneOf(key, {"5", "9", "k", "K", "o", "O", "p", "P", "q", "Q", "*"})) {
    t.ParameterBlock(pb::kMoveFlag) = 1;
    s.stepArrived = 1;
    return DungeonStep::Door;
  }
  if (oneOf(key, {"1", "0", "z", "Z", "x", "X", "c", "C", "d", "D", "="})) {
    if (Detour d = toCamp(w)) return *d;
    s.activeSetting = 0;
    return DungeonStep::Panel;
  }
  if (oneOf(key, {"s", "S"})) {
    s.stepArrived = 1;
    w.handovers.characterScreen(w.ctx, {character::ScreenMode::SheetsOnly, 0});
    w.ctx.io.screen().clear();
    s.activeSetting = 0;
    return DungeonStep::Panel;
  }
  if (oneOf(key, {"3", "v", "V", "m", "M"})) {
    // In test play the map keys flip between the displays, whether or not the scenario offers the
    // map. Otherwise a map that is not offered, or a view mode other than 0, leaves the key
    // without effect.
    if (testPlay(t)) {
      t.ParameterBlock(pb::kTestPlayState) = pb::test_play::flipView(t.ParameterBlock(pb::kTestPlayState));
      return redrawDisplay(w);
    }
    if (mapOffered(t) && t.ParameterBlock(pb::kViewMode) == 0) return showMap(w);
  }
  return DungeonStep::Input;
}

}  // namespace

bool mapOffered(const data::Tables& t) { return data::items::mapDisplayLevel(t) > 1; }

DungeonStep walkingInput(Walk& w) {
  data::Tables& t = w.t();
  WalkState& s = w.state;
  // With a scenario format above 1 the square's second setting gets its own pass before any key is
  // read. That pass comes back here with activeSetting at 1 and so gets past this test; whoever
  // sets it to 0 makes both settings run again.
  if (t.ParameterBlock(pb::kScenarioFormat) > 1 && s.activeSetting == 0) {
    s.activeSetting = 1;
    return DungeonStep::Pass;
  }
  s.pictureShown = 0;
  // Checked before the straight walk goes on, so a waiting camp key can interrupt it.
  if (earlyCampKey(w.ctx.io.pendingKey())) {
    s.straightOn = 0;
    if (Detour d = toCamp(w)) return *d;
    return DungeonStep::Panel;
  }
  if (s.straightOn == 1) return dispatchKey(w, "8");
  if (t.ParameterBlock(pb::kTestPlayState) == pb::test_play::k2d) {
    ui::drawMenu(w.ctx.io.screen(), std::span(&directMoveButton(), 1));
  }
  // Repeats just for clicks that mean nothing; every other input returns a step.
  for (;;) {
    const ui::Input input = ui::waitForInput(w.ctx);
    if (!input.clicked) return dispatchKey(w, input.key);
    // The click's place is read from the parameter block, not from the returned input.
    const WalkClick click = walkClick(num::whole(t.ParameterBlock(pb::kClickX)), num::whole(t.ParameterBlock(pb::kClickY)),
                                      num::whole(t.ParameterBlock(pb::kTestPlayState)), mapOffered(t));
    switch (click.kind) {
      case WalkClick::Kind::Key: return dispatchKey(w, click.key);
      case WalkClick::Kind::DirectMove: return directMove(w);
      case WalkClick::Kind::DisplaySwitch:
        t.ParameterBlock(pb::kTestPlayState) = pb::test_play::flipView(t.ParameterBlock(pb::kTestPlayState));
        return redrawDisplay(w);
      case WalkClick::Kind::Nothing: break;
    }
  }
}

}  // namespace tarno::dungeon

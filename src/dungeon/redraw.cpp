// The walk screen rebuilt from the tables: the frame, the view (3D, the map
// with the corridor view, or the darkness of a dark square), the party panel
// and the health bars; and the message box the square events write into.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/member_line.hpp"
#include "party/panel.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "views/corridor_view.hpp"
#include "views/map_screen.hpp"
#include "views/view3d.hpp"
#include "views/view_slots.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace field = data::adventurers::field;
namespace cond = data::adventurers::condition;
namespace fl = data::floor;

bool anybodyCanAct(const data::Tables& t) {
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    if (data::adventurers::keepsTheWalkGoing(t, party::memberRow(t, slot))) return true;
  }
  return false;
}

/// Either setting of the party's square is darkness; its event layer is
/// read whole, as darkness carries no parameter.
bool darkSquare(const data::Tables& t) {
  const int x = data::party::x(t);
  const int y = data::party::y(t);
  constexpr int kDarkness = fl::kDarkness;
  return t.FloorMap(x, y, fl::eventLayer(fl::kSecondSetting)) == kDarkness ||
         t.FloorMap(x, y, fl::eventLayer(fl::kFirstSetting)) == kDarkness;
}

/// A light of a nature that is seen in darkness.
bool lightPiercesDarkness(const data::Tables& t) {
  const double timed = t.PartyState(pe::kTimedLight);
  if (timed > 39999 || num::intFloor(timed / 10000) == 2) return true;
  const data::party::LightNature bound = data::party::lightNature(t);
  return bound == data::party::LightNature::kSeenInDarkness ||
         bound == data::party::LightNature::kSeenAndShowsHiddenDoors;
}

void drawMapView(Walk& w) {
  platform::Screen& screen = w.ctx.io.screen();
  views::drawMapScreen(screen, w.t(), views::mapCallOf(w.t()));
  views::drawCorridorView(screen, w.t());
}

/// The bar beside each member's panel line: "Ｘ" for the dead, a full bar
/// in colour 11 for a fit member at full HP, else the HP's share of 20
/// pixels in the condition's colour. A maximum of 0 draws as 0 HP.
void drawHealthBars(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    const int y1 = 18 * slot + 269;
    const int y2 = 18 * slot + 286;
    screen.filledBox(65, y1, 85, y2, 0);
    const double condition = t.CharacterTable(row, field::kCondition);
    const double hp = t.CharacterTable(row, field::kHitPoints);
    const double maxHp = t.CharacterTable(row, field::kMaxHitPoints);
    if (condition > data::adventurers::condition::kMarkedDead) {
      screen.graphicText(67, y1, "Ｘ"_sj, 3);
      continue;
    }
    if (hp == maxHp && condition == cond::kFit) {
      screen.filledBox(65, y1, 85, y2, 11);
      continue;
    }
    const int right = maxHp == 0 ? 66 : num::intFloor(hp * 20 / maxHp) + 66;
    screen.filledBox(65, y1, right, y2, party::healthBarColour(condition));
  }
}

}  // namespace

void drawDarkness(platform::Screen& screen) {
  for (int i = 0; i < 5; ++i) screen.box(7 + 50 * i, 22 + 40 * i, 633 - 50 * i, 408 - 40 * i, 1);
}

void drawPanel(Walk& w) {
  w.t().ParameterBlock(data::pb::kPanelRow) = 15;
  party::drawPartyPanel(w.ctx.io.screen(), w.t());
}

Detour redraw(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const int testPlay = num::whole(t.ParameterBlock(pb::kTestPlayState));
  const int displayMode = num::whole(t.ParameterBlock(pb::kScreenDisplayMode));
  const bool lastingMap = t.FloorSettings(fl::settings::kLocationLimit) == 0 && t.ParameterBlock(pb::kViewMode) > 0;
  if (testPlay != pb::test_play::k2d) {
    screen.clear();
    screen.box(5, 17, 635, 413, 15);
  }
  if (!anybodyCanAct(t)) return DungeonStep::PartyFallen;
  if (testPlay == pb::test_play::kNone && darkSquare(t) && !lightPiercesDarkness(t)) {
    t.PartyState(pe::kLight) = 0;
    t.PartyState(pe::kTimedLight) = 0;
    ui::printAt(screen, 20, 0, "    ");
    if (lastingMap) {
      drawMapView(w);
    } else {
      drawDarkness(screen);
      views::askSlot(t, 0);
    }
  } else if (lastingMap || testPlay == pb::test_play::k2d) {
    drawMapView(w);
  } else {
    views::draw3dView(screen, t);
    if (testPlay == pb::test_play::k3d && darkSquare(t)) drawDarkness(screen);
  }
  if (displayMode == 2) return std::nullopt;
  if (displayMode == 1 || testPlay < pb::test_play::k2d) drawPanel(w);
  if (testPlay == pb::test_play::k2d || displayMode == 0) return std::nullopt;
  drawHealthBars(w);
  return std::nullopt;
}

void drawMessageBox(platform::Screen& screen) {
  screen.box(200, 135, 440, 242, 13);
  screen.filledBox(201, 136, 439, 241, 0);
}

void drawPanelAndMessageBox(Walk& w) {
  drawPanel(w);
  drawMessageBox(w.ctx.io.screen());
}

void dungeonWait(Walk& w) {
  data::Tables& t = w.t();
  t.ParameterBlock(pb::kClickFlag) = 0;
  w.ctx.io.screen().setColour(6);
  w.ctx.io.clickEvent(true);
  if (!ui::waitKey(w.ctx, 12, w.state.promptBlink).empty()) w.ctx.io.clickEvent(false);
}

}  // namespace tarno::dungeon

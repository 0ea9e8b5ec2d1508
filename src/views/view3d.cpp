/*
 * Draws the corridor view from the nearest slots outward and finishes with the status line. One
 * Pass carries the screen, the tables, the dark vision and the hidden-door flag through the
 * stages, and drawPlain handles the slots that need only ready-made figures. Drawing is not
 * read-only: effects of casters unable to act are ended first, and the rest of the view works with
 * what remains.
 */
#include "views/view3d.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "views/status_line.hpp"
#include "views/unfit_casters.hpp"
#include "views/view3d_parts.hpp"

namespace tarno::views {
namespace fl = data::floor;
namespace dg = data::digits;
namespace pe = data::party::element;
using view3d::Pass;

namespace view3d {

int Pass::value(int slot) const { return num::whole(t.ViewSlots(slot)); }
// A slot's dark mark is kept in the same table, kMarkOffset entries further on.
bool Pass::dark(int slot) const { return num::whole(t.ViewSlots(slot + kMarkOffset)) == kDarkMark; }
bool Pass::showsDoor(int slot) const {
  const int v = value(slot);
  // A hidden door that the light does not reveal is no door here, so drawPlain leaves it as the
  // bare closed figure.
  return v == kDoorSeen || (v == kHiddenDoorSeen && seeHidden);
}

void Pass::drawPlain(int slot, bool inSight, int markSlot) {
  // Asked even for a slot out of sight, since the return comes after it.
  askSlot(t, slot);
  if (!inSight) return;
  const PlainFigures& f = plainFigures(slot);
  if (open(slot)) {
    // The mark may come from a different slot than the one drawn, which is why the caller names it
    // separately.
    if (dark(markSlot)) draw(screen, f.dark);
    return;
  }
  // The closed figure goes first so that the door lies on top of it.
  draw(screen, f.closed);
  if (showsDoor(slot)) draw(screen, f.door);
}

}  // namespace view3d

namespace {

constexpr int kScreenDisplayStatusFirst = 1;
constexpr int kScreenDisplayPictureFirst = 2;

int element(const data::Tables& t, int e) { return num::whole(t.PartyState(e)); }

/// A light of nature 3 or 4 in either element shows hidden doors as doors.
bool seesHidden(const data::Tables& t) {
  // A timed light of 30000 or more is enough by itself; otherwise digit 1 of the other light must
  // be 3 or higher.
  return element(t, pe::kTimedLight) > 29999 || dg::digit(element(t, pe::kLight), 1) > 2;
}

/// Whether an event value or a layer holding a marker level in its hundreds
/// announces the event in this screen display mode.
bool shown(int v, int screenDisplay) { return v > 99 && (screenDisplay == kScreenDisplayPictureFirst || v > 199); }

bool isFloorMarked(int code) {
  return code == fl::kPoisonPool || code == fl::kDownStairs || code == fl::kRotatingFloor || code == fl::kPit ||
         code == fl::kRock;
}
bool isCeilingMarked(int code) { return code == fl::kPoisonMist || code == fl::kCaveIn || code == fl::kUpStairs; }
// These events are tested with the value of their parameter 1 layer; the floor and ceiling groups
// use the event layer itself.
bool hasLevelBeside(int code) { return code == fl::kAlarm || code == fl::kSwamp || code == fl::kAntiMagic; }

void drawMarker(platform::Screen& screen, int y) { screen.graphicText(315, y, "?", 13, 2, 2); }

/// The "?" markers of events announced on the square ahead.
void drawMarkersAhead(platform::Screen& screen, const data::Tables& t) {
  const int screenDisplay = num::whole(t.ParameterBlock(data::pb::kScreenDisplayMode));
  if (screenDisplay == kScreenDisplayStatusFirst) return;
  const int f = data::party::facing(t) % 4;
  // Facing 0 moves to y + 1, 1 to x + 1, 2 to y - 1 and 3 to x - 1.
  constexpr int kDx[4]{0, 1, 0, -1}, kDy[4]{1, 0, -1, 0};
  // Adding the side length before the remainder avoids a negative index: from x = 0 facing 3, the
  // square ahead is the last column, not -1.
  const int x = (data::party::x(t) + kDx[f] + data::kFloorSide) % data::kFloorSide;
  const int y = (data::party::y(t) + kDy[f] + data::kFloorSide) % data::kFloorSide;
  // Each setting's event layer, and the layer of its parameter 1 for the
  // events that keep their show-ahead option there.
  const int e0 = num::whole(t.FloorMap(x, y, fl::eventLayer(fl::kFirstSetting)));
  const int e4 = num::whole(t.FloorMap(x, y, fl::eventLayer(fl::kSecondSetting)));
  const int p1 = num::whole(t.FloorMap(x, y, fl::parameterLayer(fl::kFirstSetting, 1)));
  const int p5 = num::whole(t.FloorMap(x, y, fl::parameterLayer(fl::kSecondSetting, 1)));
  const int c0 = dg::pair(e0, 0), c4 = dg::pair(e4, 0);
  constexpr int kFloorMarkerY = 310, kCeilingMarkerY = 95;
  // Both settings draw at the same spot, so two floor events on one square still look like a
  // single marker.
  if (isFloorMarked(c0) && shown(e0, screenDisplay)) drawMarker(screen, kFloorMarkerY);
  if (isFloorMarked(c4) && shown(e4, screenDisplay)) drawMarker(screen, kFloorMarkerY);
  if (isCeilingMarked(c0) && shown(e0, screenDisplay)) drawMarker(screen, kCeilingMarkerY);
  if (isCeilingMarked(c4) && shown(e4, screenDisplay)) drawMarker(screen, kCeilingMarkerY);
  if ((hasLevelBeside(c4) && shown(p5, screenDisplay)) || (hasLevelBeside(c0) && shown(p1, screenDisplay)))
    drawMarker(screen, kFloorMarkerY);
}

}  // namespace

void draw3dView(platform::Screen& screen, data::Tables& t) {
  Pass pass{screen, t};
  // Must run before seesHidden: it may set both light elements to 0, and a light that has just
  // ended must not reveal hidden doors in this drawing.
  pass.darkVision = darkVisionEndingUnfitCasters(t, TimedLight::kEndsToo);
  pass.seeHidden = seesHidden(t);

  pass.drawPlain(3, true, 3);
  pass.drawPlain(4, true, 4);
  pass.drawPlain(0, true, 0);
  // Depends on slot 0 having been asked by the drawPlain call above. A closed or dark square ahead
  // announces nothing.
  if (pass.open(0) && !pass.dark(0)) drawMarkersAhead(screen, t);

  view3d::drawFirstRow(pass);
  view3d::drawFarRows(pass);

  // drawStatusLine prints in the current colour, so it is set here after the view's own drawing.
  screen.setColour(6);
  drawStatusLine(screen, t);
}

}  // namespace tarno::views

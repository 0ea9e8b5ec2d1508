/*
 * Clears the panel, then either fills it with the darkness colour, when the viewer stands in an
 * unlit dark zone, or draws the view slots from the nearest outwards. How far it gets depends on
 * dark vision, the two lights and whether the slots straight ahead are blocked. The slots' values
 * live in the shared tables, so each step relies on slots asked for earlier in the same call.
 */
#include "views/corridor_view.hpp"

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "views/corridor_view_parts.hpp"
#include "views/unfit_casters.hpp"
#include "views/view_slots.hpp"

namespace tarno::views {
namespace {

using namespace tarno::literals;
using corridor::View;
namespace el = data::party::element;

/// The party's view in test play, whatever the walk screen recorded.
constexpr int kTestPlayMode = 4;

/// The party's best dark vision among its fit members; ends the effects of
/// unfit casters on the way, the timed light aside. The editor's preview
/// always sees two rows beyond.
int bestDarkVision(View& v) {
  if (v.editor()) return 2;
  return darkVisionEndingUnfitCasters(v.t, TimedLight::kGoesOn);
}

bool viewerInDarkZone(const View& v) {
  const data::Tables& t = v.t;
  if (v.mode == kShowDarkAreas) {
    const int x = num::whole(t.EditorParameterBlock(data::epb::kViewerX)), y = num::whole(t.EditorParameterBlock(data::epb::kViewerY));
    return data::floor::eventCode(t, x, y, data::floor::kFirstSetting) == data::floor::kDarkness;
  }
  if (v.mode == 0) return false;
  // Lighting up a dark zone takes one step less than showing hidden doors: a timed light of 25000
  // passes here but fails the test above 29999 in drawCorridorView.
  const bool lit = num::whole(t.PartyState(el::kTimedLight)) >= 20000 || data::digits::digit(t.PartyState(el::kLight), 1) >= 2;
  return !lit && data::floor::eventCode(t, data::party::x(t), data::party::y(t), data::floor::kFirstSetting) ==
                     data::floor::kDarkness;
}

void drawSlots(View& v) {
  // The order matters: drawPlain and drawLateral test slots fetched before. Slot 3 comes before 1,
  // 0 before 8, 9 and 5, and the lateral slots 6 and 7 after all of these.
  for (const int s : {3, 4, 0, 1, 2, 8, 9, 5}) corridor::drawPlain(v, corridor::plainSlot(s));
  for (const int s : {6, 7}) corridor::drawLateral(v, corridor::lateralSlot(s));

  // Must run before the light digit is read, because it can end the light of an unfit caster.
  const int vision = bestDarkVision(v);
  const int reach = data::digits::digit(v.t.PartyState(el::kLight), 0);
  const int timedReach = data::digits::digit(v.t.PartyState(el::kTimedLight), 3);
  // Any one source is enough to go on. With vision 1, light digit 2 and no timed light the second
  // group is drawn, but the test for the third (vision 2 or a digit of 3) stops there.
  if (vision == 0 && reach < 2 && timedReach < 2) return;
  if (v.blocked(0)) return;
  for (const int s : {13, 14, 10}) corridor::drawPlain(v, corridor::plainSlot(s));
  for (const int s : {11, 12}) corridor::drawLateral(v, corridor::lateralSlot(s));
  if (vision < 2 && reach < 3 && timedReach < 3) return;
  if (v.blocked(5)) return;
  for (const int s : {18, 19, 15}) corridor::drawPlain(v, corridor::plainSlot(s));
  for (const int s : {16, 17}) corridor::drawLateral(v, corridor::lateralSlot(s));
}

}  // namespace

void drawCorridorView(platform::Screen& screen, data::Tables& t) {
  screen.box(351, 98, 639, 292, 15);
  screen.filledBox(352, 99, 638, 291, 0);

  const double callersMode = t.ParameterBlock(data::pb::kViewMode);
  const bool testPlay = data::pb::test_play::inTestPlay(t.ParameterBlock(data::pb::kTestPlayState));
  // Has to precede the construction of `v`, which copies the mode.
  if (testPlay) t.ParameterBlock(data::pb::kViewMode) = kTestPlayMode;
  View v{screen, t, num::whole(t.ParameterBlock(data::pb::kViewMode))};

  if (viewerInDarkZone(v)) {
    screen.filledBox(352, 99, 638, 291, 1);
  } else {
    v.hiddenDoors = num::whole(t.PartyState(el::kTimedLight)) > 29999 || data::digits::digit(t.PartyState(el::kLight), 1) > 2;
    drawSlots(v);
  }

  t.ParameterBlock(data::pb::kViewMode) = callersMode;
  if (testPlay) {
    screen.locate(9, 0);
    screen.print("テストプレイ"_sj);
    screen.locate(56, 4);
    screen.print("３キーで３Ｄ表示に戻る"_sj);
  }
}

}  // namespace tarno::views

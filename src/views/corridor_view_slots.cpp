/*
 * Holds the shapes of the view slots in panel pixels and the two rules that draw them. A slot is
 * first fetched into the shared view slot table, then tested against slots fetched earlier, and
 * only then drawn as wall, door or darkness. The plain rule has one optional gate slot; the
 * lateral rule weighs two lines of sight and may draw half a wall. Both tables name other slots by
 * number, so the drawing order in drawSlots and the numbers here have to change together.
 */
#include <map>

#include "core/numbers.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/party.hpp"
#include "views/corridor_view_parts.hpp"
#include "views/view_slots.hpp"

namespace tarno::views::corridor {
namespace {

constexpr int kWhite = 15;
constexpr int kDarkness = 1;

using P = platform::Point;

// The table is built once, on the first call, and not changed afterwards, so references into it
// stay valid. Shapes on the right mirror those on the left about x 495: the far edge of slot 3 at
// x 423 answers to that of slot 4 at x 567.
const std::map<int, PlainSlot>& plainSlots() {
  static const std::map<int, PlainSlot> slots = [] {
    std::map<int, PlainSlot> m;
    // A side wall is a set of separate lines, and its darkness a polygon that ends where it began.
    // `darkSlot` is passed apart because the square beyond a side opening may carry its mark under
    // another slot.
    const auto side = [&](int slot, int gate, int darkSlot, std::vector<Seg> wall, std::vector<Seg> door,
                          std::vector<P> polygon) {
      m[slot] = PlainSlot{slot, gate, darkSlot, false, std::move(wall), std::move(door), {}, std::move(polygon)};
    };
    // A front wall and its door are one box each, given by two corners, and the slot's own mark
    // tells whether the square beyond is dark.
    const auto front = [&](int slot, int gate, Seg wall, Seg door, Seg dark) {
      m[slot] = PlainSlot{slot, gate, slot, true, {wall}, {door}, dark, {}};
    };
    // The polygon keeps one pixel inside the wall's lines and the panel frame (x 422 beside the
    // line at 423, x 352 beside the frame at 351), so filling it leaves both standing.
    side(3, -1, 3, {{423, 123, 423, 267}, {398, 98, 423, 123}, {398, 292, 423, 267}},
         {{369, 106, 369, 291}, {405, 135, 405, 283}, {369, 106, 405, 135}},
         {{422, 123}, {398, 99}, {352, 99}, {352, 291}, {398, 291}, {422, 267}, {422, 123}});
    side(4, -1, 4, {{567, 123, 567, 267}, {567, 123, 592, 98}, {567, 267, 592, 292}},
         {{585, 135, 585, 283}, {621, 106, 621, 291}, {585, 135, 621, 106}},
         {{568, 123}, {592, 99}, {638, 99}, {638, 291}, {592, 291}, {568, 267}, {568, 123}});
    // Darkness behind slots 8 and 9 is read from the marks of 1 and 2, so those must have been
    // fetched first.
    side(8, 0, 1, {{423, 123, 423, 267}, {459, 159, 459, 231}, {423, 123, 459, 159}, {423, 267, 459, 231}},
         {{432, 147, 432, 258}, {450, 165, 450, 240}, {432, 147, 450, 165}},
         {{424, 124}, {458, 159}, {458, 231}, {424, 266}, {424, 124}});
    side(9, 0, 2, {{531, 159, 531, 231}, {567, 123, 567, 267}, {531, 159, 567, 123}, {531, 231, 567, 267}},
         {{540, 165, 540, 240}, {558, 147, 558, 258}, {540, 165, 558, 147}},
         {{532, 159}, {566, 124}, {566, 266}, {532, 231}, {532, 159}});
    // Slots 13 and 14 take their darkness from the lateral slots 6 and 7, which is why drawSlots
    // finishes the laterals of one row before the side walls of the next.
    side(13, 5, 6, {{459, 159, 459, 231}, {477, 177, 477, 213}, {459, 159, 477, 177}, {459, 231, 477, 213}},
         {{463, 171, 463, 226}, {472, 180, 472, 217}, {463, 171, 472, 180}},
         {{460, 160}, {476, 177}, {476, 213}, {460, 230}, {460, 160}});
    side(14, 5, 7, {{531, 159, 531, 231}, {513, 177, 513, 213}, {513, 177, 531, 159}, {513, 213, 531, 231}},
         {{517, 180, 517, 217}, {526, 171, 526, 226}, {517, 180, 526, 171}},
         {{514, 177}, {514, 213}, {530, 230}, {530, 160}, {514, 177}});
    side(18, 10, 11, {{477, 177, 477, 213}, {486, 186, 486, 204}, {477, 177, 486, 186}, {477, 213, 486, 204}},
         {{483, 187, 483, 206}, {479, 183, 483, 187}, {479, 183, 479, 210}},
         {{478, 178}, {485, 186}, {485, 204}, {478, 212}, {478, 178}});
    side(19, 10, 12, {{504, 186, 504, 204}, {513, 177, 513, 213}, {504, 186, 513, 177}, {504, 204, 513, 213}},
         {{506, 187, 506, 206}, {506, 187, 510, 183}, {510, 183, 510, 210}},
         {{505, 186}, {505, 204}, {512, 212}, {512, 178}, {505, 186}});
    // The front walls straight ahead halve with each row: 144 pixels wide for slot 0, then 72 for
    // 5, 36 for 10 and 18 for 15, all centred on x 495. Each is gated by the one before it.
    front(0, -1, {423, 123, 567, 267}, {447, 147, 543, 267}, {424, 124, 566, 266});
    front(1, 3, {351, 123, 423, 267}, {351, 147, 399, 267}, {352, 124, 422, 266});
    front(2, 4, {567, 123, 639, 267}, {591, 147, 639, 267}, {568, 124, 638, 266});
    front(5, 0, {459, 159, 531, 231}, {471, 171, 519, 231}, {460, 160, 530, 230});
    front(10, 5, {477, 177, 513, 213}, {483, 183, 507, 213}, {478, 178, 512, 212});
    front(15, 10, {486, 186, 504, 204}, {489, 189, 501, 204}, {487, 187, 503, 203});
    return m;
  }();
  return slots;
}

// Slot 6 as an example: its wall runs from x 387 to 459 and is split at x 423, the left edge of
// front wall 0. The front route needs slots 0 and 8 open and 0 not dark, and shows the inner part,
// x 423-459. The side route needs 3 and 1 open and 3 not dark, and shows the outer part, x
// 387-423.
const std::map<int, LateralSlot>& lateralSlots() {
  static const std::map<int, LateralSlot> slots = {
      {6, {6, 1, {0, 8}, 0, {3, 1}, 3, {387, 159, 459, 231}, {399, 171, 447, 231},
           {{387, 159, 423, 159}, {387, 159, 387, 231}, {387, 231, 423, 231}},
           {{399, 171, 399, 231}, {399, 171, 423, 171}},
           {{423, 159, 459, 159}, {423, 231, 459, 231}, {459, 159, 459, 231}},
           {{423, 171, 447, 171}, {447, 171, 447, 231}},
           {388, 160, 458, 230}, {388, 160, 422, 230}, {424, 160, 458, 230}, true}},
      {7, {7, 2, {0, 9}, 0, {4, 2}, 4, {531, 159, 603, 231}, {543, 171, 591, 231},
           {{567, 159, 603, 159}, {567, 231, 603, 231}, {603, 159, 603, 231}},
           {{567, 171, 591, 171}, {591, 171, 591, 231}},
           {{531, 159, 567, 159}, {531, 231, 567, 231}, {531, 159, 531, 231}},
           {{543, 171, 567, 171}, {543, 171, 543, 231}},
           {532, 160, 602, 230}, {568, 160, 602, 230}, {532, 160, 566, 230}, true}},
      {11, {11, 6, {5, 13}, 5, {8, 6}, 1, {441, 177, 477, 213}, {447, 183, 471, 213},
            {{441, 177, 459, 177}, {441, 213, 459, 213}, {441, 177, 441, 213}},
            {{447, 183, 447, 213}, {447, 183, 459, 183}},
            {{459, 177, 477, 177}, {459, 213, 477, 213}, {477, 177, 477, 213}},
            {{459, 183, 471, 183}, {471, 183, 471, 213}},
            {442, 178, 476, 212}, {442, 178, 459, 212}, {461, 178, 476, 212}, true}},
      {12, {12, 7, {5, 14}, 5, {9, 7}, 2, {513, 177, 549, 213}, {519, 183, 543, 213},
            {{531, 177, 549, 177}, {531, 213, 549, 213}, {549, 177, 549, 213}},
            {{531, 183, 543, 183}, {543, 183, 543, 213}},
            {{513, 177, 531, 177}, {513, 213, 531, 213}, {513, 177, 513, 213}},
            {{519, 183, 519, 213}, {519, 183, 531, 183}},
            {514, 178, 548, 212}, {532, 178, 548, 212}, {514, 178, 530, 212}, true}},
      {16, {16, 11, {10, 18}, 10, {13, 11}, 6, {468, 186, 486, 204}, {471, 189, 483, 204},
            {{468, 186, 477, 186}, {468, 204, 477, 204}, {468, 186, 468, 204}},
            {{471, 189, 471, 204}, {471, 189, 477, 189}},
            {{477, 186, 486, 186}, {477, 204, 486, 204}, {486, 186, 486, 204}},
            {{477, 189, 483, 189}, {483, 189, 483, 204}},
            {469, 187, 485, 203}, {469, 187, 476, 203}, {478, 187, 485, 203}, false}},
      {17, {17, 12, {10, 19}, 10, {14, 12}, 7, {504, 186, 522, 204}, {507, 189, 519, 204},
            {{513, 186, 522, 186}, {513, 204, 522, 204}, {522, 186, 522, 204}},
            {{513, 189, 519, 189}, {519, 189, 519, 204}},
            {{504, 186, 513, 186}, {504, 204, 513, 204}, {504, 186, 504, 204}},
            {{507, 189, 507, 204}, {507, 189, 513, 189}},
            {505, 187, 521, 203}, {514, 187, 521, 203}, {505, 187, 512, 203}, false}},
  };
  return slots;
}

void lines(View& v, const std::vector<Seg>& segs) {
  for (const Seg& s : segs) v.screen.line(s.x1, s.y1, s.x2, s.y2, kWhite);
}
void box(View& v, const Seg& s) { v.screen.box(s.x1, s.y1, s.x2, s.y2, kWhite); }
void darkBox(View& v, const Seg& s) { v.screen.filledBox(s.x1, s.y1, s.x2, s.y2, kDarkness); }

}  // namespace

void View::fetch(int slot) {
  namespace el = data::party::element;
  if (mode == 0) {
    askEditorSlot(t, slot);
  } else if (mode == viewpb::kShowDarkAreas) {
    // The preview's viewer stands in for the party for this one ask.
    const double place = t.PartyState(el::kFloorAndFacing), position = t.PartyState(el::kPosition);
    t.PartyState(el::kFloorAndFacing) = t.EditorParameterBlock(data::epb::kViewerFacing);
    // The position packs both coordinates into one number: x 12 and y 7 give 1207.
    t.PartyState(el::kPosition) = t.EditorParameterBlock(data::epb::kViewerX) * 100 + t.EditorParameterBlock(data::epb::kViewerY);
    askSlot(t, slot);
    // Without putting both values back, everything that reads the party's place after this ask
    // would find it at the preview's viewer.
    t.PartyState(el::kFloorAndFacing) = place;
    t.PartyState(el::kPosition) = position;
  } else {
    askSlot(t, slot);
  }
}

// Only this one value counts as open; a wall, a door of either kind or any other value is closed
// and so blocks what lies behind.
bool View::open(int slot) const { return num::whole(t.ViewSlots(slot)) == kOpenSeen; }

// Each slot's darkness mark sits in the same table, `kMarkOffset` entries further on. In mode 0
// marks are ignored, so blocked() then means closed alone.
bool View::dark(int slot) const { return mode != 0 && num::whole(t.ViewSlots(slot + kMarkOffset)) == kDarkMark; }

bool View::showsDoor(int slot) const {
  const int value = num::whole(t.ViewSlots(slot));
  return value == kDoorSeen || (value == kHiddenDoorSeen && hiddenDoors);
}

void drawPlain(View& v, const PlainSlot& s) {
  // Fetched even when the gate hides the slot, because later slots test its value and mark and
  // would otherwise read what an earlier call left.
  v.fetch(s.slot);
  if (s.gate >= 0 && v.blocked(s.gate)) return;
  if (v.open(s.slot)) {
    // An open slot draws no lines at all: it stays empty, or is filled when the square beyond is
    // dark. For slot 8 that is decided by the mark of slot 1.
    if (!v.dark(s.darkSlot)) return;
    if (s.front) {
      darkBox(v, s.darkBox);
    } else {
      v.screen.filledPolygon(s.darkPolygon, kDarkness);
    }
    return;
  }
  if (s.front) {
    box(v, s.wall.front());
    if (v.showsDoor(s.slot)) box(v, s.door.front());
  } else {
    lines(v, s.wall);
    if (v.showsDoor(s.slot)) lines(v, s.door);
  }
}

void drawLateral(View& v, const LateralSlot& s) {
  // Slots 6, 7, 11 and 12 are tested by slots further out, so they are asked for even when they
  // cannot be seen. No other slot's rule reads 16 or 17, so their ask waits until a route is
  // clear.
  if (s.fetchFirst) v.fetch(s.slot);
  const bool frontOpen = v.open(s.frontOpen[0]) && v.open(s.frontOpen[1]);
  const bool sideOpen = v.open(s.sideOpen[0]) && v.open(s.sideOpen[1]);
  const bool frontClear = frontOpen && !v.dark(s.frontNotDark);
  const bool sideClear = sideOpen && !v.dark(s.sideNotDark);
  // One clear route is enough. With slots 0 and 8 open, 0 not dark and slot 1 closed, slot 6 goes
  // on with its inner part only.
  if (v.dark(s.hiding) || (!frontClear && !sideClear)) return;
  if (!s.fetchFirst) v.fetch(s.slot);
  if (v.open(s.slot)) {
    // The part to fill goes by the routes that are open, even if one of them is dark, whereas the
    // wall below goes by the clear ones. At least one route is open by now, so the last case means
    // the front route alone.
    if (v.dark(s.slot)) darkBox(v, frontOpen && sideOpen ? s.wholeDark : sideOpen ? s.outerDark : s.innerDark);
    return;
  }
  // A hidden door shows only in the inner part, seen along the front route alone.
  const bool door = num::whole(v.t.ViewSlots(s.slot)) == kDoorSeen;
  if (frontClear && sideClear) {
    box(v, s.whole);
    if (door) box(v, s.wholeDoor);
  } else if (sideClear) {
    lines(v, s.outer);
    if (door) lines(v, s.outerDoor);
  } else {
    lines(v, s.inner);
    if (v.showsDoor(s.slot)) lines(v, s.innerDoor);
  }
}

// Each number belongs to just one of the two tables; at() throws std::out_of_range when asked for
// a slot of the other kind.
const PlainSlot& plainSlot(int slot) { return plainSlots().at(slot); }
const LateralSlot& lateralSlot(int slot) { return lateralSlots().at(slot); }

}  // namespace tarno::views::corridor

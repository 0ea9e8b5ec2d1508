/// What a viewer sees at the twenty view slots in front of it on the wrapping
/// floor: for each slot the kind of the edge as seen through it (door, hidden
/// door, open, wall) and a darkness mark for the square beyond that edge.
///
/// Slot = 5 × depth + lateral, depth 0-3 squares ahead (0 the viewer's own
/// square), lateral 0 the front edge of the square straight ahead, 1 and 2 the
/// front edges of its left and right neighbours, 3 and 4 its own left and
/// right edges. `ViewSlots` element s holds slot s's view value and element
/// s + 20 its darkness mark; each ask writes only the elements of its slot, and
/// the 3D view relies on the others keeping what earlier asks stored.
#pragma once

#include "data/tables.hpp"

namespace tarno::views {

/// What a viewer sees at an edge.
enum ViewValue : int { kDoorSeen = 0, kHiddenDoorSeen = 1, kOpenSeen = 2, kWallSeen = 3 };

inline constexpr int kViewSlotCount = 20;
/// `ViewSlots` element of slot s's darkness mark: s + kMarkOffset.
inline constexpr int kMarkOffset = 20;
/// Darkness marks: a dark square that no light reaches, a dark square lit by
/// the party's light. Any other mark is the beyond square's first event code.
inline constexpr int kDarkMark = 6;
inline constexpr int kLitMark = 30;

/// `ParameterBlock` elements of the view slots.
namespace viewpb {
inline constexpr int kSlotAsked = 10;  ///< the slot asked last
inline constexpr int kViewMode = 41;   ///< kShowDarkAreas: darkness regardless of light
inline constexpr int kShowDarkAreas = 99;
}  // namespace viewpb

/// The view value of an edge of code `wallCode` (any number; its low two
/// digits count) looked through towards `direction` (0 north ... 3 west).
ViewValue viewValueOf(int wallCode, int direction);

/// Asks for one slot (0-19) as the party sees it from its square and facing:
/// records the slot as the one asked last in `ParameterBlock`, then writes the
/// slot's view value and darkness mark. Dark-zone squares beyond are marked
/// dark unless the party's light (a nature that sees in darkness, reaching
/// the slot's depth) lights them, or always while the view mode shows dark areas.
void askSlot(data::Tables& t, int slot);

/// Asks for one slot (0-19) as the map editor's preview viewer sees it (its
/// position and facing in `EditorParameterBlock`): records the slot there and
/// writes the slot's view value only, never a darkness mark.
void askEditorSlot(data::Tables& t, int slot);

/// The view value of one edge of the party's own square, on the side
/// `facing` (0 north ... 3 west), as seen from inside the square.
ViewValue ownEdgeView(const data::Tables& t, int facing);

}  // namespace tarno::views

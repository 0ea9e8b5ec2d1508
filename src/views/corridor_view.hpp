/// The corridor view: a small line drawing of the twenty view slots in front
/// of a viewer, in the panel (351, 98)-(639, 292) beside the 2D map. It shows
/// the party's view on the walk screen (test play with the 2D display, or a
/// locate spell's lasting map) and serves as the map editor's 3D preview.
///
/// The mode is `pb::kViewMode` while it draws: 0 the editor's preview
/// without darkness, 99 the preview with darkness (the party's lights play no
/// part), any other value the party's view with darkness as its lights allow;
/// test play (`pb::kTestPlayState` 2 or 3) always shows the party's view. The
/// preview's viewer is `epb::kViewerX`, `epb::kViewerY` and `epb::kViewerFacing`.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::views {

/// Draws the corridor view over the panel. Writes the view slots it asks
/// for; in the party's view it also ends the light, protection and
/// identification of a caster who can no longer act. `pb::kViewMode` is
/// back at its value when it returns. In test play it prints the test-play
/// captions in the current text colour.
void drawCorridorView(platform::Screen& screen, data::Tables& t);

}  // namespace tarno::views

/// The wall mode's 3D preview: the corridor view from the cursor's square in
/// a facing of its own, walked and turned with the cursor keys or four
/// buttons, in place of the wall legend. The cursor shows as a triangle
/// pointing in the facing.
#pragma once

#include <array>

#include "core/context.hpp"
#include "editor/map/map_state.hpp"
#include "ui/menu.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::map {

/// The wall mode's two buttons under the grid ("Q", then "O"), which stay
/// while the preview stands.
const std::array<ui::MenuEntry, 2>& wallBottomEntries();

/// Opens the preview facing north from the cursor's square. The caller has
/// set `wallPreviewOn`.
void previewOn(Context& ctx, const MapState& state);

/// The darkness button, its words naming what it does next.
void darkButton(Context& ctx);

/// Dark zones shown in the view from its next redraw, or no longer shown;
/// the button says so at once.
void switchDarkness(Context& ctx);

/// The facing's words, the view from the cursor's square, the information
/// line.
void previewDraw(Context& ctx, const MapState& state);

/// What one input of the open preview leaves for the wall mode.
struct PreviewInput {
  enum class Kind {
    Input,      ///< a key (or a turn or step, already done) for the wall mode's table
    Close,      ///< the close button: back to the legend
    OtherMode,  ///< the other-mode button
    Save,       ///< the save button
  };
  Kind kind = Kind::Input;
  ui::Input input;
};

/// One input of the open preview: turns and steps are done here (a command
/// button comes back as its digit with the click still set), the darkness
/// button switches and waits again, clicks on nothing are ignored.
PreviewInput previewKey(Context& ctx, MapState& state);

}  // namespace tarno::editor::map

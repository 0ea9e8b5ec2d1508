// What the picking pages share: the band below the list cleared and the
// page's question, before the paged-list wait draws the page and its
// buttons.
#pragma once

#include <string>

#include "core/context.hpp"

namespace tarno::editor::monster {

/// The column of the note "（キーボード入力はできません）" on the picking pages.
inline constexpr int kPickingNoteColumn = 24;

struct Prompt {
  int column, row;
  std::string text;  ///< CP932, in text colour 7
};

/// Clears the band below the list ((0, 360)-(639, 431), text rows 20-23)
/// and asks the question.
void drawPickingPrompt(Context& ctx, const Prompt& prompt);

}  // namespace tarno::editor::monster

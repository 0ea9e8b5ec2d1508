// What the picking pages share: the list of the page, the band below it
// cleared, the page's two buttons and its question.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::monster {

inline constexpr std::string_view kBackButton = "back";
inline constexpr std::string_view kNextButton = "next";

struct Prompt {
  int column, row;
  std::string text;  ///< CP932, in text colour 7
};

/// Draws list page `page` (stored for the list in `pb::kListPage`), clears
/// the band below it ((0, 360)-(639, 431), text rows 20-23), then the
/// buttons with their labels and the question.
void drawPickingPage(Context& ctx, int page, std::span<const ui::MenuEntry> buttons, const Prompt& prompt);

}  // namespace tarno::editor::monster

/*
 * Draws a Yes/No pair and takes the click areas from the same layout, so the picture and the areas
 * that answer agree.
 */
#include "editor/row_confirmation.hpp"

#include <array>

#include "platform/platform.hpp"
#include "ui/menu.hpp"

namespace tarno::editor {
namespace {

// The split at x 313 is one past the Yes button's right edge, so the gap from 313 to 327 falls to
// No.
constexpr ui::YesNoPlace kConfirmation{.yesLeft = 256, .yesRight = 312, .noLeft = 328, .noRight = 384,
                                       .top = 398, .bottom = 431, .yesLabelX = 0, .noLabelX = 0, .labelY = 0,
                                       .caption = ui::YesNoCaption{272, 406, "Yes      No"},
                                       .split = ui::YesNoSplit{398, 431, 313}};

}  // namespace

bool confirmRowChange(Context& ctx, ui::YesNoKeys keys) {
  ui::drawYesNo(ctx.io.screen(), kConfirmation);
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(kConfirmation);
  return ui::waitForYesNo(ctx, buttons, keys).yes;
}

}  // namespace tarno::editor

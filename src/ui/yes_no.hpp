/// The yes/no question every screen asks the same way: the keys that
/// answer it and its two buttons, described once.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::ui {

/// The answer a key gives: "y", "Y", "+" and "5" yes (true); "n", "N", "-"
/// and "0" no (false); any other key none.
std::optional<bool> yesNoOfKey(std::string_view key);

/// Where a question's buttons stand: "ＹＥＳ" and "ＮＯ" in graphic text,
/// colour 13, on buttons from pixel row `top` to `bottom`.
struct YesNoPlace {
  int yesLeft, yesRight, noLeft, noRight;
  int top, bottom;
  int yesLabelX, noLabelX, labelY;
};

/// The two buttons, YES first; a click on one answers as its key ("y", "n").
std::array<MenuEntry, 2> yesNoButtons(const YesNoPlace& place);

/// What answered a yes/no question.
struct YesNoAnswer {
  bool yes;
  bool clicked;  ///< a click on a button, not a key
};

/// Waits for a yes/no key or a click on one of `buttons`; anything else
/// waits again.
YesNoAnswer waitForYesNo(Context& ctx, std::span<const MenuEntry> buttons);

}  // namespace tarno::ui

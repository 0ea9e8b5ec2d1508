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

/// Which keys answer a yes/no question.
enum class YesNoKeys {
  WithDigits,  ///< the letters, the signs and the digits "5" and "0"
  NoDigits,    ///< the letters and the signs alone: "5" and "0" wait
  Letters,     ///< "Y"/"y" and "N"/"n" alone
};

/// The answer a key gives: "y", "Y", "+" and "5" yes (true); "n", "N", "-"
/// and "0" no (false); any other key none. `NoDigits` refuses "5" and "0",
/// `Letters` the signs too.
std::optional<bool> yesNoOfKey(std::string_view key, YesNoKeys keys = YesNoKeys::WithDigits);

/// Click areas of a question that takes clicks beyond its boxes: from pixel
/// row `top` to `bottom`, yes from the yes button's left edge (or from
/// `yesFrom`) up to `noFrom` − 1 and no from `noFrom` to the no button's
/// right edge (or to `noTo`, the surface's right edge where the areas reach it).
struct YesNoSplit {
  int top, bottom, noFrom;
  std::optional<int> yesFrom = std::nullopt;
  std::optional<int> noTo = std::nullopt;
};

/// The pixel rows of a button that stands apart from its partner's.
struct YesNoRows {
  int top, bottom;
};

/// One caption for both answers (UTF-8 in the source): graphic text in
/// colour 13 at pixel (x, y) at `magnification`, or, where `textColour` is
/// set, one line of the text grid from column x of row y in that colour.
struct YesNoCaption {
  int x, y;
  const char* text;
  int magnification = 1;
  std::optional<int> textColour = std::nullopt;
};

/// Where a question's buttons stand: the labels (UTF-8 in the source, by
/// default "ＹＥＳ" and "ＮＯ") in graphic text, colour 13, at
/// `labelMagnification`, on buttons from pixel row `top` to `bottom`, or
/// one caption for both answers instead.
struct YesNoPlace {
  int yesLeft, yesRight, noLeft, noRight;
  int top, bottom;
  int yesLabelX, noLabelX, labelY;
  /// Set for a question whose answers share one caption (keys and words in
  /// one text): the buttons then carry no labels of their own.
  std::optional<YesNoCaption> caption = std::nullopt;
  /// Set where clicks answer beyond the boxes; else the boxes are the areas.
  std::optional<YesNoSplit> split = std::nullopt;
  const char* yesText = "ＹＥＳ";
  const char* noText = "ＮＯ";
  int labelMagnification = 1;
  /// Set where the no button is taller or lower than the yes button.
  std::optional<YesNoRows> noRows = std::nullopt;
};

/// The large "Ｙｅｓ" and "Ｎｏ" boxes of the system editor's use questions
/// (races, alignments, sexes): labels 2 × 2, the band y 160-236 split at
/// x 320/321 between the boxes' outer edges.
inline constexpr YesNoPlace kLargeYesNo{.yesLeft = 180, .yesRight = 316, .noLeft = 324, .noRight = 460, .top = 160,
                                        .bottom = 236, .yesLabelX = 200, .noLabelX = 360, .labelY = 180,
                                        .split = YesNoSplit{160, 236, 321}, .yesText = "Ｙｅｓ", .noText = "Ｎｏ",
                                        .labelMagnification = 2};

/// The two buttons, YES first; a click on one answers as its key ("y", "n").
std::array<MenuEntry, 2> yesNoButtons(const YesNoPlace& place);

/// Draws the two buttons and their labels or caption.
void drawYesNo(platform::Screen& screen, const YesNoPlace& place);

/// What answered a yes/no question.
struct YesNoAnswer {
  bool yes;
  bool clicked;  ///< a click on a button, not a key
};

/// Waits for a yes/no key (of `keys`) or a click on one of `buttons`;
/// anything else waits again.
YesNoAnswer waitForYesNo(Context& ctx, std::span<const MenuEntry> buttons, YesNoKeys keys = YesNoKeys::WithDigits);

}  // namespace tarno::ui

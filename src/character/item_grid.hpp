/// The item grid of the character screen's item commands: a member's carried
/// items as numbered boxes in two columns of five, with a back button, and
/// the pick of one of them. The m-th carried item (a slot whose item number
/// is not 0, in slot order) stands in box place m - 1 under key m, so a hole
/// left by an item used up into nothing is neither drawn nor offered.
#pragma once

#include <optional>

#include "core/context.hpp"

namespace tarno::character {

/// What a drawn grid holds: the items drawn, and how many of them are equipped.
struct GridCount {
  int drawn = 0;
  int equipped = 0;
};

/// Clears the grid's area and draws the items of roster row `row`. With
/// `outlineEquipped` an equipped item's box is a bare outline in colour 4
/// rather than a button (it can still be picked). Draws only.
GridCount drawItemGrid(Context& ctx, int row, bool outlineEquipped);

/// Waits for the pick of one of the `drawn` items of roster row `row`:
/// returns its item slot (1 up), or nothing for back.
std::optional<int> pickItem(Context& ctx, int row, int drawn);

}  // namespace tarno::character

/// The commands of the character screen that are built, and the rules of
/// its menu that they share. Each command starts over the member's sheet
/// with rows 9 to 23 blank and returns when the sheet is to be drawn again.
#pragma once

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::character {

/// The member whose sheet is shown: its place in the marching order (1-8,
/// 0 once a command has taken it out of the party) and its roster row.
struct Member {
  int place;
  int row;
};

/// Whether roster row `row` has no free item slot.
bool isFull(const data::Tables& t, int row);

/// Hands all of the member's gold, or a typed amount, to another member.
void giveGold(Context& ctx, Member giver);

/// Hands items that are not equipped, one after another, to one other member.
void giveItem(Context& ctx, Member giver);

/// Throws one item that is not equipped away.
void dropItem(Context& ctx, Member member);

}  // namespace tarno::character

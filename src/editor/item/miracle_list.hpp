/// The miracle list that the item editor (an item's power) and the spell
/// editor (a miracle spell) show when a miracle is set: the 38 miracles in
/// two columns, 1-18 on rows 0-17 from column 0 and 19-38 on rows 0-19 from
/// column 40, each line its key, three blanks and its words, with the maps
/// from a key and from a click to the miracle both editors share. Each
/// editor draws its own buttons behind the rows and applies its own
/// refusals.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "platform/geometry.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {

/// Draws the 38 lines over whatever the screen holds: it clears nothing,
/// waits for nothing and stores nothing. A miracle the scenario does not let
/// happen (`data::miracles::available`) is red (text colour 2), the others
/// in colour 6; miracles 1, 2 and 6, which act on a battle, are red as well
/// unless `battleMiraclesOffered`. While the spells are split into branches
/// a note says why no class can be changed. The text colour is 6 afterwards.
void drawMiracleList(Context& ctx, bool battleMiraclesOffered);

/// The key of miracle 1-38 as its line shows it: "1"-"9", "A"-"Z", "^",
/// "@" and "\" (the byte 0x5C).
std::string_view miracleKey(int miracle);

/// The miracle a key names: "0" names 0 (no miracle, for the caller to
/// refuse), the letters in either case; nothing for any other key.
std::optional<int> miracleOfKey(std::string_view key);

/// The pixels of miracle 1-38's row that a click chooses it on: its text
/// row, x 0-320 for the left column and from 321 for the right one, whether
/// a button stands there or not.
ui::ClickArea miracleRow(int miracle);

/// The miracle a click chooses; nothing below the rows of its column (y from
/// 324 on the left, from 360 on the right).
std::optional<int> miracleOfClick(int x, int y);

/// The button that stands behind miracle 1-38's line when it is offered:
/// (20, 18r)-(296, 18r + 17) on the left, (340, 18r)-(616, 18r + 17) on the
/// right, r its row.
platform::Rect miracleButton(int miracle);

}  // namespace tarno::editor::item

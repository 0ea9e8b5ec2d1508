/// The chances with which an item nullifies monsters' status attacks: their
/// stoning and paralysing spells and gazes (with the kinds of attack the
/// chance covers), their special attacks of poison, stone, drain and
/// paralysis, and their corrosion of the equipment, with its switch.
#pragma once

#include <string_view>

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"
#include "data/tables.hpp"

namespace tarno::editor::item {

/// Field 45: flips the corrosion switch as the sheet shows it; switched on,
/// asks for the chance 1-100, kept with the monster of the row before the
/// item's.
ItemStep editCorrosionNullification(Context& ctx, ItemState& state);

/// Entry 3 of the stone (field 41) and paralysis (43) resistance screens:
/// the chance 1-100 of nullifying the status's spells and gazes, typed after
/// a key (the kind unchanged); after a click on its grid, with the kinds of
/// attack it covers (a kind is stored at once and the screen drawn afresh)
/// and its own all-items toggle, which also spreads the current kind. Keys
/// stay queued while it waits for a click. Back to the resistance screen.
ItemStep editGazeNullification(Context& ctx, ItemState& state);

/// Entry 5 of the poison, stone, drain and paralysis (fields 40-43)
/// resistance screens: the chance 1-100 of nullifying the status's special
/// attacks, for this item or every item. Back to the resistance screen.
ItemStep editSpecialNullification(Context& ctx, ItemState& state);

/// The question of a chance of nullifying a monster's attack: where it
/// stands and the row of the chance now.
struct ChanceQuestion {
  int column, row;
  std::string_view text;
  int currentRow;
};

/// The screen cleared, the question in white and, at column 25 of its row,
/// "現在は", the chance now and "% の確率で無効化します" in yellow.
void showNullifyQuestion(Context& ctx, const ChanceQuestion& question, int chance);

/// A switch of the item with the chance of nullifying that it gives.
struct NullifySwitch {
  void (*flip)(data::Tables&, int item);
  bool (*on)(const data::Tables&, int item);
  int (*chance)(const data::Tables&, int item);
  void (*setChance)(data::Tables&, int item, int percent);
};

/// Flips the switch as the sheet shows it; switched on, asks `question` for
/// the chance 1-100, typed after a key, else on the grid. Goes on at the
/// edit screen.
ItemStep flipAndAskChance(Context& ctx, const ItemState& state, const NullifySwitch& nullify,
                          const ChanceQuestion& question);

}  // namespace tarno::editor::item

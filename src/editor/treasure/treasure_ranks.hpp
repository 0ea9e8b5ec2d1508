/// The treasure-rank screen of the system editor: the list of the 45 ranks
/// (clicked or typed), the sheet of one rank with its menu, and the
/// questions of its gold, item lines and chest traps, each answer stored in
/// the tables at once.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::treasure {

enum class TreasureRankStep {
  List = sites::kEditorTreasureRanks.first,  ///< the rank list, typed or clicked by how the menu was chosen
  Sheet,                                     ///< the sheet of the current rank, drawn anew
  MenuWait,                                  ///< "どれを変更しますか ?": the sheet's menu
  Gold,                                      ///< gold 1-3 or the multiplier
  ItemChance,                                ///< an item line's chance
  ItemRange,                                 ///< an item line's lowest item and range, picked on the item pages
  Left = 0,                                  ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorTreasureRanks, TreasureRankStep::List, TreasureRankStep::ItemRange),
              "the treasure-rank screen's steps keep to their site range");

/// Runs the treasure-rank screen from the rank list until the list goes
/// back; the system editor then shows its menu again.
void editTreasureRanks(Context& ctx, system::SystemState& state);

/// The sheet's lines of the current rank in text colour 6: its gold, its
/// item lines and, for a chest rank, its trap column.
void drawSheetLines(Context& ctx, int rank);

// --- treasure_gold.cpp ---
/// Gold 1-3 (`state.goldEntry`) or, for 4, the multiplier; then the sheet.
TreasureRankStep goldQuestions(Context& ctx, const system::SystemState& state);

// --- treasure_items.cpp ---
TreasureRankStep itemChance(Context& ctx, const system::SystemState& state);
TreasureRankStep itemRange(Context& ctx, const system::SystemState& state);

}  // namespace tarno::editor::treasure

// The treasure-rank screen in-process on the editor rig, entered as the
// system editor's entry "C" enters it, over ranks as a new scenario has
// them: every rank with item 1's range 1 and lowest item 2 with the no-trap
// flag (fields 7 = 1 and 8 = 201), the rest 0; no trap kind adopted, each
// of level 1; item 1 named "Broken Item".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/fields/treasure.hpp"
#include "editor/classes_races/class_rig.hpp"
#include "editor/treasure/treasure_ranks.hpp"

namespace tarno::test {

struct RankRig {
  template <class Setup>
  RankRig(platform::Script script, int byKey, Setup setup) : rig(std::move(script)) {
    namespace treasure = data::treasure;
    namespace traps = data::chest_traps;
    data::Tables& t = *rig.tables;
    for (int row = 0; row < treasure::kRankCount; ++row) {
      t.TreasureRankTable(row, treasure::kItem1ChanceField) = 1;
      t.TreasureRankTable(row, treasure::kItem1LowestField) = 201;
    }
    for (int k = 0; k < traps::kKindCount; ++k) t.ChestTrapTable(k, traps::kLevelField) = 1;
    t.ItemNames(1, 0) = "Broken Item";
    state.chosenByKey = byKey;
    setup(t);
  }
  RankRig(platform::Script script, int byKey) : RankRig(std::move(script), byKey, [](data::Tables&) {}) {}

  /// Runs the treasure-rank screen; true when it went back to the system
  /// editor's menu, false when the script ran out first.
  bool run() {
    try {
      editor::treasure::editTreasureRanks(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  data::Tables& t() { return *rig.tables; }
  double rank(int rank, int field) { return rig.tables->TreasureRankTable(rank - 1, field).value(); }
  std::string at(int column, int row) { return rig.at(column, row); }
  bool shows(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  int colourAt(int column, int row) { return rig.screen().cell(column, row).colour; }
  bool onSheet() { return shows(11, 23, "どれを変更しますか ?"); }
  bool onTypedList() { return shows(23, 7, "Input 0 - 45    0 で戻る"); }
  bool onClickedList() { return shows(19, 4, "（キーボード入力はできません）"); }

  EditorRig rig;
  editor::system::SystemState state;
};

inline constexpr int kTyped = 1;
inline constexpr int kClicked = 0;

}  // namespace tarno::test

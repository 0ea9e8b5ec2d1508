/*
 * Finds the scramble term of a single stored number. termOf has sourceOf choose the term table and
 * the subscripts that table takes, then lets scramble::termAt work out the term. The subscripts
 * are passed on as a view of the caller's array, so nothing is copied.
 */
#include "data/files/layout.hpp"

namespace tarno::data::files {
namespace {

using scramble::Table;

/// The term table of a scrambled kind of data and the subscripts its term
/// takes; keys and texts have none.
struct TermSource {
  std::optional<Table> table;
  std::span<const int> subscripts;
};

TermSource sourceOf(Data d, std::span<const int> s) {
  switch (d) {
    case Data::ClassTable: return {Table::ClassTable, s};
    // The part number picks the table and no subscripts remain, so a part has the same term for
    // every class.
    case Data::ClassCoefficientParts: return {scramble::classCoefficientPart(s[1]), {}};
    case Data::RaceTable: return {Table::RaceTable, s};
    case Data::SystemSettings:
      // The key stays plain because the terms of the other numbers are worked out from it.
      if (s[0] == 0) return {};  // the key
      return {Table::SystemSettings, s};
    case Data::FloorEncounterTable: return {Table::FloorEncounterTable, s};
    case Data::ChestTrapTable: return {Table::ChestTrapTable, s};
    case Data::SpellTable: return {Table::SpellTable, s};
    case Data::ScenarioStamp:
    // The check value is stored under subscript 0, in the place of ScenarioStamp 0, and so takes
    // that number's term.
    case Data::SystemStampCheck: return {Table::ScenarioStamp, s};
    case Data::TreasureRankTable: return {Table::TreasureRankTable, s};
    case Data::FloorEntryRules: return {Table::FloorEntryRules, s};
    case Data::ItemTable: return {Table::ItemTable, s};
    case Data::MonsterTable: return {Table::MonsterTable, s};
    case Data::ShopStockInitial: return {Table::ShopStockInitial, s};
    case Data::CharacterTable: return {Table::CharacterTable, s};
    case Data::CharacterCounters: return {Table::CharacterCounters, s};
    case Data::UserHeader:
      if (s[0] == 0) return {};
      return {s[0] == 1 ? Table::UserStampCheck : Table::MarksChecksum, {}};
    case Data::ExploredMarks: return {Table::ExploredMarks, s};
    case Data::PartyState: return {Table::PartyState, s};
    case Data::ShopStock: return {Table::ShopStock, s};
    // Each layer has its own table: (4, 7, 2) becomes the table of layer 2 with subscripts (4, 7).
    case Data::FloorLayer: return {scramble::floorLayer(s[2]), s.first(2)};
    case Data::FloorHeader:
      if (s[0] == 0) return {};
      return {s[0] == 1 ? Table::FloorStampCheck : Table::FloorNumberCheck, {}};
    case Data::FloorTexts: return {Table::FloorTexts, s};
    case Data::FloorSettings: return {Table::FloorSettings, s};
    // A number kind without a case above would also end here and count as plain.
    default: return {};  // texts
  }
}

}  // namespace

std::optional<std::int32_t> termOf(Data d, double key, std::span<const int> subscripts) {
  const TermSource source = sourceOf(d, subscripts);
  if (!source.table) return std::nullopt;
  return scramble::termAt(*source.table, key, source.subscripts);
}

}  // namespace tarno::data::files

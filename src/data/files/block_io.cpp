#include "data/files/block_io.hpp"

#include <array>

#include "core/error.hpp"

namespace tarno::data::files {

CellRef Target::cell(Data d, std::span<const int> s) const {
  Tables& t = tables_;
  switch (d) {
    case Data::TermTable: return {.text = &t.TermTable(s[0])};
    case Data::SpellNames: return {.text = &t.SpellNames(s[0])};
    case Data::RaceNames: return {.text = &t.RaceNames(s[0])};
    case Data::ClassNames: return {.text = &t.ClassNames(s[0])};
    case Data::ChestTrapNames: return {.text = &t.ChestTrapNames(s[0])};
    case Data::ItemNames: return {.text = &t.ItemNames(s[0], s[1])};
    case Data::MonsterNames: return {.text = &t.MonsterNames(s[0], s[1])};
    case Data::AbilityNames: return {.text = &t.AbilityNames(s[0])};
    case Data::CharacterNames: return {.text = &t.CharacterNames(s[0])};
    case Data::ClassTable: return {.single = &t.ClassTable(s[0], s[1])};
    case Data::ClassCoefficientParts: return {.single = &t.ClassCoefficientParts(s[0], s[1])};
    case Data::RaceTable: return {.single = &t.RaceTable(s[0], s[1])};
    case Data::SystemSettings: return {.single = &t.SystemSettings(s[0])};
    case Data::FloorEncounterTable: return {.single = &t.FloorEncounterTable(s[0], s[1])};
    case Data::ChestTrapTable: return {.single = &t.ChestTrapTable(s[0], s[1])};
    case Data::SpellTable: return {.single = &t.SpellTable(s[0], s[1])};
    case Data::ScenarioStamp: return {.single = &t.ScenarioStamp(s[0])};
    case Data::SystemStampCheck: return {.single = &values_.storedIdentity};
    case Data::TreasureRankTable: return {.single = &t.TreasureRankTable(s[0], s[1])};
    case Data::FloorEntryRules: return {.single = &t.FloorEntryRules(s[0], s[1])};
    case Data::ItemTable: return {.single = &t.ItemTable(s[0], s[1])};
    case Data::MonsterTable: return {.single = &t.MonsterTable(s[0], s[1])};
    case Data::ShopStockInitial: return {.single = &t.ShopStockInitial(s[0])};
    case Data::CharacterTable: return {.single = &t.CharacterTable(s[0], s[1])};
    case Data::CharacterCounters: return {.integer = &t.CharacterCounters(s[0], s[1])};
    case Data::FloorHeader:
      if (storeFloor_ >= 0) return {.single = &t.FloorFileKeys(storeFloor_, s[0])};
      return {.single = &values_.header.at(static_cast<std::size_t>(s[0]))};
    case Data::UserHeader: return {.single = &values_.header.at(static_cast<std::size_t>(s[0]))};
    case Data::ExploredMarks: return {.single = &t.ExploredMarks(s[0], s[1], s[2])};
    case Data::PartyState: return {.single = &t.PartyState(s[0])};
    case Data::ShopStock: return {.single = &t.ShopStock(s[0])};
    case Data::FloorLayer:
      if (storeFloor_ >= 0) return {.single = &t.AllFloorsStore(storeFloor_, s[0], s[1], s[2])};
      return {.single = &t.FloorMap(s[0], s[1], s[2])};
    case Data::FloorTexts:
      if (storeFloor_ >= 0) return {.single = &t.StoredFloorTexts(storeFloor_, s[0], s[1])};
      return {.single = &t.FloorTexts(s[0], s[1])};
    case Data::FloorSettings:
      if (storeFloor_ >= 0) return {.single = &t.StoredFloorSettings(storeFloor_, s[0])};
      return {.single = &t.FloorSettings(s[0])};
  }
  raise(error::kInvalidArgument);
}

namespace {

/// How many elements of its array lie from `from` to `to`.
std::ptrdiff_t distance(const CellRef& from, const CellRef& to) {
  if (from.text) return to.text - from.text;
  if (from.integer) return to.integer - from.integer;
  return to.single - from.single;
}

}  // namespace

CellRef Target::run(Data d, std::span<const int> subscripts, std::size_t varying, int count, int step) const {
  CellRef first = cell(d, subscripts);
  if (count > 1) {
    // Copied place by place: a copy of a length known only at run time
    // would be a library call for at most three numbers.
    std::array<int, 3> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = i < subscripts.size() ? subscripts[i] : 0;
    const std::span<const int> moved(s.data(), subscripts.size());
    s[varying] += step;
    first.stride = distance(first, cell(d, moved));
    s[varying] = subscripts[varying] + (count - 1) * step;
    // Every item of a run lies in one array, evenly spaced.
    if (distance(first, cell(d, moved)) != (count - 1) * first.stride) raise(error::kInvalidArgument);
  }
  return first;
}

void clearBlocks(const Target& target, std::span<const Block> blocks, const StartupTerms& startupTerms) {
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    const CellRef c = target.run(d, s, varying, count, step);
    for (int i = 0; i < count; ++i) {
      if (c.text) {
        c.text[i * c.stride] = d == Data::TermTable ? startupTerms(s[varying] + i * step) : Text();
      } else if (c.integer) {
        c.integer[i * c.stride] = 0;
      } else {
        c.single[i * c.stride] = 0;
      }
    }
  });
}

void writeBlocks(LineWriter& out, const Target& target, std::span<const Block> blocks) {
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    const CellRef c = target.run(d, s, varying, count, step);
    if (c.text) {
      for (int i = 0; i < count; ++i) out.text(c.text[i * c.stride]);
    } else if (c.integer) {
      out.integers(c.integer, c.stride, count);
    } else {
      out.singles(c.single, c.stride, count);
    }
  });
}

void readBlocks(ItemReader& in, const Target& target, std::span<const Block> blocks) {
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    const CellRef c = target.run(d, s, varying, count, step);
    if (c.text) {
      for (int i = 0; i < count; ++i) c.text[i * c.stride] = in.readText();
    } else if (c.integer) {
      for (int i = 0; i < count; ++i) c.integer[i * c.stride] = in.readLong();
    } else {
      for (int i = 0; i < count; ++i) c.single[i * c.stride] = in.readSingle();
    }
  });
}

}  // namespace tarno::data::files

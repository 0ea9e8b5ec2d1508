#include "tools/cell_assignment.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/error.hpp"
#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/scramble.hpp"
#include "tools/options.hpp"

namespace tarno::tools {
namespace {

using data::Tables;

/// Subscripts in storage order (the last runs fastest) to the element's place.
std::size_t flatIndex(std::span<const std::size_t> extents, std::span<const long long> subscripts) {
  std::size_t flat = 0;
  for (std::size_t d = 0; d < extents.size(); ++d) flat = flat * extents[d] + static_cast<std::size_t>(subscripts[d]);
  return flat;
}

/// What a table's single cells hold: whole numbers, which must read back
/// exactly, or real values, which take the nearest value a stored line holds.
enum class Values { kWhole, kReal };

/// The widest values the files give back as they were set. A 32-bit cell is
/// stored whole, its term added: its highest value leaves room for the
/// highest term. A single keeps six digits with its term. A class's level
/// coefficient is stored as millionths split into thousands and units, the
/// thousands with a term, so it keeps three decimals of six digits.
constexpr double kLowestLong = std::numeric_limits<std::int32_t>::min();
constexpr double kHighestLong = std::numeric_limits<std::int32_t>::max() - data::scramble::kHighestTerm;
constexpr double kHighestSingle = data::scramble::kHighestExactWhole;
constexpr double kLargestCoefficient = data::scramble::kHighestExactWhole / 1000.0;
static_assert(kLargestCoefficient == 939.999, "the refusal below names the range");

/// The number `text`, as a cell of type `Cell` rounds it; UsageError, naming
/// the cell and the range, when it is no number or the file would not carry
/// it (a whole-number cell also when it would not give it back exactly).
template <class Cell>
Cell numberCell(const std::string& text, std::string_view spec, Values values) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
    throw UsageError("--set " + std::string(spec) + ": \"" + printable(text) + "\" is not a number");
  }
  const auto refuse = [&](const std::string& range) {
    throw UsageError("--set " + std::string(spec) + ": " + printable(text) + " is not " + range);
  };
  const auto wholeRange = [](double lowest, double highest) {
    return "a whole number from " + std::to_string(static_cast<long long>(lowest)) + " to " +
           std::to_string(static_cast<long long>(highest));
  };
  if (values == Values::kReal) {
    if (std::fabs(v) > kLargestCoefficient) refuse("a value from -939.999 to 939.999");
  } else if (std::is_same_v<Cell, Long>) {
    if (v != std::floor(v) || v < kLowestLong || v > kHighestLong) refuse(wholeRange(kLowestLong, kHighestLong));
  } else if (v != std::floor(v) || std::fabs(v) > kHighestSingle) {
    refuse(wholeRange(-kHighestSingle, kHighestSingle));
  }
  try {
    return Cell(v);
  } catch (const RuntimeError&) {
    throw UsageError("--set " + std::string(spec) + ": " + printable(text) + " does not fit the cell");
  }
}

data::Text textCell(const std::string& utf8, std::string_view spec) {
  std::optional<std::string> cp932 = sjis::fromUtf8Exactly(utf8);
  if (!cp932) throw UsageError("--set " + std::string(spec) + ": the text has a character CP932 lacks");
  if (!data::readsBackWhole(*cp932)) {
    throw UsageError("--set " + std::string(spec) + ": a text item holds no comma, colon or line break, nor starts with \"");
  }
  return *cp932;
}

/// The cell `value` sets in a table of `T`s: a text or a number.
template <class T>
T tableCell(const std::string& value, std::string_view spec, Values values) {
  if constexpr (std::is_same_v<T, data::Text>) {
    return textCell(value, spec);
  } else {
    return numberCell<T>(value, spec, values);
  }
}

/// A table the files carry: how to set one of its cells.
struct TableEntry {
  std::string_view name;
  std::function<CellAssignment(std::string_view spec, std::span<const std::string> subscripts, const std::string& value)>
      parse;
};

template <class T, std::size_t... Extents>
TableEntry entry(std::string_view name, CheckedArray<T, Extents...> Tables::*table, Values values = Values::kWhole) {
  return {name, [name, table, values](std::string_view spec, std::span<const std::string> given, const std::string& value) {
            using Array = CheckedArray<T, Extents...>;
            if (given.size() != Array::kRank) {
              throw UsageError("--set " + std::string(spec) + ": " + std::string(name) + " wants " +
                               std::to_string(Array::kRank) + " subscript(s)");
            }
            std::vector<long long> subscripts;
            for (std::size_t d = 0; d < Array::kRank; ++d) {
              subscripts.push_back(wholeIn(given[d], 0, static_cast<long long>(Array::extent(d)) - 1,
                                           "--set " + std::string(spec) + ": subscript " + std::to_string(d + 1)));
            }
            const std::size_t flat = flatIndex(Array::kExtents, subscripts);
            const T cell = tableCell<T>(value, spec, values);
            return CellAssignment{std::string(spec), [table, flat, cell](Tables& t) { *((t.*table).begin() + flat) = cell; }};
          }};
}

// --- the user's settings the user file carries ---------------------------------

struct CarriedSetting {
  int element;
  int highest;
  void (*park)(Tables&, int);
};

const std::array<CarriedSetting, 4> kCarriedSettings{{
    {data::pb::kMessageTime, 10000, [](Tables& t, int v) { t.ShopStock(data::items::kSavedMessageTimeElement) = v; }},
    {data::pb::kGroupsWithPictures, 4, [](Tables& t, int v) { data::party::setParkedPictureGroups(t, v); }},
    {data::pb::kMusicOff, 1, [](Tables& t, int v) { data::adventurers::setParkedMusicOff(t, v); }},
    {data::pb::kSoundFormat, 2, [](Tables& t, int v) { data::adventurers::setParkedSoundFormat(t, v); }},
}};

TableEntry parameterBlockEntry() {
  return {"ParameterBlock", [](std::string_view spec, std::span<const std::string> given, const std::string& value) {
            const std::string where = "--set " + std::string(spec);
            if (given.size() != 1) throw UsageError(where + ": ParameterBlock wants 1 subscript");
            const auto last = static_cast<long long>(decltype(Tables::ParameterBlock)::extent(0)) - 1;
            const long long element = wholeIn(given[0], 0, last, where + ": element");
            for (const CarriedSetting& s : kCarriedSettings) {
              if (s.element != element) continue;
              const int v = static_cast<int>(wholeIn(value, 0, s.highest, where));
              return CellAssignment{std::string(spec), [s, v](Tables& t) { s.park(t, v); }};
            }
            throw UsageError(where + ": of ParameterBlock only 22, 27, 39 and 40 are carried by the user file");
          }};
}

const std::vector<TableEntry>& tableEntries() {
  static const std::vector<TableEntry> entries{
      // the system file
      entry("TermTable", &Tables::TermTable),
      entry("SystemSettings", &Tables::SystemSettings),
      entry("ClassTable", &Tables::ClassTable),
      entry("ClassNames", &Tables::ClassNames),
      entry("ClassCoefficientParts", &Tables::ClassCoefficientParts),
      entry("ClassLevelCoefficients", &Tables::ClassLevelCoefficients, Values::kReal),
      entry("RaceTable", &Tables::RaceTable),
      entry("RaceNames", &Tables::RaceNames),
      entry("AbilityNames", &Tables::AbilityNames),
      entry("MonsterTable", &Tables::MonsterTable),
      entry("MonsterNames", &Tables::MonsterNames),
      entry("ItemTable", &Tables::ItemTable),
      entry("ItemNames", &Tables::ItemNames),
      entry("ShopStockInitial", &Tables::ShopStockInitial),
      entry("SpellTable", &Tables::SpellTable),
      entry("SpellNames", &Tables::SpellNames),
      entry("ChestTrapTable", &Tables::ChestTrapTable),
      entry("ChestTrapNames", &Tables::ChestTrapNames),
      entry("TreasureRankTable", &Tables::TreasureRankTable),
      entry("FloorEncounterTable", &Tables::FloorEncounterTable),
      entry("FloorEntryRules", &Tables::FloorEntryRules),
      entry("ScenarioStamp", &Tables::ScenarioStamp),
      entry("ScenarioPin", &Tables::ScenarioPin),
      // the user file
      entry("CharacterNames", &Tables::CharacterNames),
      entry("CharacterTable", &Tables::CharacterTable),
      entry("CharacterCounters", &Tables::CharacterCounters),
      entry("PartyState", &Tables::PartyState),
      entry("ExploredMarks", &Tables::ExploredMarks),
      entry("ShopStock", &Tables::ShopStock),
      entry("ResistanceTargets", &Tables::ResistanceTargets),
      parameterBlockEntry(),
  };
  return entries;
}

}  // namespace

CellAssignment parseCellAssignment(std::string_view spec) {
  const std::size_t equals = spec.find('=');
  if (equals == std::string_view::npos) throw UsageError("--set wants TABLE,I[,J...]=VALUE, not " + printable(spec));
  const std::vector<std::string> fields = commaFields(spec.substr(0, equals));
  const std::string value(spec.substr(equals + 1));
  for (const TableEntry& e : tableEntries()) {
    if (e.name == fields[0]) return e.parse(printable(spec), std::span(fields).subspan(1), value);
  }
  throw UsageError("--set " + printable(spec) + ": " + printable(fields[0]) +
                   " is no table the scenario's files carry (the current floor is set with --event and --text)");
}

}  // namespace tarno::tools

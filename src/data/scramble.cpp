#include "data/scramble.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::data::scramble {
namespace {

/// The one term shape, and the reader rule, of a table:
///   key MOD (modulus [+ first subscript])
///   + addend + groupAddend × last subscript
///   + (mixFactor × (first subscript + mixShift) × other subscripts) [MOD mixModulus]
/// A mixModulus of 0 leaves the mixing part unreduced.
struct Shape {
  Table table;
  int rank;
  std::array<int, 3> extents;
  int modulus;
  bool modulusTakesFirst;
  int addend;
  int groupAddend;
  int mixFactor;
  int mixShift;
  int mixModulus;
  bool skipsZero;
};

constexpr bool kEvery = false;
constexpr bool kNonZero = true;

// Addends of 40000-49999 keep every term above the most negative value a
// table holds (ages go down to −32000, a monster's experience field to
// −30000); the key part stays below 10000 and the mixing part below 9000, so
// no term reaches 60000. The explored marks follow the shape whose addend is
// a multiple of the group: their modulus exceeds every key, so the key part
// is the key itself and group 0 still gets a term of at least 1000.
constexpr Shape kShapes[] = {
    {Table::ScenarioStamp, 1, {3}, 7919, false, 41077, 0, 613, 0, 0, kEvery},
    {Table::SystemSettings, 1, {100}, 5209, true, 43391, 0, 71, 0, 0, kNonZero},
    {Table::ClassTable, 2, {15, 23}, 3301, true, 40813, 0, 1, 0, 283, kNonZero},
    {Table::RaceTable, 2, {8, 13}, 6007, true, 47129, 0, 1, 0, 59, kNonZero},
    {Table::FloorEncounterTable, 2, {30, 7}, 2711, true, 45263, 0, 1, 0, 101, kNonZero},
    {Table::ChestTrapTable, 2, {15, 2}, 4397, true, 42557, 0, 1, 0, 23, kEvery},
    {Table::SpellTable, 2, {121, 6}, 1789, true, 48611, 0, 1, 0, 409, kNonZero},
    {Table::TreasureRankTable, 2, {45, 16}, 7103, true, 44021, 0, 1, 0, 331, kNonZero},
    {Table::FloorEntryRules, 2, {30, 2}, 3877, true, 46153, 0, 1, 0, 47, kNonZero},
    {Table::ItemTable, 2, {361, 37}, 2293, true, 41597, 0, 1, 0, 797, kNonZero},
    {Table::MonsterTable, 2, {360, 37}, 5651, true, 49033, 0, 1, 0, 887, kNonZero},
    {Table::ShopStockInitial, 1, {361}, 4909, true, 42989, 0, 37, 0, 719, kNonZero},
    {Table::ClassCoefficientPart0, 0, {}, 3527, false, 44501, 0, 0, 0, 0, kEvery},
    {Table::ClassCoefficientPart1, 0, {}, 6311, false, 40357, 0, 0, 0, 0, kEvery},
    {Table::CharacterTable, 2, {20, 55}, 2459, true, 47701, 0, 1, 0, 613, kNonZero},
    {Table::CharacterCounters, 2, {20, 6}, 5003, true, 43669, 0, 1, 0, 97, kEvery},
    {Table::ExploredMarks, 3, {20, 20, 6}, 10007, true, 0, 7919, 1, 0, 577, kNonZero},
    {Table::PartyState, 1, {31}, 1933, true, 45887, 0, 29, 0, 211, kNonZero},
    {Table::ShopStock, 1, {361}, 7417, true, 41893, 0, 53, 0, 683, kNonZero},
    {Table::UserStampCheck, 0, {}, 4241, false, 46997, 0, 0, 0, 0, kEvery},
    {Table::MarksChecksum, 0, {}, 2851, false, 43159, 0, 0, 0, 0, kEvery},
    {Table::FloorLayer0, 2, {20, 20}, 3001, true, 44777, 0, 1, 0, 157, kEvery},
    {Table::FloorLayer1, 2, {20, 20}, 5381, true, 41213, 0, 1, 0, 389, kEvery},
    {Table::FloorLayer2, 2, {20, 20}, 1597, true, 48337, 0, 1, 0, 271, kEvery},
    {Table::FloorLayer3, 2, {20, 20}, 6829, true, 42683, 0, 1, 0, 113, kEvery},
    {Table::FloorLayer4, 2, {20, 20}, 2137, true, 47431, 0, 1, 0, 331, kNonZero},
    {Table::FloorLayer5, 2, {20, 20}, 4603, true, 40591, 0, 1, 0, 197, kNonZero},
    {Table::FloorLayer6, 2, {20, 20}, 7591, true, 45119, 0, 1, 0, 61, kNonZero},
    {Table::FloorLayer7, 2, {20, 20}, 3659, true, 43867, 0, 1, 0, 241, kNonZero},
    {Table::FloorSettings, 1, {4}, 6563, true, 46471, 0, 887, 0, 0, kEvery},
    {Table::FloorTexts, 2, {10, 29}, 2381, true, 42209, 0, 1, 7, 251, kNonZero},
    {Table::FloorStampCheck, 0, {}, 5437, false, 44893, 0, 0, 0, 0, kEvery},
    {Table::FloorNumberCheck, 0, {}, 1151, false, 47963, 0, 0, 0, 0, kEvery},
};

constexpr std::int64_t lowestTerm(const Shape& s) {
  const bool keyIsItsOwnRemainder = s.modulus > kKeyMax;
  return s.addend + (keyIsItsOwnRemainder ? kKeyMin : 0);
}

constexpr std::int64_t highestTerm(const Shape& s) {
  std::int64_t modulus = s.modulus + (s.modulusTakesFirst ? s.extents[0] - 1 : 0);
  std::int64_t keyPart = modulus - 1 < kKeyMax ? modulus - 1 : kKeyMax;
  std::int64_t group = s.rank > 0 ? std::int64_t{s.groupAddend} * (s.extents[s.rank - 1] - 1) : 0;
  std::int64_t mix = 0;
  if (s.mixModulus > 0) {
    mix = s.mixModulus - 1;
  } else if (s.mixFactor != 0) {
    mix = s.mixFactor;
    for (int d = 0; d < s.rank; ++d) mix *= s.extents[d] - 1 + (d == 0 ? s.mixShift : 0);
  }
  return s.addend + group + keyPart + mix;
}

constexpr bool shapesAreSound() {
  int index = 0;
  for (const Shape& s : kShapes) {
    if (static_cast<int>(s.table) != index++) return false;  // indexed by Table
    if (s.modulus <= 0) return false;
    const std::int64_t lowest = s.table == Table::ExploredMarks ? kKeyMin : kLowestTerm;
    if (lowestTerm(s) < lowest || highestTerm(s) > kHighestTerm) return false;
  }
  return true;
}
static_assert(shapesAreSound());
// Experience and gold reach 1999999999 and are stored with all their digits.
static_assert(std::int64_t{1999999999} + kHighestTerm <= std::numeric_limits<std::int32_t>::max());

const Shape& shapeOf(Table table) {
  return kShapes[static_cast<std::size_t>(table)];
}

/// The part of a term that the key takes part in. Every modulus is
/// positive, so % is MOD here.
constexpr std::int32_t keyPart(const Shape& s, std::int32_t wholeKey, int firstSubscript) {
  return wholeKey % (s.modulus + (s.modulusTakesFirst ? firstSubscript : 0));
}

/// The rest of a term (addend, group and mixing parts), which no key
/// changes, of one number whose subscripts are inside its table.
constexpr std::int32_t keylessPart(const Shape& s, std::span<const int> subscripts) {
  const std::int32_t group = s.rank > 0 ? s.groupAddend * subscripts[s.rank - 1] : 0;
  std::int32_t mix = 0;
  if (s.mixFactor != 0) {
    mix = s.mixFactor;
    for (int d = 0; d < s.rank; ++d) mix *= subscripts[d] + (d == 0 ? s.mixShift : 0);
    if (s.mixModulus > 0) mix %= s.mixModulus;
  }
  return s.addend + group + mix;
}

constexpr std::size_t elementCount(const Shape& s) {
  std::size_t count = 1;
  for (int d = 0; d < s.rank; ++d) count *= static_cast<std::size_t>(s.extents[d]);
  return count;
}

/// The keyless parts of every element of table `kTable`, in the order of its
/// elements, worked out when the program is built: a save adds a key part
/// to each, one per row at most, instead of working every term out again.
template <std::size_t kTable>
constexpr auto kKeylessParts = [] {
  constexpr Shape s = kShapes[kTable];
  std::array<std::int32_t, elementCount(s)> parts{};
  std::array<int, 3> subscripts{};
  for (std::int32_t& part : parts) {
    part = keylessPart(s, std::span<const int>(subscripts.data(), static_cast<std::size_t>(s.rank)));
    // The next element: the last subscript moves fastest.
    for (int d = s.rank - 1; d >= 0 && ++subscripts[static_cast<std::size_t>(d)] == s.extents[d]; --d) {
      subscripts[static_cast<std::size_t>(d)] = 0;
    }
  }
  return parts;
}();

/// Every table's keyless parts, indexed by `Table`.
constexpr auto kKeyless = []<std::size_t... kTable>(std::index_sequence<kTable...>) {
  return std::array<std::span<const std::int32_t>, sizeof...(kTable)>{
      std::span<const std::int32_t>(kKeylessParts<kTable>)...};
}(std::make_index_sequence<std::size(kShapes)>{});

/// The table's constants were laid out for the array they scramble.
template <class T, std::size_t... Extents>
void checkExtents([[maybe_unused]] Table table, const CheckedArray<T, Extents...>&) {
  [[maybe_unused]] const Shape& s = shapeOf(table);
  constexpr std::array<std::size_t, sizeof...(Extents)> extents{Extents...};
  assert(s.rank == static_cast<int>(extents.size()));
  for (std::size_t d = 0; d < extents.size(); ++d) assert(s.extents[d] == static_cast<int>(extents[d]));
}

/// Calls fn(table, array, first element) for the scrambled tables of `kind`.
template <class Fn>
void forEachRange(Tables& t, FileKind kind, Fn&& visit) {
  auto fn = [&visit](Table table, auto& array, std::size_t first) {
    checkExtents(table, array);
    visit(table, array, first);
  };
  if (kind == FileKind::System) {
    fn(Table::ScenarioStamp, t.ScenarioStamp, 1);  // element 0 is the identity number
    fn(Table::ClassTable, t.ClassTable, 0);
    fn(Table::RaceTable, t.RaceTable, 0);
    fn(Table::SystemSettings, t.SystemSettings, 1);  // element 0 is the key
    fn(Table::FloorEncounterTable, t.FloorEncounterTable, 0);
    fn(Table::ChestTrapTable, t.ChestTrapTable, 0);
    fn(Table::SpellTable, t.SpellTable, 0);
    fn(Table::TreasureRankTable, t.TreasureRankTable, 0);
    fn(Table::FloorEntryRules, t.FloorEntryRules, 0);
    fn(Table::ItemTable, t.ItemTable, 0);
    fn(Table::MonsterTable, t.MonsterTable, 0);
    fn(Table::ShopStockInitial, t.ShopStockInitial, 0);
  } else {
    fn(Table::CharacterTable, t.CharacterTable, 0);
    fn(Table::CharacterCounters, t.CharacterCounters, 0);
    fn(Table::ExploredMarks, t.ExploredMarks, 0);
    fn(Table::PartyState, t.PartyState, 0);
    fn(Table::ShopStock, t.ShopStock, 0);
  }
}

}  // namespace

Table floorLayer(int layer) {
  if (layer < 0 || layer >= kFloorLayers) raise(error::kSubscript);
  return static_cast<Table>(static_cast<int>(Table::FloorLayer0) + layer);
}

Table classCoefficientPart(int part) {
  if (part < 0 || part > 1) raise(error::kSubscript);
  return part == 0 ? Table::ClassCoefficientPart0 : Table::ClassCoefficientPart1;
}

int drawKey(Random& random) {
  return kKeyMin + num::intFloor(static_cast<double>(random.next()) * (kKeyMax - kKeyMin + 1));
}

std::int32_t termAt(Table table, double key, std::span<const int> subscripts) {
  const Shape& s = shapeOf(table);
  assert(static_cast<int>(subscripts.size()) == s.rank);
  for (int d = 0; d < s.rank; ++d) {
    if (subscripts[d] < 0 || subscripts[d] >= s.extents[d]) raise(error::kSubscript);
  }
  return keyPart(s, num::whole(key), s.rank > 0 ? subscripts[0] : 0) + keylessPart(s, subscripts);
}

void fillTerms(Table table, double key, std::vector<std::int32_t>& terms) {
  const Shape& s = shapeOf(table);
  const std::span<const std::int32_t> keyless = kKeyless[static_cast<std::size_t>(table)];
  terms.resize(keyless.size());
  const std::int32_t wholeKey = num::whole(key);
  // The key part changes only with the first subscript, and only in tables
  // whose modulus takes it: one remainder a row, or one for the table.
  const int rows = s.modulusTakesFirst ? s.extents[0] : 1;
  const std::size_t rowSize = keyless.size() / static_cast<std::size_t>(rows);
  std::size_t i = 0;
  for (int first = 0; first < rows; ++first) {
    const std::int32_t rowKeyPart = keyPart(s, wholeKey, first);
    for (const std::size_t rowEnd = i + rowSize; i < rowEnd; ++i) terms[i] = rowKeyPart + keyless[i];
  }
}

bool skipsStoredZero(Table table) {
  return shapeOf(table).skipsZero;
}

namespace {

/// A cell moved by a term: a single as `withTerm` moves it, a 32-bit cell
/// rounded and checked as every store into it is.
Single moved(Single cell, std::int32_t term) { return withTerm(cell, term); }
Long moved(Long cell, std::int32_t term) { return static_cast<double>(cell) + term; }

/// A cell with its term taken off. A counter a hand-edited file holds above
/// the largest one a save writes (or below the least 32-bit number) comes out
/// at that bound.
Single takenOff(Single cell, std::int32_t term) { return withTerm(cell, -term); }
Long takenOff(Long cell, std::int32_t term) {
  constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
  return std::clamp(static_cast<double>(cell) - term, kLeast, double{adventurers::kLargestCounter});
}

}  // namespace

void addTerms(Tables& tables, FileKind kind, double key) {
  std::vector<std::int32_t> terms;
  forEachRange(tables, kind, [key, &terms](Table table, auto& array, std::size_t first) {
    fillTerms(table, key, terms);
    auto cell = array.begin() + static_cast<std::ptrdiff_t>(first);
    for (std::size_t i = first; i < terms.size(); ++i, ++cell) *cell = moved(*cell, terms[i]);
  });
}

void removeTerms(Tables& tables, FileKind kind, double key, Zeros zeros) {
  std::vector<std::int32_t> terms;
  forEachRange(tables, kind, [key, zeros, &terms](Table table, auto& array, std::size_t first) {
    const bool keepZeros = zeros == Zeros::PerTable && skipsStoredZero(table);
    fillTerms(table, key, terms);
    auto cell = array.begin() + static_cast<std::ptrdiff_t>(first);
    for (std::size_t i = first; i < terms.size(); ++i, ++cell) {
      const bool kept = keepZeros && static_cast<double>(*cell) == 0;
      *cell = kept ? *cell : takenOff(*cell, terms[i]);
    }
  });
}

void removeWrittenTerms(Tables& tables) {
  const double systemKey = tables.SystemSettings(settings::kFileKeyCell);
  const double userKey = tables.EditorParameterBlock(epb::kFloorOrUserKey);
  removeTerms(tables, FileKind::System, systemKey, Zeros::PerTable);
  removeTerms(tables, FileKind::User, userKey, Zeros::PerTable);
}

}  // namespace tarno::data::scramble

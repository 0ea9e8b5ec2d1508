/*
 * Turns the values of `--event` and `--text` into structs, and writes such structs into the tables
 * of a floor. The two halves run apart: parsing checks each field and throws UsageError, and
 * applying trusts what it is given and checks nothing again. Applying does not look at the
 * struct's `floor`, so the caller must have that floor in the tables at that moment.
 */
#include "tools/floor_edits.hpp"

#include <optional>
#include <vector>

#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/scramble.hpp"
#include "tools/options.hpp"

namespace tarno::tools {
namespace {

namespace fl = data::floor;

/// The highest parameter whose layer (parameter × 100 plus the two low
/// digits) reads back exactly from the floor file, whatever its scramble term.
constexpr int kHighestParameter = (data::scramble::kHighestExactWhole - 99) / 100;
// The largest number two decimal digits hold, the same 99 that kHighestParameter leaves room for.
constexpr int kHighestEventCode = 99;

}  // namespace

SquareEvent parseSquareEvent(std::string_view value) {
  // Empty fields are kept, so "1,2,,0,5" has five fields and is refused for its empty y instead of
  // shifting the later ones.
  const std::vector<std::string> f = commaFields(value);
  if (f.size() < 5 || f.size() > 9) throw UsageError("--event wants F,X,Y,S,CODE[,P1,P2,P3,P4]");
  const std::string where = "--event " + printable(value) + ": ";
  SquareEvent e;
  e.floor = static_cast<int>(wholeIn(f[0], 1, data::kFloorCount, where + "the floor"));
  e.x = static_cast<int>(wholeIn(f[1], 0, data::kFloorSide - 1, where + "x"));
  e.y = static_cast<int>(wholeIn(f[2], 0, data::kFloorSide - 1, where + "y"));
  e.setting = static_cast<int>(wholeIn(f[3], 0, fl::kSettingCount - 1, where + "the setting"));
  e.code = static_cast<int>(wholeIn(f[4], 0, kHighestEventCode, where + "the code"));
  // Parameters left out stay 0. The limit of nine fields keeps the index inside the array of four:
  // field 8 goes to index 3 and is called parameter 4 in a refusal.
  for (std::size_t j = 5; j < f.size(); ++j) {
    e.parameters[j - 5] =
        static_cast<int>(wholeIn(f[j], 0, kHighestParameter, where + "parameter " + std::to_string(j - 4)));
  }
  return e;
}

FloorTextLine parseFloorText(std::string_view value) {
  const std::size_t first = value.find(',');
  // Just the first two commas separate fields, so the text may hold commas itself: "1,0,a,b" gives
  // the text "a,b".
  const std::size_t second = first == std::string_view::npos ? first : value.find(',', first + 1);
  if (second == std::string_view::npos) throw UsageError("--text wants F,ROW,TEXT");
  const std::string where = "--text " + printable(value) + ": ";
  FloorTextLine line;
  line.floor = static_cast<int>(wholeIn(value.substr(0, first), 1, data::kFloorCount, where + "the floor"));
  line.row = static_cast<int>(
      wholeIn(value.substr(first + 1, second - first - 1), 0, data::kFloorTextCount - 1, where + "the row"));
  std::optional<std::string> cp932 = sjis::fromUtf8Exactly(value.substr(second + 1));
  if (!cp932) throw UsageError(where + "the text has a character CP932 lacks");
  if (cp932->size() > static_cast<std::size_t>(fl::kTextBytes)) {
    throw UsageError(where + "the text is longer than " + std::to_string(fl::kTextBytes) + " bytes in CP932");
  }
  // The size check above keeps this subtraction from wrapping; a text of 5 bytes gets 23 blanks.
  line.cp932 = *cp932 + std::string(static_cast<std::size_t>(fl::kTextBytes) - cp932->size(), ' ');
  return line;
}

void applySquareEvent(data::Tables& t, const SquareEvent& e) {
  fl::clearEvent(t, e.x, e.y, e.setting);
  if (e.code == fl::kPlainFloor) return;
  fl::placeEvent(t, e.x, e.y, e.setting, e.code, e.parameters[0]);
  // placeEvent has taken parameter 0, so the rest start at 1. `parameters` has four elements,
  // which kParameterCount must not exceed.
  for (int j = 1; j < fl::kParameterCount; ++j) fl::setParameter(t, e.x, e.y, e.setting, j, e.parameters[j]);
}

void applyFloorText(data::Tables& t, const FloorTextLine& text) {
  t.FloorTextStrings(text.row) = text.cp932;
}

}  // namespace tarno::tools

/*
 * Prints the effect words, then the party panel's frame when the display mode calls for it, and
 * last one of two endings: the test-play captions or the coordinates. Test play returns before the
 * coordinates are considered, so the two never appear together. Everything is read from the tables
 * at each call, and nothing is written back to them.
 */
#include "views/status_line.hpp"

#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::views {
namespace pe = data::party::element;
namespace {

constexpr int kRow = 0;
constexpr std::array<int, 5> kEffectColumns{20, 29, 38, 47, 56};
constexpr int kStatusFirst = 1;

int whole(double v) { return num::whole(v); }

/// A number right-aligned in two columns.
std::string twoColumns(int v) {
  // Pads but never cuts: 5 becomes " 5", while 123 keeps its three digits and pushes the rest of
  // the line right.
  std::string digits = std::to_string(v);
  return digits.size() < 2 ? std::string(2 - digits.size(), ' ') + digits : digits;
}

/// Floor, the squares north and east, and the facing word, 19 columns.
std::string coordinateLine(const data::Tables& t) {
  const data::party::Place at = data::party::place(t);
  return twoColumns(at.floor) + sjis::fromUtf8("階 北") + twoColumns(at.y) + sjis::fromUtf8(" 東") +
         twoColumns(at.x) + " " + t.DirectionNames(at.facing % 4) + sjis::fromUtf8("向");
}

}  // namespace

void printEffectWords(platform::Screen& screen, const data::Tables& t, int row, const std::array<int, 5>& columns) {
  const auto in = [&](int e) { return whole(t.PartyState(e)) > 0; };
  // A timed light that is a multiple of 1000 has no time left and does not count, though the
  // element itself is above 0.
  const bool light = num::mod(whole(t.PartyState(pe::kTimedLight)), 1000) > 0 || in(pe::kLight);
  const std::array<std::pair<const char*, bool>, 5> words{{
      {"照明", light},
      {"防御", in(pe::kAcEffect)},
      {"識別", in(pe::kIdentification)},
      {"浮遊", in(pe::kFlying)},
      {"透明", in(pe::kInvisible)},
  }};
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Words and columns are matched by index, so a caller's columns must follow the order of the
    // words array.
    screen.locate(columns[i], row);
    screen.print(words[i].second ? sjis::fromUtf8(words[i].first) : std::string(4, ' '));
  }
}

void drawStatusLine(platform::Screen& screen, const data::Tables& t) {
  printEffectWords(screen, t, kRow, kEffectColumns);
  if (whole(t.ParameterBlock(data::pb::kScreenDisplayMode)) == kStatusFirst) {
    // The panel grows by 18 pixels per possible member, not per present one. A maximum of 6 gives
    // h = 108: the fill ends at y 394 and the frame, one pixel outside it, at 395.
    const int h = 18 * data::settings::maxPartySize(t);
    screen.filledBox(63, 287, 638, 286 + h, 0);
    screen.box(62, 286, 639, 287 + h, 13);
  }
  if (data::pb::test_play::inTestPlay(t.ParameterBlock(data::pb::kTestPlayState))) {
    ui::printAt(screen, 0, kRow, sjis::fromUtf8("テストプレイ"));
    ui::printAt(screen, 64, kRow, sjis::fromUtf8("３キーで２Ｄ表示"));
    return;
  }
  const int restriction = whole(t.FloorSettings(data::floor::settings::kLocationLimit));
  // Coordinates need both a floor that allows them and the coordinates-only map mode; failing
  // either leaves this part of the row untouched.
  if (restriction == int(data::floor::LocationLimit::kNothing) ||
      whole(t.ShopStockInitial(data::items::kMapModeElement)) != data::items::kCoordinatesOnlyMode)
    return;
  ui::printAt(screen, 61, kRow, coordinateLine(t));
}

}  // namespace tarno::views

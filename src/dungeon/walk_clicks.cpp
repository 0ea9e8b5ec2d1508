/*
 * Turns a click's position into a key or a test-play action, so that the walking input can treat a
 * clicked key like a typed one. The regions are tested in a fixed order, and the later tests rely
 * on the earlier ones having returned.
 */
#include "dungeon/walk_clicks.hpp"

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;

WalkClick key(const char* k) { return {WalkClick::Kind::Key, k}; }

}  // namespace

const ui::MenuEntry& directMoveButton() {
  static const ui::MenuEntry button{.left = 362,
                                    .top = 46,
                                    .right = 434,
                                    .bottom = 78,
                                    .area = {362, 46, 434, 78, ""},
                                    .label = "直接移動"_sj,
                                    .colour = 13,
                                    .graphic = ui::GraphicLabel{.x = 366, .y = 54, .magnification = 1, .keyX = 0, .keyY = 0,
                                                                .keyShown = false}};
  return button;
}

WalkClick walkClick(int x, int y, int testPlayState, bool mapOffered) {
  // Tested first because the button lies in the top band, which would otherwise answer "8".
  if (testPlayState == data::pb::test_play::k2d && directMoveButton().area.holds(x, y)) return {WalkClick::Kind::DirectMove};
  const bool middleX = x >= 200 && x <= 440;
  const bool middleY = y >= 140 && y <= 290;
  if (middleX && middleY) {
    // The diagonals run through the corners of the centre. At (400, 215) d is 250: 215 is above
    // 265 but not above 165, so the click means "6". Points on a line count as above.
    const int d = 5 * x / 8;
    const bool above = y <= 415 - d;
    const bool aboveOther = y <= d + 15;
    if (above && aboveOther) return key("8");
    if (aboveOther) return key("6");
    if (above) return key("4");
    return key("2");
  }
  if (middleX && y < 140) return key("8");
  if (middleY && x > 440) return key("6");
  if (middleY && x < 200) return key("4");
  if (middleX) return key("2");
  if (x < 200 && y < 140) return key("G");
  if (x > 440 && y < 140) return key("P");
  if (x < 200) return key("Z");
  if (data::pb::test_play::inTestPlay(testPlayState)) return {WalkClick::Kind::DisplaySwitch};
  if (mapOffered) return key("V");
  return {};
}

}  // namespace tarno::dungeon

#include "dungeon/walk_clicks.hpp"

#include "data/parameter_block.hpp"

namespace tarno::dungeon {
namespace {

WalkClick key(const char* k) { return {WalkClick::Kind::Key, k}; }

}  // namespace

WalkClick walkClick(int x, int y, int testPlayState, bool mapOffered) {
  if (testPlayState == data::pb::test_play::k2d && x >= 362 && x <= 434 && y >= 46 && y <= 78) return {WalkClick::Kind::DirectMove};
  const bool middleX = x >= 200 && x <= 440;
  const bool middleY = y >= 140 && y <= 290;
  if (middleX && middleY) {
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

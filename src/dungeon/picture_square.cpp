// The picture square: a BMP over the view once per step, in one of four
// sizes, with the blinking wait on row 0. A picture that cannot be loaded or
// drawn is simply not shown: the wait comes all the same.

#include "dungeon/picture_square.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "data/fields/floor.hpp"
#include "dungeon/text_squares.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

namespace pb = data::pb;
namespace fl = data::floor;

constexpr std::array<PictureRect, 4> kSizes{{
    {260, 155, 120, 120},
    {248, 143, 145, 145},
    {176, 71, 289, 289},
    {5, 17, 631, 397},
}};

}  // namespace

std::string squarePictureFile(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%XG.BMP", static_cast<unsigned>(number));
  return name;
}

PictureRect squarePictureRect(int size) {
  return size >= 0 && size < int(kSizes.size()) ? kSizes[std::size_t(size)] : kSizes[0];
}

DungeonStep pictureSquare(Walk& w) {
  data::Tables& t = w.t();
  Single& mark = oneTimeMark(w);
  if (mark == 1) return DungeonStep::EncounterTest;
  if (w.state.squareEvent == fl::kPictureWithItem && !partyCarries(t, squareParameter(w, 3))) return DungeonStep::Input;
  if (facingRefused(w)) return DungeonStep::EncounterTest;
  mark = 1;
  platform::Platform& io = w.ctx.io;
  w.state.savedErrorSite = w.state.errorSite;
  w.state.errorSite = kPictureSite;
  io.picture().load(io.files(), squarePictureFile(squareParameter(w, 0)));
  const PictureRect r = squarePictureRect(squareParameter(w, 2));
  io.screen().filledBox(6, 18, 634, 412, 0);
  io.picture().draw(io.screen(), r.left, r.top, r.width, r.height);
  if (w.state.activeSetting == 0) w.state.pictureShown = 1;
  return DungeonStep::PictureEnd;
}

DungeonStep pictureEnd(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  w.ctx.io.files().closeAll();
  w.ctx.io.picture().free();
  t.ParameterBlock(pb::kClickFlag) = 0;
  w.ctx.io.clickEvent(true);
  if (!ui::waitKey(w.ctx, 0, w.state.promptBlink).empty()) w.ctx.io.clickEvent(false);
  w.state.errorSite = w.state.savedErrorSite;
  ui::printAt(screen, 24, 0, std::string(30, ' '));
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon

// The trap squares: the trap's words, then member by member in marching
// order the blow of a pit or a cave-in (the HP column of the panel follows
// it, a death is told) or the poison of a pool or a mist.

#include <cmath>
#include <string>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/terms.hpp"
#include "dungeon/square_events.hpp"
#include "dungeon/trap_rules.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/member_line.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace fl = data::floor;

constexpr int kHpColumn = 55;
constexpr int kFirstPanelRow = 15;

std::string trapWords(const data::Tables& t, int event) {
  switch (event) {
    case fl::kPit: return data::terms::term(t, data::terms::kPit);
    case fl::kCaveIn: return "  落盤だ !"_sj;
    case fl::kPoisonPool: return " 毒の池だ !"_sj;
    default: return " 毒の霧だ !"_sj;
  }
}

bool poisons(int event) { return event == fl::kPoisonPool || event == fl::kPoisonMist; }

}  // namespace

DungeonStep trapSquare(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const int event = w.state.squareEvent;
  drawMessageBox(screen);
  screen.setColour(6);
  ui::printAt(screen, 34, 9, trapWords(t, event));
  dungeonWait(w);
  const int members = party::memberCount(t);
  for (int slot = 1; slot <= members; ++slot) {
    const double draw = w.ctx.random.next();
    if (poisons(event)) {
      poisonMember(t, slot, draw);
      continue;
    }
    const TrapBlow blow = hurtMember(t, slot, draw);
    ui::printAt(screen, kHpColumn, kFirstPanelRow + slot, ui::rightAligned(blow.hp, 4));
    if (blow.died) {
      ui::printAt(screen, 26, 10, t.CharacterNames(party::memberRow(t, slot)) + " は死んだ"_sj);
      ui::messageWait(w.ctx);
      ui::messageWait(w.ctx);
    }
    ui::printAt(screen, 24, 10, std::string(40, ' '));
  }
  clearMessageBox(screen);
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon

// Dropping an item: gone for good, without confirmation; an equipped item
// stays.

#include <optional>
#include <string>

#include "character/commands.hpp"
#include "character/item_grid.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace terms = data::terms;

constexpr int kRefusalPauseMs = 600;

}  // namespace

void dropItem(Context& ctx, Member member) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::string& item = terms::term(t, terms::kItem);
  // Drawn once, before the loop: a refused pick changes no slot, so the grid still holds for the
  // next try.
  const GridCount grid = drawItemGrid(ctx, member.row, true);
  for (;;) {
    // Clears columns 14 to 53, which a refusal may have filled. The question starts at column 21
    // and would leave the refusal's beginning standing to its left.
    ui::printAt(screen, 14, 11, std::string(40, ' '));
    screen.setColour(7);
    ui::printAt(screen, 21, 11, "どの"_sj + item + "を捨てますか ?"_sj);
    const std::optional<int> slot = pickItem(ctx, member.row, grid.drawn);
    if (!slot) return;
    // Only kCarried may go, so an item in state kCursed is refused like an equipped one, and the
    // loop asks again.
    if (adv::itemState(t, member.row, *slot) == adv::ItemState::kCarried) {
      party::takeOutItem(t, member.row, *slot);
      return;
    }
    screen.setColour(3);
    ui::printAt(screen, 14, 11, terms::term(t, terms::kEquipping) + "している"_sj + item + "は捨てられません"_sj);
    ctx.io.sleep(kRefusalPauseMs);
  }
}

}  // namespace tarno::character

#include "dungeon/handovers.hpp"

#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "ui/not_built.hpp"

namespace tarno::dungeon {

void showCharacterScreenNotBuilt(Context& ctx) {
  ui::showNotBuilt(ctx, data::terms::term(ctx.tables, data::terms::kAdventurer));
}

}  // namespace tarno::dungeon

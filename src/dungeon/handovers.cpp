#include "dungeon/handovers.hpp"

#include <string>

#include "battle/fight.hpp"
#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;

constexpr int kCharacterWord = 33;  // TermTable
constexpr int kSpellWord = 15;      // TermTable

void showNotBuilt(Context& ctx, const std::string& name) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  screen.locate(sjis::centredColumn(39, name), 10);
  screen.print(name);
  while (ui::waitForInput(ctx).key != "0") {
  }
}

}  // namespace

void startBattle(Context& ctx) { battle::fight(ctx, battle::standInSides()); }

void showCharacterScreenNotBuilt(Context& ctx) { showNotBuilt(ctx, ctx.tables.TermTable(kCharacterWord)); }

void showSpellReferenceNotBuilt(Context& ctx) { showNotBuilt(ctx, ctx.tables.TermTable(kSpellWord)); }

}  // namespace tarno::dungeon

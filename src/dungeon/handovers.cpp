#include "dungeon/handovers.hpp"

#include <string>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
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

void showBattleNotBuilt(Context& ctx) {
  const int kind = static_cast<int>(ctx.tables.ParameterBlock(data::pb::kEncounterKind).value());
  showNotBuilt(ctx, "戦闘（遭遇の種類"_sj + std::to_string(kind) + "）"_sj);
}

void showCharacterScreenNotBuilt(Context& ctx) { showNotBuilt(ctx, ctx.tables.TermTable(kCharacterWord)); }

void showSpellReferenceNotBuilt(Context& ctx) { showNotBuilt(ctx, ctx.tables.TermTable(kSpellWord)); }

}  // namespace tarno::dungeon

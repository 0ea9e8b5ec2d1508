// The effect kind of a spell: the choice over the school's legend, then the
// chain of dialogs that sets the kind's parameters.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "editor/spell/effect_kinds.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;

// These bounds and the row height are repeated in effect_kinds.cpp, where effectKindOfClick tests
// them. Changing one side alone makes a click choose another row than the one drawn under it.
constexpr int kBoxLeft = 387, kBoxTop = 18, kBoxRight = 623, kBoxBottom = 341;
constexpr int kRowHeight = 18;
constexpr int kKeyColumn = 44;  ///< three blanks, then the key at column 47

/// The box over the panel with a line under each kind and its key.
void drawChoiceBox(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawButton(screen, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  ui::printAt(screen, 41, 0, " 記憶        "_sj);
  for (int kind = 1; kind <= kEffectKinds; ++kind) {
    // The line closes text row `kind`: y 35 for kind 1, and 341 for kind 18, which falls on the
    // box's bottom edge.
    const int y = kRowHeight * kind + kRowHeight - 1;
    screen.line(kBoxLeft, y, kBoxRight, y, 15);
    ui::printAt(screen, kKeyColumn, kind, "   " + ui::keyOfNumber(kind));
  }
  ui::blankRows(screen, kEffectKinds + 1, kRowsPerPage, kKeyColumn, 4);
}

// Asks until an accepted kind is chosen. A key sets byKey even when it stands for no kind, but a
// click clears it only when it lands on a row.
int chooseKind(Context& ctx, SpellEditorState& state) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    ui::printAt(screen, 5, 22, "No "_sj + data::printedNumber(state.current));
    screen.setColour(7);
    ui::printAt(screen, 19, 22, "呪文の効果はどれにしますか ?"_sj);
    const int kind = ui::waitForMeaning(
        ctx,
        [&](const std::string& key) {
          state.byKey = true;
          return effectKindOfKey(key);
        },
        [&](ui::Click c) {
          const std::optional<int> kind = effectKindOfClick(c.x, c.y);
          if (kind) state.byKey = false;
          return kind;
        });
    // A refused kind gets no message: the question is printed again and the wait goes on, with
    // nothing stored yet.
    if (!effectKindRefused(ctx.tables, state.school, kind)) return kind;
  }
}

}  // namespace

SpellStep effectKindStep(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  clearPrompt(ctx);
  clearPanel(ctx);
  drawChoiceBox(ctx);
  drawLegend(ctx, state.school);
  const int kind = chooseKind(ctx, state);
  const EffectChain chain = chainOf(state.school, kind);
  // Stored before the chain starts, because later steps read it back: magicTarget picks its branch
  // by the current spell's effectKind.
  spells::setEffectKind(t, state.current, kind);
  clearPrompt(ctx);
  clearPanel(ctx);
  drawLegend(ctx, state.school);
  switch (chain) {
    case EffectChain::PartyTarget: return SpellStep::PartyKinds;
    case EffectChain::MonsterTarget: return SpellStep::MonsterKinds;
    case EffectChain::Identify: return SpellStep::IdentifyMonsters;
    case EffectChain::MagicTarget: return SpellStep::MagicTarget;
    case EffectChain::PartyMagic: return SpellStep::PartyMagic;
    case EffectChain::Rates: return SpellStep::Rates;
    case EffectChain::Light: return SpellStep::Light;
    case EffectChain::Position: return SpellStep::Position;
    case EffectChain::SpecialMovement: return SpellStep::SpecialMovement;
    case EffectChain::Miracle: return SpellStep::Miracle;
    case EffectChain::NoParameters: break;
  }
  // Reached by NoParameters alone. Zeroing the three parameters keeps values of the spell's former
  // kind from staying behind; the other chains set theirs in their own steps.
  for (int n = 1; n <= 3; ++n) spells::setParameter(t, state.current, n, 0);
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

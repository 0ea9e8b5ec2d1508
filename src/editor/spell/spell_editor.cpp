#include "editor/spell/spell_editor.hpp"

#include "core/flow.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/spell/steps.hpp"

namespace tarno::editor::spell {
namespace {

SpellStep runStep(Context& ctx, SpellEditorState& state, SpellStep step) {
  switch (step) {
    case SpellStep::List: return showList(ctx, state);
    case SpellStep::Page: return showPage(ctx, state);
    case SpellStep::Prompt: return listPrompt(ctx, state);
    case SpellStep::MaxLevel: return highestLevel(ctx, state);
    case SpellStep::Menu: return commandMenuStep(ctx, state);
    case SpellStep::Use: return useSwitch(ctx, state);
    case SpellStep::LearnRate: return learningRate(ctx, state);
    case SpellStep::Memory: return memory(ctx, state);
    case SpellStep::Restrict: return restriction(ctx, state);
    case SpellStep::School: return spellSchool(ctx, state);
    case SpellStep::MpCost: return pointCost(ctx, state);
    case SpellStep::Move: return moveSpellStep(ctx, state);
    case SpellStep::Name: return nameEditor(ctx, state);
    case SpellStep::Level: return levelEditor(ctx, state);
    case SpellStep::EffectKind: return effectKindStep(ctx, state);
    case SpellStep::PartyKinds: return partyKinds(ctx, state);
    case SpellStep::MonsterKinds: return monsterKinds(ctx, state);
    case SpellStep::IdentifyMonsters: return identifyMonsters(ctx, state);
    case SpellStep::Rates: return rates(ctx, state);
    case SpellStep::Light: return light(ctx, state);
    case SpellStep::Position: return positionStep(ctx, state);
    case SpellStep::SpecialMovement: return specialMovement(ctx, state);
    case SpellStep::MagicTarget: return magicTarget(ctx, state);
    case SpellStep::Annihilate: return annihilation(ctx, state);
    case SpellStep::MagicDeath: return magicDeath(ctx, state);
    case SpellStep::ChangeState: return changeState(ctx, state);
    case SpellStep::RemoveSpecials: return removeSpecials(ctx, state);
    case SpellStep::MonsterArmour: return monsterArmour(ctx, state);
    case SpellStep::PartyMagic: return partyMagic(ctx, state);
    case SpellStep::Miracle: return miracleParameters(ctx, state);
    case SpellStep::Left: break;
  }
  return SpellStep::Left;
}

}  // namespace

void editSpells(Context& ctx) {
  SpellEditorState state;
  state.school = schoolOfList(ctx.tables.ParameterBlock(data::pb::kSpellEditorList));
  state.page = firstPage(state.school);
  drive(SpellStep::List, SpellStep::Left,
        [&](SpellStep step) { return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); }); });
}

}  // namespace tarno::editor::spell

// The magic kinds aimed at monsters begin with the target, then go on by
// kind; the damage kinds take their dice, or the ability the damage is
// radiated from and its percentage. Each answer is stored the moment it is
// given.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/spell/dialogs.hpp"
#include "editor/spell/pads.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;
namespace magic = data::spells::magic;

constexpr int kPairBlanks = 43;
constexpr int kAbilitiesOfTheRay = 4;

/// The ability the damage rests on, then whether its own value or the
/// value with the equipment counts; packed as one code 1-8.
int rayAbility(Context& ctx, SpellEditorState& state) {
  clearPrompt(ctx);
  const BottomQuestion ability{.buttons = {{138, 214}, {234, 310}, {330, 406}, {426, 502}},
                               .splits = {224, 320, 416},
                               .labels = {{16, 23, "1  体力度   2  知識度   3  信仰度   4  幸運度"_sj}},
                               .prompt = {19, 22, "ダメージの基準になる能力値はどれですか ?"_sj},
                               .setsKeyFlag = true};
  state.editChoice = askBottomQuestion(ctx, state, ability);
  clearPrompt(ctx);
  const BottomQuestion source{
      .buttons = {{138, 360}, {380, 602}},
      .splits = {371},
      .labels = {{16, 23, "1  キャラクター本来の能力値   2  装備アイテム修正の能力値"_sj}},
      .prompt = {19, 22, "能力値はどちらを使用しますか ?"_sj},
      .setsKeyFlag = true};
  return (askBottomQuestion(ctx, state, source) - 1) * kAbilitiesOfTheRay + state.editChoice;
}

void ray(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int code = rayAbility(ctx, state);
  spells::setParameter(t, state.current, 2, code);
  clearPanel(ctx);
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 3, 22, "ダメージは (能力値×レベル) の何％ですか ?"_sj + data::printedNumber(code));
  spells::setParameter(t, state.current, 3, pickOnPad(ctx, kSmallPad, 1, 100, state.byKey));
}

}  // namespace

SpellStep magicTarget(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  clearPanel(ctx);
  state.editChoice = chooseMonsterTarget(ctx, state);
  spells::setParameter(t, state.current, 1, state.editChoice);
  clearPanel(ctx);
  switch (spells::effectKind(t, state.current)) {
    case magic::kBanish: return SpellStep::Annihilate;
    case magic::kKill: return SpellStep::MagicDeath;
    case magic::kRaiseEnemyAc: return SpellStep::MonsterArmour;
    case magic::kRemoveSpecials: return SpellStep::RemoveSpecials;
    case magic::kChangeCondition: return SpellStep::ChangeState;
    case magic::kAbilityRay: ray(ctx, state); break;
    default: askDicePair(ctx, state, "ダメージ判定には何面サイを用いますか ?"_sj, kPairBlanks); break;
  }
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

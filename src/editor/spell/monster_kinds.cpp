// The holy kinds that act on monsters: the target (all monsters for the
// identification), then the damage form and dice, the success level, the
// resistance cut with its success choice, or the identification's duration.
// Each answer is stored the moment it is given.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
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
namespace holy = data::spells::holy;

// Target code stored in parameter 1 for the identification, which asks for no target.
constexpr int kAllMonsters = 3;
constexpr int kDiceDamage = 1;
// Stands in parameter 2 in place of a dice answer, so that parameter 3 is read as the die for the
// hit points left.
constexpr int kHitPointsLeftMarker = 99;
constexpr int kPairBlanks = 42;

// Parameters 2 and 3 depend on the form chosen. Form 1 hands over to the dice pair dialog; form 2
// puts the marker 99 in parameter 2 and one die of 1 to 30 sides in parameter 3, so a 20-sided die
// gives 99 and 20.
void damage(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  const BottomQuestion form{
      .buttons = {{56, 312}, {352, 608}},
      .splits = {332},
      .labels = {{5, 23, "1  サイの目と同じダメージを与える    2  サイの目と同じだけＨＰを残す"_sj}},
      .prompt = {19, 22, "与えるダメージはどちらの形式にしますか ?"_sj},
      .setsKeyFlag = true};
  if (askBottomQuestion(ctx, state, form) == kDiceDamage) {
    askDicePair(ctx, state, "ダメージ判定には何面サイを用いますか ?"_sj, kPairBlanks);
    return;
  }
  // The marker is written before the die is asked for, in keeping with storing each answer at
  // once. Both clears must come before the question, as the form's buttons and text still fill the
  // prompt band.
  spells::setParameter(t, state.current, 2, kHitPointsLeftMarker);
  clearPanel(ctx);
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 5, 22, "残すＨＰ判定には何面サイを用いますか ?"_sj);
  spells::setParameter(t, state.current, 3, pickOnPad(ctx, kLargePad, 1, 30, state.byKey));
}

// Level n stands on text row 2n. The row is worked out from the labels already in the list: "２" is
// added when one is there and lands on row 4, "８" when seven are there and lands on row 16. Adding
// or reordering entries therefore moves all that follow, and the last label's row 18 is fixed by
// hand.
std::vector<TextAt> levelLabels() {
  std::vector<TextAt> labels{{60, 2, "１　　　 　成功率小"_sj}};
  for (const char* digit : {"２", "３", "４", "５", "６", "７", "８"}) {
    labels.push_back({60, 2 * static_cast<int>(labels.size() + 1), sjis::fromUtf8(digit)});
  }
  labels.push_back({60, 18, "９　　　 　成功率大"_sj});
  return labels;
}

// The kind only decides whether the note about monsters is shown; the level is asked and stored
// alike for all kinds that come here. Parameter 2 has no meaning for them and is set to 0, so that
// no value from an earlier effect stays behind.
void successLevel(Context& ctx, const SpellEditorState& state, int kind) {
  data::Tables& t = ctx.tables;
  SuccessLevelDialog dialog{.panelBlanks = {51, 0, 17, 28},
                            .panelFill = {408, 0, 608, 341},
                            .labels = levelLabels(),
                            .prompt = {46, 22, "呪文の成功率はどの程度ですか ?"_sj},
                            .note = std::nullopt};
  // Only paralysis and death: a monster casting them always uses level 5.
  if (kind < holy::kSilence) dialog.note = TextAt{46, 23, "（モンスターが使うときは常に５）"_sj};
  const int level = askSuccessLevel(ctx, dialog);
  spells::setParameter(t, state.current, 2, 0);
  spells::setParameter(t, state.current, 3, level);
}

// Nine choices in steps of five percent, choice n standing for 55 + 5n: choice 1 is 60, choice 9
// is 100. The rows run from 2 to 16 as the list grows, and the last label starts two columns
// further left because it is one full-width digit longer.
std::vector<TextAt> percentLabels() {
  std::vector<TextAt> labels;
  for (const char* percent : {"６０％", "６５％", "７０％", "７５％", "８０％", "８５％", "９０％", "９５％"}) {
    labels.push_back({59, 2 * static_cast<int>(labels.size() + 1), sjis::fromUtf8(percent)});
  }
  labels.push_back({57, 18, "１００％"_sj});
  return labels;
}

// The cut, 1 to 100 percent, goes into parameter 2 and the success choice into parameter 3. What
// is stored for the latter is what the dialog returns, not a percentage worked out here.
void resistanceCut(Context& ctx, const SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 3, 22, "呪文抵抗力を何％減らしますか ?"_sj);
  spells::setParameter(t, state.current, 2, pickOnPad(ctx, kSmallPad, 1, 100, state.byKey));
  // The fill is larger than the one for the plain success level because the small pad may still be
  // on the screen. Its box for 100 lies in column 2 of row 14, down to y 418, and its last column
  // ends at x 638; a smaller fill would leave parts of boxes behind.
  const SuccessLevelDialog choice{.panelBlanks = {51, 0, 17, 28},
                                  .panelFill = {360, 0, 639, 431},
                                  .labels = percentLabels(),
                                  .prompt = TextAt{46, 20, "呪文の成功率はどの程度ですか ?"_sj},
                                  .note = TextAt{48, 22, "（９０～１００％を推奨）"_sj}};
  spells::setParameter(t, state.current, 3, askSuccessLevel(ctx, choice));
}

// The answer is stored as its button number: 1 for the fight, 2 for the floor, 3 for the whole
// adventure. Parameter 3 is unused by this kind and set to 0.
void identificationDuration(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  const BottomQuestion duration{
      .buttons = {{56, 216}, {240, 400}, {424, 584}},
      .splits = {228, 413},
      .labels = {{5, 23, "1  その戦闘時のみ      2  その階のみ          3  一回の冒険中ずっと"_sj}},
      .prompt = {19, 22, "正体識別の持続時間はいくらにしますか ?"_sj}};
  spells::setParameter(t, state.current, 2, askBottomQuestion(ctx, state, duration));
  spells::setParameter(t, state.current, 3, 0);
}

/// From the target on: stored, then the kind's own dialogs.
SpellStep afterTarget(Context& ctx, SpellEditorState& state) {
  // The effect kind is read back from the tables, so it must have been stored for the current
  // spell before this step runs.
  data::Tables& t = ctx.tables;
  spells::setParameter(t, state.current, 1, state.editChoice);
  clearPanel(ctx);
  const int kind = spells::effectKind(t, state.current);
  // The two tests for equality must stay ahead of the range test below, which takes every kind
  // numbered above the hit point drain. What is left at the end, the kinds below the drain, asks
  // for damage.
  if (kind == holy::kIdentifyMonsters) {
    identificationDuration(ctx, state);
  } else if (kind == holy::kLowerSpellResistance) {
    resistanceCut(ctx, state);
  } else if (kind > holy::kDrainHitPoints) {
    successLevel(ctx, state, kind);
  } else if (kind == holy::kDrainHitPoints) {
    askDicePair(ctx, state, "ダメージ判定には何面サイを用いますか ?"_sj, kPairBlanks);
  } else {
    damage(ctx, state);
  }
  return SpellStep::List;
}

}  // namespace

// The target goes through `state.editChoice`, which `afterTarget` stores as parameter 1, so it has
// to be set before that call.
SpellStep monsterKinds(Context& ctx, SpellEditorState& state) {
  clearPanel(ctx);
  state.editChoice = chooseMonsterTarget(ctx, state);
  return afterTarget(ctx, state);
}

// Fills in the target itself and then joins the same path, so parameter 1 is written for this kind
// too.
SpellStep identifyMonsters(Context& ctx, SpellEditorState& state) {
  state.editChoice = kAllMonsters;
  return afterTarget(ctx, state);
}

}  // namespace tarno::editor::spell

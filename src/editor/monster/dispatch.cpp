// The dispatch: the screen each field's editor starts on, then the editor.
// Fields whose editors are still to come show their sheet word and come
// back to the edit screen.

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/fields.hpp"
#include "editor/monster/sheet.hpp"
#include "platform/platform.hpp"
#include "ui/not_built.hpp"

namespace tarno::editor::monster {
namespace {

enum FieldNumber : int {
  kTrueNameField = 1,
  kUnidentifiedNameField = 2,
  kTypeField = 3,
  kLevelField = 4,
  kHolyLevelField = 5,
  kMagicLevelField = 6,
  kAttackCountField = 7,
  kFirstDiceField = 8,
  kLastDiceField = 13,
  kPoisonField = 14,
  kParalysisField = 15,
  kPetrificationField = 16,
  kCriticalHitField = 17,
  kDrainField = 18,
  kGroupField = 23,
  kHitPointField = 24,
  kCompanionField = 32,
};

/// The editor of a field that returns to the edit screen; false for a field
/// whose editor is still to come.
bool runEditor(Context& ctx, int monster, int f, KeyMode mode) {
  if (f >= kFirstDiceField && f <= kLastDiceField) {
    editDice(ctx, monster, f - kFirstDiceField + 1, mode);
    return true;
  }
  switch (f) {
    case kTrueNameField: editName(ctx, monster, data::monsters::kTrueName); return true;
    case kUnidentifiedNameField: editName(ctx, monster, data::monsters::kUnidentifiedName); return true;
    case kTypeField: editType(ctx, monster); return true;
    case kLevelField: editLevel(ctx, monster); return true;
    case kHolyLevelField: editSpellLevel(ctx, monster, SpellKind::Holy); return true;
    case kMagicLevelField: editSpellLevel(ctx, monster, SpellKind::Magic); return true;
    case kAttackCountField: editAttackCount(ctx, monster); return true;
    case kPoisonField: switchPoison(ctx, monster); return true;
    case kParalysisField: editSpecial(ctx, monster, Special::Paralysis); return true;
    case kPetrificationField: editSpecial(ctx, monster, Special::Petrification); return true;
    case kCriticalHitField: editSpecial(ctx, monster, Special::CriticalHit); return true;
    case kDrainField: editDrain(ctx, monster); return true;
    case kGroupField: editGroup(ctx, monster); return true;
    case kHitPointField: editHitPoints(ctx, monster); return true;
    default: return false;
  }
}

}  // namespace

MonsterStep editField(Context& ctx, MonsterState& state, const ScreenChoice& chosen) {
  const Field& it = field(chosen.field);
  if (!it.kept) {
    ctx.io.screen().clear();
    drawSheet(ctx, state.current, PictureShow::Without);
  }
  if (chosen.field == kCompanionField) return editCompanion(ctx, state, chosen.mode);
  if (!runEditor(ctx, state.current, chosen.field, chosen.mode)) ui::showNotBuilt(ctx, sjis::fromUtf8(it.label));
  return MonsterStep::Screen;
}

}  // namespace tarno::editor::monster

// The dispatch: the screen each field's editor starts on, then the editor.

#include "data/fields/monsters.hpp"
#include "editor/monster/corrosion.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/fields.hpp"
#include "editor/monster/sheet.hpp"
#include "platform/platform.hpp"

namespace tarno::editor::monster {
namespace {

// Each number is the field's place in the table behind `field()`, counted from 1, so reordering
// that table means renumbering here too. The dice fields run 8-13 and only the two ends are named.
// The two picture numbers repeat those of fields.hpp and hide them inside this namespace. The
// companion, 32, stands last because `editField` handles it and `runEditor` has no case for it.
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
  kBreathField = 19,
  kGazeField = 20,
  kCorrosionField = 21,
  kPatternField = 22,
  kGroupField = 23,
  kHitPointField = 24,
  kArmourField = 25,
  kRegenerationField = 26,
  kSpellEvasionField = 27,
  kLightningField = 28,
  kFireField = 29,
  kColdField = 30,
  kSleepField = 31,
  kFlightField = 33,
  kFriendlinessField = 34,
  kHelpField = 35,
  kWakingField = 36,
  kEscapeField = 37,
  kExperienceField = 38,
  kWanderingRankField = 39,
  kRoomRankField = 40,
  kIntelligenceField = 41,
  kAgilityField = 42,
  kSizeField = 43,
  kTruePictureField = 44,
  kUnidentifiedPictureField = 45,
  kCompanionField = 32,
};

/// The editor of a field that returns to the edit screen.
void runEditor(Context& ctx, int monster, int f, KeyMode mode) {
  // The six dice fields share one editor and have no case below, so they must be caught before the
  // switch. Field 8 gives 8 - 8 + 1 = attack 1, and field 13 gives attack 6.
  if (f >= kFirstDiceField && f <= kLastDiceField) return editDice(ctx, monster, f - kFirstDiceField + 1, mode);
  switch (f) {
    case kTrueNameField: return editName(ctx, monster, data::monsters::kTrueName);
    case kUnidentifiedNameField: return editName(ctx, monster, data::monsters::kUnidentifiedName);
    case kTypeField: return editType(ctx, monster);
    case kLevelField: return editLevel(ctx, monster);
    case kHolyLevelField: return editSpellLevel(ctx, monster, SpellKind::Holy);
    case kMagicLevelField: return editSpellLevel(ctx, monster, SpellKind::Magic);
    case kAttackCountField: return editAttackCount(ctx, monster);
    case kPoisonField: return switchPoison(ctx, monster);
    case kParalysisField: return editSpecial(ctx, monster, Special::Paralysis);
    case kPetrificationField: return editSpecial(ctx, monster, Special::Petrification);
    case kCriticalHitField: return editSpecial(ctx, monster, Special::CriticalHit);
    case kDrainField: return editDrain(ctx, monster);
    case kGroupField: return editGroup(ctx, monster);
    case kHitPointField: return editHitPoints(ctx, monster);
    case kBreathField: return editBreath(ctx, monster);
    case kGazeField: return editGaze(ctx, monster);
    case kCorrosionField: return editCorrosion(ctx, monster);
    case kPatternField: return editPattern(ctx, monster);
    case kArmourField: return editArmourClass(ctx, monster, mode);
    // One editor serves this field and the next: the last argument is false for the hit points
    // regained and true for the spell evasion.
    case kRegenerationField: return editRegeneration(ctx, monster, mode, false);
    case kSpellEvasionField: return editRegeneration(ctx, monster, mode, true);
    case kLightningField: return editResistance(ctx, monster, Resistance::Lightning, mode);
    case kFireField: return editResistance(ctx, monster, Resistance::Fire, mode);
    case kColdField: return editResistance(ctx, monster, Resistance::Cold, mode);
    case kSleepField: return switchSleepResistance(ctx, monster);
    case kFlightField: return editChanceSwitch(ctx, monster, ChanceSwitch::Flight, mode);
    case kFriendlinessField: return editFriendliness(ctx, monster);
    case kHelpField: return editChanceSwitch(ctx, monster, ChanceSwitch::Help, mode);
    case kWakingField: return editWaking(ctx, monster, mode);
    case kEscapeField: return switchPartyCannotFlee(ctx, monster);
    case kExperienceField: return editExperience(ctx, monster);
    // The flag tells the two ranks apart: false stores the wandering monster's, true the room
    // guard's.
    case kWanderingRankField: return editTreasureRank(ctx, monster, false, mode);
    case kRoomRankField: return editTreasureRank(ctx, monster, true, mode);
    case kIntelligenceField: return editIntelligence(ctx, monster, mode);
    case kAgilityField: return editAgility(ctx, monster);
    case kSizeField: return switchLarge(ctx, monster);
    case kTruePictureField: return editPictureNumber(ctx, monster, false);
    case kUnidentifiedPictureField: return editPictureNumber(ctx, monster, true);
    // The companion's number and anything outside 1-45 end here with nothing edited.
    default: return;
  }
}

}  // namespace

// `chosen` must hold a field, as it does after `editScreen` returns `Field`. A menu choice carries
// field 0, on which `field()` throws.
MonsterStep editField(Context& ctx, MonsterState& state, const ScreenChoice& chosen) {
  // A field marked kept starts over the edit screen still standing. For the others the boxes and
  // pictures are wiped and the sheet is drawn again without pictures, before the editor asks
  // anything.
  if (!field(chosen.field).kept) {
    ctx.io.screen().clear();
    drawSheet(ctx, state.current, PictureShow::Without);
  }
  // The companion's editor takes the whole state and decides the next step itself, so it leaves
  // before the common path, which passes only the monster's number and always goes back to the
  // edit screen.
  if (chosen.field == kCompanionField) return editCompanion(ctx, state, chosen.mode);
  runEditor(ctx, state.current, chosen.field, chosen.mode);
  return MonsterStep::Screen;
}

}  // namespace tarno::editor::monster

/*
 * Ties each item field number to its key, its place on the sheet and its editor, and decides
 * whether the field may be edited. guardField weighs the field against the scenario's rules and
 * the current item and answers with the next step; ItemStep::Field leads to dispatchField, which
 * looks up the line in kFields, prints the sheet if the line wants it and calls the editor. Both
 * read state.fieldNumber, so it must be set before either runs. The ranges in kFields cover 1 to
 * 69 without gap or overlap, so the order of its lines does not change a lookup.
 */
#include "editor/item/guard.hpp"

#include <array>
#include <cctype>
#include <string>

#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/item/attributes.hpp"
#include "editor/item/combat_bonuses.hpp"
#include "editor/item/equip_limits.hpp"
#include "editor/item/miracle_breaking.hpp"
#include "editor/item/names_type_price.hpp"
#include "editor/item/resist_menu.hpp"
#include "editor/item/sheet.hpp"
#include "editor/item/spell_nullification.hpp"
#include "editor/item/status_nullification.hpp"
#include "editor/item/stock_armour_dice.hpp"
#include "editor/item/use_effects.hpp"
#include "platform/platform.hpp"

namespace tarno::editor::item {
namespace {

namespace items = data::items;
namespace settings = data::settings;

// The fields in the order of their numbers. Left column: text row = field
// + 2; middle column: field − 22; right column: field − 46.
constexpr std::array<FieldLine, 29> kFields{{
    {1, 1, "5", true, editName},    // true name
    {2, 2, "6", true, editName},    // unidentified name
    {3, 3, "7", true, editType},    // type
    {4, 4, "8", true, editPrice},   // price
    {5, 19, "9", false, switchClassUse},  // use by class 1-15
    {20, 20, "A", true, editAlignmentLimit},  // alignment limit
    {21, 21, "B", true, editSexLimit},        // sex limit
    {22, 29, "C", true, toggleRaceLimit},     // limit for race 1-8
    {30, 30, "D", false, editDamageDice},  // damage dice
    {31, 31, "E", true, editAbilityBonus},  // ability bonus
    {32, 32, "F", true, editUseSpell},         // spell cast on use
    {33, 33, "G", false, editUseBreakChance},  // its break chance
    {34, 34, "H", false, editPowerMiracle},      // miracle of the special power
    {35, 35, "I", false, editPowerBreakChance},  // its break chance
    {36, 36, "J", false, editFollowOnItem},      // item after breaking
    {37, 37, "K", true, editSpellNullification},   // spell nullification
    {38, 43, "K", true, switchResistance},   // fire, cold, poison, petrification, drain, paralysis
    {44, 44, "K", true, editCriticalNullification},   // critical-hit nullification
    {45, 45, "K", true, editCorrosionNullification},   // corrosion
    {46, 46, "L", false, switchRange},  // attack range
    {47, 47, "M", false, editWeight},   // weight
    {48, 48, "N", true, editStock},        // initial shop stock
    {49, 49, "O", true, editArmourClass},  // armour class change
    {50, 50, "P", true, editAttackCount},  // attack count change
    {51, 51, "Q", false, editCriticalHit},  // critical hit
    {52, 52, "R", true, editHpPerStep},  // HP change per step
    {53, 53, "S", false, switchCurse},  // curse
    {54, 54, "T", true, editRarity},    // rarity
    {55, 69, "U", false, switchMonsterType},  // protection against monster type 1-15
}};

constexpr int kFirstClassField = 5;
constexpr int kLastClassField = 19;
constexpr int kAlignmentField = 20;
constexpr int kSexField = 21;
constexpr int kFirstRaceField = 22;
constexpr int kLastRaceField = 29;
constexpr int kDamageField = 30;
constexpr int kCorrosionField = 45;
constexpr int kRangeField = 46;
constexpr int kWeightField = 47;
constexpr int kUnidentifiedNameField = 2;
constexpr int kFirstMiddleField = 22;
constexpr int kFirstRightField = 46;

bool noCorrosion(int kind) { return kind == items::kAccessory || kind == items::kBelonging || kind == items::kBoots; }

}  // namespace

const FieldLine* fieldLine(int fieldNumber) {
  for (const FieldLine& line : kFields) {
    if (fieldNumber >= line.first && fieldNumber <= line.last) return &line;
  }
  return nullptr;
}

int fieldOfKey(std::string_view key) {
  if (key.size() != 1) return 0;
  // std::toupper is undefined for negative values other than EOF, which a plain char above 0x7F
  // can be, hence the cast.
  const std::string upper(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
  for (const FieldLine& line : kFields) {
    // A key shared by several fields names none of them. Families drop out because first and last
    // differ, so "c" gives 0; K needs its own test because 37, 44 and 45 are single-field lines
    // that share it.
    if (line.first == line.last && line.key == upper && line.key != "K") return line.first;
  }
  return 0;
}

SheetPlace sheetPlaceOf(int fieldNumber) {
  // The highest column is tested first, since field 50 would pass the second test too. Field 50
  // lands at column 60, row 4; field 30 at column 31, row 8; field 5 at column 0, row 7.
  if (fieldNumber >= kFirstRightField) return {60, fieldNumber - kFirstRightField};
  if (fieldNumber >= kFirstMiddleField) return {31, fieldNumber - kFirstMiddleField};
  return {0, fieldNumber + 2};
}

ItemStep guardField(const data::Tables& t, const ItemState& state) {
  const int f = state.fieldNumber;
  const int item = state.currentItem;
  // The class, race and corrosion refusals use this; the others return EditWait however the field
  // was chosen.
  const ItemStep backOrRedraw = state.byKey ? ItemStep::EditScreen : ItemStep::EditWait;
  if (f > kUnidentifiedNameField && item == items::kBrokenItem) return ItemStep::EditWait;
  if (settings::itemsShowTrueNames(t) && f == kUnidentifiedNameField) return ItemStep::EditWait;
  // The range test comes first, so useDigit is asked about classes 0-14 only: field 19 asks for
  // class 14. A digit of 0 refuses the field.
  if (f >= kFirstClassField && f <= kLastClassField && data::classes::useDigit(t, f - kFirstClassField) == 0) {
    return backOrRedraw;
  }
  if (!settings::alignmentUsed(t) && f == kAlignmentField) return ItemStep::EditWait;
  if (!settings::sexesUsed(t) && f == kSexField) return ItemStep::EditWait;
  if (f >= kFirstRaceField && f <= kLastRaceField &&
      (data::races::useDigit(t, f - kFirstRaceField) == 0 || settings::noRaces(t))) {
    return backOrRedraw;
  }
  if (f == kDamageField && !items::isWeapon(t, item)) return ItemStep::EditWait;
  if (f == kCorrosionField && noCorrosion(items::kind(t, item))) return backOrRedraw;
  if (!settings::weaponRangeUsed(t) && f == kRangeField) return ItemStep::EditWait;
  if (settings::itemWeightSetting(t) == 0 && f == kWeightField) return ItemStep::EditWait;
  return ItemStep::Field;
}

ItemStep dispatchField(Context& ctx, ItemState& state) {
  const FieldLine* line = fieldLine(state.fieldNumber);
  // A number without a line, such as the initial 0, goes back to the edit screen instead of
  // reaching an editor.
  if (line == nullptr) return ItemStep::EditScreen;
  if (line->sheetFirst) {
    ctx.io.screen().clear();
    drawSheet(ctx, state.currentItem);
  }
  // The editor sees fieldNumber unchanged, which is how the shared editor of a family can tell its
  // member, and the step it returns is passed on as it is.
  return line->editor(ctx, state);
}

}  // namespace tarno::editor::item

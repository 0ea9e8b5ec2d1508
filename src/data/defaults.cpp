/*
 * Resets the shared `Tables` to the state of a new, blank scenario with empty user data.
 * `setHandMade` runs the whole sequence, and each setter can also be called alone for its own
 * group of tables. Most big tables are treated alike: a row's fields are zeroed first, usually
 * through `setRow`, and the few values that differ from zero are written over them. That order
 * matters throughout, because zeroing after a packed setter would wipe what it stored.
 */
#include "data/defaults.hpp"

#include <array>
#include <span>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monster_slots.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/fields/treasure.hpp"

namespace tarno::data::defaults {
namespace {

using namespace tarno::literals;

// --- classes ---------------------------------------------------------------------

/// What differs between the fifteen class rows. Field 0 holds the skills as
/// digits (fighting, holy, magic, thief from the ten-thousands down) and the
/// in-use flag in the units; only the four one-skill rows are in use.
struct ClassRow {
  // Example: 10001 is fighting skill and in use; 11010 is fighting, holy and thief skill with the
  // in-use digit 0.
  int useAndSkills;
  int holy;   ///< fields 13-14: 1 when the class has holy spells
  int magic;  ///< fields 15-16
  int combat;
  int avoidance;
  int dispel;
};

// The position in this list is the class row in `ClassTable`. The `holy` and `magic` flags agree
// with the thousands and hundreds digits of the first value: 1100 has both digits set and both
// flags 1. Nothing checks this, so a change to one needs the same change to the other.
constexpr std::array<ClassRow, kClassCount> kClassRows{{
    {10001, 0, 0, 1514, 3, 6},
    {1001, 1, 0, 514, 30000, 0},
    {101, 0, 1, 514, 30, 6},
    {11, 0, 0, 56514, 300, 6},
    {11000, 1, 0, 514, 20220, 4},
    {10100, 0, 1, 514, 20002, 6},
    {10010, 0, 0, 54524, 22, 6},
    {1100, 1, 1, 514, 23423, 2},
    {1010, 1, 0, 53514, 2020, 4},
    {110, 0, 1, 53514, 22000, 6},
    {11100, 1, 1, 514, 32333, 4},
    {11010, 1, 0, 53524, 23333, 4},
    {10110, 0, 1, 53524, 33323, 6},
    {1110, 1, 1, 52514, 33332, 4},
    {11110, 1, 1, 52524, 33433, 4},
}};

// These three values are the same for every class row and are therefore kept out of `ClassRow`.
constexpr int kLevel2Experience = 1000;
constexpr double kLevelCoefficient = 2;
constexpr int kOneHpDie = 101;  ///< start die 1, constant 0, increase die 1

// --- rules ---------------------------------------------------------------------------

struct RuleCell {
  // An index into `SystemSettings`; `setRules` writes the value there whole, replacing all groups
  // of a packed cell at once.
  int cell;
  int value;
};

namespace s = tarno::data::settings;

/// Cells 0-55 start at 0; these are the cells 1-74 that do not. Packed cells
/// are given whole, as stored (see rule_settings*.hpp for their groups).
constexpr std::array kRuleCells{
    RuleCell{s::kWanderingMonstersCell, 10},
    RuleCell{s::kAlignmentCell, 1},
    RuleCell{s::kFirstAbilityUsedCell, 1},
    RuleCell{s::kFirstAbilityUsedCell + 1, 1},
    RuleCell{s::kFirstAbilityUsedCell + 2, 1},
    RuleCell{s::kFirstAbilityUsedCell + 3, 1},
    RuleCell{s::kFirstAbilityUsedCell + 4, 1},
    RuleCell{s::kFirstAbilityUsedCell + 5, 1},
    RuleCell{s::kFirstAbilityUsedCell + 6, 1},
    RuleCell{s::kFirstAbilityUsedCell + 7, 1},
    RuleCell{s::kNormalAbilityMaximumCell, 20},
    RuleCell{s::kSpecialAbilityMaximumCell, 20},
    RuleCell{s::kFirstInnPriceCell + 1, 10},
    RuleCell{s::kFirstInnPriceCell + 2, 30},
    RuleCell{s::kFirstInnPriceCell + 3, 50},
    RuleCell{s::kFirstInnPriceCell + 4, 100},
    RuleCell{s::kFirstCureCell + 1, 50},
    RuleCell{s::kFirstCureCell + 2, 100},
    RuleCell{s::kFirstCureCell + 3, 200},
    RuleCell{s::kFirstCureCell + 4, 300},
    RuleCell{s::kMaxPartySizeCell, 8},
    RuleCell{s::kDirectAttackersCell, 4},
    RuleCell{s::kEndItemCell, 120},
    RuleCell{s::kItemSlotsCell, 8},
    RuleCell{s::kArmourClassRuleCell, 1},
    RuleCell{s::kSpellSystemCell, 1},
    RuleCell{s::kFirstInnHealingCell, 2},
    RuleCell{s::kFirstInnHealingCell + 1, 3},
    RuleCell{s::kFirstInnHealingCell + 2, 5},
    RuleCell{s::kHighestHolySpellLevelCell, 9},
    RuleCell{s::kHighestMagicSpellLevelCell, 9},
    RuleCell{s::kShopBuyPercentCell, 40},
    RuleCell{s::kFirstSexModifierCell, 5555},
    RuleCell{s::kFirstSexModifierCell + 1, 5555},
    RuleCell{s::kFirstSexModifierCell + 2, 5555},
    RuleCell{s::kFirstSexModifierCell + 3, 5555},
    RuleCell{s::kAppraisalFeeCell, 30},
    RuleCell{s::kUncurseFeeCell, 100},
    RuleCell{s::kWeightSurpriseEscapeCell, 1},
    RuleCell{s::kLevelUpAbilitiesCell, 1},
    RuleCell{s::kExperienceGrowthCell, 15},
    RuleCell{s::kNegotiationInitiativeCell, 100},
    RuleCell{s::kMonsterPicturesCell, 0},
    RuleCell{s::kWeaponReachCell, 2},
    RuleCell{s::kStartingGoldCell, 12060},
    RuleCell{s::kClassChangeDispelDisarmCell, 1},
    RuleCell{s::kCompletionExperienceCell, 10},
    RuleCell{s::kCompletionGoldCell, 10},
    RuleCell{s::kDispelSleepSurpriseCell, 0},
    RuleCell{s::kBreathDamageIdentifyCell, 50},
    RuleCell{s::kClassChangeExperienceCell, 0},
    RuleCell{s::kLevelUpAttacksCell, 507},
    RuleCell{s::kCarryWeightAttacksCell, 1005},
    RuleCell{s::kHpAgeLobbyCell, 0},
    RuleCell{s::kSpellSchoolsCell, 0},
    RuleCell{s::kPitCriticalCell, 10},
    RuleCell{s::kTargetsPoisonCell, 2},
};

// Cells above this one are not cleared by `setRules`. They change only when `kRuleCells` names
// them or when they hold the depth, so a 0 meant for such a cell has to be listed there
// explicitly.
constexpr int kLastZeroedRuleCell = 55;

// --- the blank rows of the big tables --------------------------------------------------

constexpr int kEncounterGroups = 4;  ///< four groups in every category
constexpr int kNoTrapLevel = 1;      ///< chest-trap field 1: level 1, not in use


constexpr int kBlankSpellUse = 1000;    ///< not in use, learning rate 100
constexpr int kBlankSpellLevel = 1001;  ///< level 1, point cost 1

// One exception to an otherwise zeroed row, in the form `setRow` accepts. The blank items and
// monsters come as lists of other types, so `setItems` and `setMonsters` apply them in loops of
// their own.
struct FieldValue {
  int field;
  int value;
};

/// No gold, item 1 from item 2 with range 1 and chance 0; a chest without a
/// trap allowed; the age digit 0 (2 days).
constexpr std::array kBlankTreasure{FieldValue{7, 1}, FieldValue{8, 201}};

/// Row 0 (no item) is a belonging with no AC change.
constexpr int kNoItemKindAndRules = 5006;

/// Fields 0 to fieldCount - 1 of one row to 0, then `values` over them.
template <typename CellOf>
void setRow(CellOf cellOf, int fieldCount, std::span<const FieldValue> values = {}) {
  // `cellOf` has to return a reference into the table, as the assignment goes through it. Fields
  // from `fieldCount` on keep their old contents.
  for (int f = 0; f < fieldCount; ++f) cellOf(f) = 0;
  // Runs after the zeroing so that these values survive. A field number is not checked against
  // `fieldCount`, and if a field is listed twice the later value stays.
  for (const FieldValue& v : values) cellOf(v.field) = v.value;
}

}  // namespace

// Sets the terms up to boots and empties the names of spells, races, classes, chest traps, items
// and monsters. Terms above boots are not set here.
void setWords(Tables& t) {
  // Indexed by the term's own number, so the order of the words is fixed by the numbering in
  // `terms`. It is static because `_sj` converts at run time, and this way the conversion is done
  // once.
  static const std::array<Text, terms::kBoots + 1> kWords{
      "",         "居酒屋"_sj, "商店"_sj,   "宿屋"_sj, "神殿"_sj,   "宮殿"_sj,     "武器"_sj,
      "鎧"_sj,    "兜"_sj,     "楯"_sj,     "小手"_sj, "装身具"_sj, "持ち物"_sj, "靴"_sj};
  for (int entry = terms::kScenarioName; entry <= terms::kBoots; ++entry) terms::setTerm(t, entry, kWords[entry]);

  // Spells and items run up to and including their count, as their tables also have a row 0.
  // Races, classes and monsters number their rows from 0 and stop one before the count.
  for (int spell = 0; spell <= kSpellCount; ++spell) t.SpellNames(spell).clear();
  for (int race = 0; race < kRaceCount; ++race) t.RaceNames(race).clear();
  for (int row = 0; row < kClassCount; ++row) t.ClassNames(row).clear();
  for (int kind = 0; kind < 15; ++kind) t.ChestTrapNames(kind).clear();
  for (int item = 0; item <= kItemCount; ++item) {
    t.ItemNames(item, items::kTrueName).clear();
    t.ItemNames(item, items::kUnidentifiedName).clear();
  }
  // Must follow the loop above, which clears this item's names too. The text is plain ASCII, which
  // has the same bytes in CP932, so it needs no `_sj`.
  t.ItemNames(items::kBrokenItem, items::kTrueName) = "Broken Item";
  t.ItemNames(items::kBrokenItem, items::kUnidentifiedName) = "Broken Item";
  for (int row = 0; row < kMonsterCount; ++row) {
    t.MonsterNames(row, monsters::kTrueName).clear();
    t.MonsterNames(row, monsters::kUnidentifiedName).clear();
  }
}

void setClassesAndRaces(Tables& t) {
  namespace c = classes;
  for (int row = 0; row < kClassCount; ++row) {
    const ClassRow& k = kClassRows[row];
    // Zeroes fields 0 to 22 first; the lines below then fill single fields, some through setters
    // that take an ability number counted from 1.
    setRow([&](int f) -> Single& { return t.ClassTable(row, f); }, 23);
    t.ClassTable(row, c::kUseAndSkillsField) = k.useAndSkills;
    for (int ability = 1; ability <= kAbilityCount; ++ability) c::setRequiredAbility(t, row, ability, 1);
    t.ClassTable(row, c::kExperienceField) = kLevel2Experience;
    // The start and stage fields of a spell kind receive the same 0 or 1. Row 7 gets 1 in all four
    // fields, row 0 gets 0 in all four.
    t.ClassTable(row, c::kHolyStartField) = k.holy;
    t.ClassTable(row, c::kHolyStageField) = k.holy;
    t.ClassTable(row, c::kMagicStartField) = k.magic;
    t.ClassTable(row, c::kMagicStageField) = k.magic;
    t.ClassTable(row, c::kHpUnitsField) = kOneHpDie;
    t.ClassTable(row, c::kCombatField) = k.combat;
    t.ClassTable(row, c::kAvoidanceField) = k.avoidance;
    t.ClassTable(row, c::kDispelAndSpellLevelsField) = k.dispel;
    c::setLevelCoefficient(t, row, kLevelCoefficient);
  }

  namespace r = races;
  for (int race = 0; race < kRaceCount; ++race) {
    setRow([&](int f) -> Single& { return t.RaceTable(race, f); }, 13);
    // Race 0 alone is put in use; the others get the same base values but stay switched off.
    r::setInUse(t, race, race == 0);
    for (int ability = 1; ability <= kAbilityCount; ++ability) r::setBaseAbility(t, race, ability, 1);
    r::setDarkVision(t, race, 1);
    r::setLifeSpan(t, race, 80);  // holding power stored 0, that is 2
  }
}

// Resets the rule cells and stores `depth`, which must lie in 1 to `kFloorCount`. The check stands
// before the first write to the settings.
void setRules(Tables& t, int depth) {
  if (depth < 1 || depth > kFloorCount) raise(error::kInvalidArgument);
  for (int cell = 0; cell <= kLastZeroedRuleCell; ++cell) t.SystemSettings(cell) = 0;
  // Comes after the clearing loop because listed cells may lie within 0 to 55, where the loop
  // would set them back to 0.
  for (const RuleCell& r : kRuleCells) t.SystemSettings(r.cell) = r.value;
  // Written last, so that neither loop above can replace the caller's depth.
  t.SystemSettings(s::kDungeonDepthCell) = depth;
}

void setTreasureAndEncounters(Tables& t) {
  // Floors count from 1 and table rows from 0, hence `floor - 1` in the direct access. The helpers
  // of `encounters` and `floor_entry` are given the floor number itself.
  for (int floor = 1; floor <= kFloorsWithDefaults; ++floor) {
    setRow([&](int f) -> Single& { return t.FloorEncounterTable(floor - 1, f); }, 7);
    encounters::setMostGroups(t, floor, 1, kEncounterGroups);
  }
  // Two fields of each trap kind are written, and the rest of the row is left as it was.
  for (int kind = 0; kind < 15; ++kind) {
    t.ChestTrapTable(kind, chest_traps::kInUseField) = 0;
    t.ChestTrapTable(kind, chest_traps::kLevelField) = kNoTrapLevel;
  }
  for (int row = 0; row < treasure::kRankCount; ++row) {
    // Of the sixteen fields, 7 becomes 1 and 8 becomes 201; the other fourteen become 0.
    setRow([&](int f) -> Single& { return t.TreasureRankTable(row, f); }, 16, kBlankTreasure);
  }
  for (int floor = 1; floor <= kFloorsWithDefaults; ++floor) {
    floor_entry::setTeleportBarred(t, floor, false);
    floor_entry::setAlignmentRule(t, floor, 0);
  }
}

void setSpells(Tables& t) {
  // Each spell gets the same blank row, row 0 included. The two packed fields are assigned whole,
  // so no part of an earlier value remains in them.
  for (int spell = 0; spell <= kSpellCount; ++spell) {
    t.SpellTable(spell, spells::field::kUseAndLearning) = kBlankSpellUse;
    t.SpellTable(spell, spells::field::kLevelAndCost) = kBlankSpellLevel;
    t.SpellTable(spell, spells::field::kEffectKind) = 0;
    for (int p = 0; p < 3; ++p) t.SpellTable(spell, spells::field::kFirstParameter + p) = 0;
  }
}

void setItems(Tables& t) {
  for (int item = 0; item <= kItemCount; ++item) {
    setRow([&](int f) -> Single& { return t.ItemTable(item, f); }, 37);
    for (const items::FieldValue& v : items::kBlankItem) t.ItemTable(item, v.field) = v.value;
  }
  // Overrides the kind and rules of row 0 after the loop has given it the same blank values as the
  // other items.
  t.ItemTable(items::kNoItem, items::field::kKindAndRules) = kNoItemKindAndRules;
}

void setMonsters(Tables& t) {
  for (int row = 0; row < kMonsterCount; ++row) {
    setRow([&](int f) -> Single& { return t.MonsterTable(row, f); }, 37);
    for (const monsters::BlankField& v : monsters::blankMonsterFields()) t.MonsterTable(row, v.field) = v.value;
  }
}

// Empties the roster, the explored marks, the party state and the shop stock. The rules and the
// scenario's own tables are not touched.
void setUserData(Tables& t) {
  for (int row = 0; row < kRosterSize; ++row) {
    t.CharacterNames(row).clear();
    for (int f = 0; f < 55; ++f) t.CharacterTable(row, f) = 0;
    // Goes through the setter after the row has been zeroed; before that loop its result would be
    // lost.
    adventurers::setAgeDays(t, row, 0);  // 15 years and 0 days
    for (int c = 0; c < 6; ++c) t.CharacterCounters(row, c) = 0;
  }
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y) {
      // There is one group of marks for every five floors. The division is between integers, so 10
      // floors give groups 0 and 1, and a remainder below five would add no group.
      for (int group = 0; group < kFloorsWithDefaults / 5; ++group) t.ExploredMarks(x, y, group) = 0;
    }
  }
  for (int e = 0; e < 31; ++e) t.PartyState(e) = 0;
  for (int item = 0; item <= kItemCount; ++item) {
    // The initial stock and the current stock are cleared together, so the two agree for each
    // item.
    t.ShopStockInitial(item) = 0;
    t.ShopStock(item) = 0;
  }
}

void setHandMade(Tables& t, int depth) {
  // `setRules` makes the same check, but only after the words, the stamp and the classes have been
  // replaced. Testing here puts it ahead of every change.
  if (depth < 1 || depth > kFloorCount) raise(error::kInvalidArgument);
  // The composed condition and miracle phrases need no rebuilding afterwards: this sets terms up
  // to 13, and `composeTermWords` reads none below 15.
  setWords(t);
  t.ScenarioStamp(stamp::kPinUpper) = 0;
  t.ScenarioStamp(stamp::kPinLower) = 0;
  setClassesAndRaces(t);
  setRules(t, depth);
  setTreasureAndEncounters(t);
  setSpells(t);
  setItems(t);
  setMonsters(t);
  setUserData(t);
}

}  // namespace tarno::data::defaults

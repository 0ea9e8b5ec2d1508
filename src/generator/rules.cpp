/*
 * Writes the rule cells in two layers. setBaselineRules clears the low cells, lays the fixed table
 * over them and then sets the cells that follow depth and difficulty. overlayRules expects that
 * baseline to be in place: it replaces some of the cells and leaves the rest. Table entries write
 * a whole cell, and a later write to the same cell wins, so the order of the steps matters.
 */
#include "generator/rules.hpp"

#include <array>
#include <utility>

#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::generator {
namespace {

namespace settings = data::settings;

// A zero needed in a cell from 56 on has to stand in kBaseline, since the clearing loop does not
// reach it.
constexpr int kClearedCells = 56;  ///< cells 0-55 start from 0

/// A cell and its whole value.
using Setting = std::pair<int, int>;

/// The baseline's fixed cells; the cells that follow the choices are set apart.
constexpr std::array<Setting, 57> kBaseline{{
    {settings::kNoRacesCell, 1},
    {settings::kFirstAbilityUsedCell, 1},
    {settings::kFirstAbilityUsedCell + 1, 1},
    {settings::kFirstAbilityUsedCell + 2, 1},
    {settings::kFirstAbilityUsedCell + 3, 1},
    {settings::kFirstAbilityUsedCell + 4, 1},
    {settings::kFirstAbilityUsedCell + 5, 1},
    {settings::kFirstAbilityUsedCell + 6, 1},
    {settings::kFirstAbilityUsedCell + 7, 1},
    {settings::kNormalAbilityMaximumCell, 20},
    {settings::kSpecialAbilityMaximumCell, 20},
    {settings::kFirstInnPriceCell + settings::kLargeRoom, 1000},
    {settings::kFirstInnPriceCell + settings::kTwoPersonRoom, 2000},
    {settings::kFirstInnPriceCell + settings::kPrivateRoom, 3000},
    {settings::kFirstInnPriceCell + settings::kSpecialRoom, 5000},
    {settings::kFirstCureCell + settings::kCureStone, 100},
    {settings::kFirstCureCell + settings::kCureDeath, 2000},
    {settings::kFirstCureCell + settings::kCureSoul, 3000},
    {settings::kSurpriseSpellsCell, 1},
    {settings::kSurpriseBreathCell, 1},
    {settings::kMaxPartySizeCell, 1},
    {settings::kDirectAttackersCell, 1},
    {settings::kEndItemCell, 43},  // the generated amulet
    {settings::kNoClassChangeCell, 1},
    {settings::kItemSlotsCell, 10},
    {settings::kArmourClassRuleCell, 1},
    {settings::kSpellSystemCell, 1},
    {settings::kFirstInnHealingCell, 1},
    {settings::kFirstInnHealingCell + 1, 1},
    {settings::kFirstInnHealingCell + 2, 1},
    {settings::kHighestHolySpellLevelCell, 1},
    {settings::kHighestMagicSpellLevelCell, 1},
    {settings::kShopBuyPercentCell, 20},
    {settings::kFirstSexModifierCell, 5555},
    {settings::kFirstSexModifierCell + 1, 5555},
    {settings::kFirstSexModifierCell + 2, 5555},
    {settings::kFirstSexModifierCell + 3, 5555},
    {settings::kAppraisalFeeCell, 50},
    {settings::kUncurseFeeCell, 50},
    {settings::kMonsterTrueNamesCell, 1},
    {settings::kItemTrueNamesCell, 1},
    {settings::kWeightSurpriseEscapeCell, 1},
    {settings::kLevelUpAbilitiesCell, 0},
    {settings::kExperienceGrowthCell, 10},
    {settings::kNegotiationInitiativeCell, 100},
    {settings::kMonsterPicturesCell, 0},
    {settings::kWeaponReachCell, 1},
    {settings::kStartingGoldCell, 10},
    {settings::kClassChangeDispelDisarmCell, 0},
    {settings::kCompletionExperienceCell, 10},
    {settings::kCompletionGoldCell, 10},
    {settings::kDispelSleepSurpriseCell, 0},
    {settings::kClassChangeExperienceCell, 0},
    {settings::kLevelUpAttacksCell, 500},
    {settings::kCarryWeightAttacksCell, 1005},
    {settings::kHpAgeLobbyCell, 0},
    {settings::kSpellSchoolsCell, 0},
}};
// Cells not named here keep their baseline value. The size has to match the rows: std::array fills
// spare elements with {0, 0}, and overlayRules would then write 0 to cell 0. The breath and
// identify cell gets a fixed 40, so for a party it no longer follows the difficulty.
constexpr std::array<Setting, 24> kPartyOverlay{{
    {settings::kFirstInnPriceCell + settings::kLargeRoom, 10},
    {settings::kFirstInnPriceCell + settings::kTwoPersonRoom, 50},
    {settings::kFirstInnPriceCell + settings::kPrivateRoom, 100},
    {settings::kFirstInnPriceCell + settings::kSpecialRoom, 200},
    {settings::kFirstCureCell + settings::kCureParalysis, 20},
    {settings::kFirstCureCell + settings::kCureStone, 40},
    {settings::kFirstCureCell + settings::kCureDeath, 60},
    {settings::kFirstCureCell + settings::kCureSoul, 100},
    {settings::kMaxPartySizeCell, 6},
    {settings::kDirectAttackersCell, 3},
    {settings::kItemSlotsCell, 8},
    {settings::kSpellSystemCell, 2},
    {settings::kFirstInnHealingCell, 3},
    {settings::kFirstInnHealingCell + 1, 5},
    {settings::kFirstInnHealingCell + 2, 7},
    {settings::kHighestHolySpellLevelCell, 9},
    {settings::kHighestMagicSpellLevelCell, 9},
    {settings::kShopBuyPercentCell, 50},
    {settings::kLevelUpAbilitiesCell, 1},
    {settings::kExperienceGrowthCell, 15},
    {settings::kWeaponReachCell, 2},
    {settings::kStartingGoldCell, 10050},
    {settings::kBreathDamageIdentifyCell, 40},
    {settings::kHpAgeLobbyCell, 1},
}};

constexpr int kBaselineTargetsAndPoison = 102;
// Differs from the baseline's 102 only in the hundreds digit.
constexpr int kPartyTargetsAndPoison = 2;
constexpr int kPartyLevelUpChange = 508;
constexpr int kBreathAllowedAbove = 5;

}  // namespace

void setBaselineRules(data::Tables& t, const Choices& choices) {
  // First, because it wipes cells 0 to 55, including what an earlier scenario left there.
  for (int cell = 0; cell < kClearedCells; ++cell) t.SystemSettings(cell) = 0;
  for (const auto& [cell, value] : kBaseline) t.SystemSettings(cell) = value;
  const int d = choices.difficulty;
  // From 2 at difficulty 0 to 20 at difficulty 9.
  settings::setWanderingMonsters(t, d * 2 + 2);
  // askDepthAndDifficulty has stored the depth already, but the clearing loop and the table have
  // run since; writing it again makes the result depend on the choices alone.
  settings::setDungeonDepth(t, choices.depth);
  // Gives 15 to 33 over difficulties 0 to 9, until the party overlay replaces it.
  t.SystemSettings(settings::kBreathDamageIdentifyCell) = d * 2 + 15;
  // The party overlay's table has no entry for this cell, so 10 to 19 is not replaced from there.
  t.SystemSettings(settings::kPitCriticalCell) = 10 + d;
  t.SystemSettings(settings::kTargetsPoisonCell) = kBaselineTargetsAndPoison;
}

void overlayRules(data::Tables& t, const Choices& choices) {
  for (const auto& [cell, value] : kPartyOverlay) t.SystemSettings(cell) = value;
  // Integer division, so the value drops by 1 with every second step: 508 at difficulty 0 and 1,
  // 504 at 8 and 9. It replaces the baseline's 500.
  t.SystemSettings(settings::kLevelUpAttacksCell) = kPartyLevelUpChange - choices.difficulty / 2;
  t.SystemSettings(settings::kTargetsPoisonCell) = kPartyTargetsAndPoison;
  // Applies to difficulties 6 to 9; up to 5 the setting stays as the baseline left it.
  if (choices.difficulty > kBreathAllowedAbove) settings::setSurpriseBlocksBreath(t, false);
}

}  // namespace tarno::generator

// The first page of the scenario's rules: one row for each rule a player
// meets, its label in the scenario's own words at column 21 and its value at
// a fixed column, whatever the length of the label.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "training/train_steps.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kTextColour = 6;
constexpr int kLabelColumn = 21;
// Text is CP932 and a full-width character takes two columns, so a label starting at 21 may hold
// ten of them before it runs into the value at 41.
constexpr int kValueColumn = 41;
// The fixed parts of this label take 18 columns around the scenario's term. From column 21, a
// value at 41 would leave the term only 2 columns; 55 leaves it 16.
constexpr int kMixedAlignmentsColumn = 55;
/// From this setting up the ability maximum is the race's own value plus
/// (setting - 50).
constexpr int kRaceRelativeMaximum = 40;
constexpr int kRaceRelativeBase = 50;

/// A number as printing shows it: sign position, digits and one blank.
std::string number(int v) { return data::singleLine(static_cast<float>(v)); }

// Any rule other than the two named ones reads as all carried items counting.
std::string weightRuleText(int rule) {
  if (rule == rules::kWeightUnused) return "使用しない"_sj;
  if (rule == rules::kWeightOfEquipped) return "装備アイテムのみ対象"_sj;
  return "所持アイテムすべて対象"_sj;
}

// Prints with whatever text colour is set and blanks nothing first, so the caller clears the
// screen and sets the colour beforehand.
void printRules(platform::Screen& screen, const data::Tables& t) {
  // The return type is spelled out to pass the reference on; a deduced one would copy the string
  // at each use.
  const auto term = [&](int entry) -> const std::string& { return terms::term(t, entry); };
  const auto put = [&](int column, int row, const std::string& text) { ui::printAt(screen, column, row, text); };

  put(kLabelColumn, 1, "地下"_sj + term(terms::kMaze));
  put(kValueColumn, 1, "地下"_sj + number(rules::dungeonDepth(t)) + "階まで"_sj);

  const int partySize = rules::maxPartySize(t);
  const int vanguard = rules::directAttackers(t);
  put(kLabelColumn, 3, term(terms::kParty) + "の人数"_sj);
  put(kValueColumn, 3, number(partySize) + " 人"_sj);
  // The rear rank is not a setting of its own but what the vanguard leaves of the party: a party
  // of 6 with 2 in front prints 2 and 4.
  put(27, 5, "( 前衛 "_sj + number(vanguard) + " 人      後衛 "_sj + number(partySize - vanguard) + " 人 )"_sj);

  if (!rules::alignmentUsed(t)) {
    put(kLabelColumn, 7, "善悪の性格"_sj);
    put(kValueColumn, 7, "使いません"_sj);
  } else {
    put(kLabelColumn, 7, "善悪の性格の"_sj + term(terms::kAdventurer) + "の混在"_sj);
    put(kMixedAlignmentsColumn, 7, rules::mixedAlignments(t) ? "可能"_sj : "不可能"_sj);
  }

  const int maximum = rules::normalAbilityMaximum(t);
  put(kLabelColumn, 9, term(terms::kAbilityValues));
  // A setting of 18 prints as a plain limit of 18, while 53 prints as the race's own value plus 3.
  if (maximum < kRaceRelativeMaximum) {
    put(kValueColumn, 9, number(maximum) + " まで"_sj);
  } else {
    put(kValueColumn, 9,
        term(terms::kRace) + "固有の"_sj + term(terms::kAbilityValues) + " ＋"_sj +
            number(maximum - kRaceRelativeBase) + " まで"_sj);
  }

  put(kLabelColumn, 11, term(terms::kArmourClass));
  // Every rule other than the hit rate one is shown as affecting damage.
  put(kValueColumn, 11,
      rules::armourClassRule(t) == rules::kArmourLowersHitRate ? "命中率に影響"_sj
                                                                : term(terms::kDamage) + "に影響"_sj);

  put(kLabelColumn, 13, "武器の射程"_sj);
  put(kValueColumn, 13, rules::weaponRangeUsed(t) ? "あり"_sj : "なし"_sj);

  put(kLabelColumn, 15, term(terms::kItem) + "の重量制"_sj);
  put(kValueColumn, 15, weightRuleText(rules::itemWeightRule(t)));

  put(kLabelColumn, 17, term(terms::kClass) + "の変更"_sj);
  // The setting is a prohibition, so true prints that a change is impossible.
  put(kValueColumn, 17, rules::noClassChange(t) ? "不可能"_sj : "可能"_sj);

  put(kLabelColumn, 19, term(terms::kSpell) + "の種類"_sj);
  put(kValueColumn, 19, "系統に分かれて"_sj + (rules::spellSchoolsUsed(t) ? "いる"_sj : "いない"_sj));

  put(kLabelColumn, 21, term(terms::kMonster) + "の"_sj + term(terms::kDispel));
  // Codes above kDispelHolySpellPoints mean that dispelling is impossible, and the experience
  // setting then has nothing to say. The test depends on the numeric order of the codes.
  if (rules::undeadDispellers(t) > rules::kDispelHolySpellPoints) {
    put(kValueColumn, 21, "不可能"_sj);
  } else {
    put(kValueColumn, 21,
        term(terms::kExperience) + "を"_sj + (rules::dispelGivesExperience(t) ? "得られる"_sj : "得られない"_sj));
  }
}

}  // namespace

// The page stays up until the prompt is answered, then the classes page follows directly instead
// of the menu.
TrainStep showRulesGeneral(Train& tr) {
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  screen.setColour(kTextColour);
  printRules(screen, tr.ctx.tables);
  ui::promptWait(tr.ctx);
  return TrainStep::RulesClasses;
}

}  // namespace tarno::training

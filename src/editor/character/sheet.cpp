// The character sheet beside the choice screen and under every field editor.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/names.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/character/field_editors.hpp"
#include "platform/platform.hpp"
#include "party/member_line.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace settings = data::settings;
namespace classes = data::classes;

// Prints one adventurer's values as text without changing them. The text rows match the choice
// screen's buttons: rows 1-17 on the left describe entries 1-17, and rows 1-16 on the right
// entries 19-34. Rules the scenario switches off keep their label in another colour, so the layout
// stays the same from one scenario to the next.
constexpr int kOff = 2;     ///< the colour of a rule the scenario switches off
constexpr int kHidden = 0;  ///< the cleared screen's colour: the value does not show
constexpr int kShown = 6;


/// Entry `i` of a name table of `count` entries; nothing for a digit that a
/// damaged file left beyond the table.
template <class Names>
std::string nameOf(const Names& names, int i, int count) {
  // Both bounds are needed, as the index comes from stored data; an index outside the table prints
  // as an empty name.
  return i >= 0 && i < count ? names(i) : std::string();
}

/// The condition word, or two: poisoned, then at most one more.
void printCondition(platform::Screen& screen, const data::Tables& t, double condition) {
  const std::vector<int> words = party::conditionWords(condition);
  // The second word starts seven columns after the first, on the same row.
  for (std::size_t k = 0; k < words.size(); ++k) ui::printAt(screen, k == 0 ? 13 : 20, 9, t.ConditionNames(words[k]));
}

/// A rule's label in red when the rule is off, its value hidden then.
void printRuled(platform::Screen& screen, int row, bool on, const std::string& label, const std::string& value) {
  screen.setColour(on ? kShown : kOff);
  ui::printAt(screen, 2, row, label);
  // The value is still printed, in the background colour, and nothing but the label can be seen.
  screen.setColour(on ? kShown : kHidden);
  ui::printAt(screen, 13, row, value);
}

/// The points of one school: one total, or one digit per spell level.
std::string spellPoints(const data::Tables& t, double maximum, int levels) {
  // In this mode the stored number is the sum over all levels and is printed whole.
  if (adv::spellPointsAreTotals(t)) return "  " + data::longLine(static_cast<std::int32_t>(maximum));
  std::string text;
  // Level 1 comes first: with three levels, a maximum of 999 prints as "999", one nine for each.
  // Levels beyond `levels` are not printed.
  for (int level = 1; level <= levels; ++level) text += data::printedNumber(data::digits::digit(maximum, level - 1));
  return text;
}

}  // namespace

void printSheet(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // May lie beyond the class table, which is why the name goes through `nameOf` and the skill
  // tests below check it first.
  const int cls = adv::classRow(t, row);
  screen.setColour(7);
  ui::printAt(screen, 17, 0, "Character  No. " + data::printedNumber(row + 1));
  screen.setColour(kShown);
  ui::printAt(screen, 2, 1, "Name       " + adv::name(t, row));
  ui::printAt(screen, 2, 2, "クラス     "_sj + nameOf(t.ClassNames, cls, data::kClassCount));
  // The table has four entries because alignment 0, none, has its own beside 1-3.
  printRuled(screen, 3, settings::alignmentUsed(t), "性格"_sj, nameOf(t.AlignmentNames, adv::alignment(t, row), 4));
  printRuled(screen, 4, settings::sexesUsed(t), "性別"_sj, adv::sex(t, row) == adv::Sex::kMale ? "男性"_sj : "女性"_sj);
  printRuled(screen, 5, !settings::noRaces(t), "種族      "_sj, nameOf(t.RaceNames, adv::race(t, row), data::kRaceCount));
  // Needed because the last ruled line may have left the hidden colour set, and the level would
  // then not show.
  screen.setColour(kShown);
  ui::printAt(screen, 2, 6, "レベル　  "_sj + data::printedNumber(adv::level(t, row)));
  // This is the maximum, not the current hit points.
  ui::printAt(screen, 2, 7, "ＨＰ　    "_sj + data::printedNumber(t.CharacterTable(row, adv::field::kMaxHitPoints)));
  ui::printAt(screen, 2, 8, "年齢　    "_sj + data::printedNumber(adv::ageYears(t, row)));
  ui::printAt(screen, 2, 9, "状態"_sj);
  printCondition(screen, t, t.CharacterTable(row, adv::field::kCondition));
  // Names are indexed from 0 but abilities from 1: k = 0 prints ability 1 on row 10, beside entry
  // 10.
  for (int k = 0; k < data::kAbilityCount; ++k) {
    // Unlike the ruled lines above, an unused ability keeps its value visible, in the same colour
    // as its name.
    screen.setColour(settings::abilityUsed(t, k + 1) ? kShown : kOff);
    ui::printAt(screen, 2, 10 + k, t.AbilityNames(k));
    char value[8];
    std::snprintf(value, sizeof value, "%2d", adv::ability(t, row, k + 1));
    ui::printAt(screen, 13, 10 + k, value);
  }
  // The last ability may have been printed as off; this also leaves the colour that callers expect
  // after the sheet.
  screen.setColour(kShown);
  const double schools = t.CharacterTable(row, adv::field::kSpellSchools);
  // The order of the tests matters: the class is checked against the table size before its skills
  // are looked up.
  if (settings::spellSchoolsUsed(t) && cls < data::kClassCount && classes::hasSkill(t, cls, classes::Skill::HolySpells)) {
    // Schools are stored as 0-2 and shown as 1-3, like the buttons that choose them.
    ui::printAt(screen, 27, 2, "神聖系統 "_sj + data::printedNumber(data::digits::digit(schools, data::digits::kThousandsDigit) + 1));
  }
  if (settings::spellSchoolsUsed(t) && cls < data::kClassCount && classes::hasSkill(t, cls, classes::Skill::MagicSpells)) {
    ui::printAt(screen, 27, 3, "魔法系統 "_sj + data::printedNumber(data::digits::digit(schools, data::digits::kTenThousandsDigit) + 1));
  }
  ui::printAt(screen, 41, 1, "経験値　   "_sj + data::longLine(t.CharacterCounters(row, adv::counter::kExperience).value()));
  ui::printAt(screen, 41, 2, "所持金　   "_sj + data::longLine(t.CharacterCounters(row, adv::counter::kGold).value()));
  ui::printAt(screen, 41, 3,
              "ＭＰ(神)  "_sj + spellPoints(t, t.CharacterCounters(row, adv::counter::kHolyPointsMax).value(),
                                           settings::highestHolySpellLevel(t)));
  ui::printAt(screen, 41, 4,
              "ＭＰ(魔)  "_sj + spellPoints(t, t.CharacterCounters(row, adv::counter::kMagicPointsMax).value(),
                                           settings::highestMagicSpellLevel(t)));
  ui::printAt(screen, 41, 5, "呪文"_sj);
  // The scenario's setting is capped at the number of slots a row holds, so a larger setting does
  // not read past them.
  for (int slot = 1; slot <= std::min(settings::itemSlots(t), adv::kItemSlotCount); ++slot) {
    // Slot 1 goes on row 6, beside the button of entry 24.
    ui::printAt(screen, 42, 5 + slot, "Item");
    ui::printAt(screen, 54, 5 + slot, data::names::itemName(t, adv::itemNumber(t, row, slot)));
  }
  // Labels the button of entry 34; the choice screen adds the rest of the text from column 52.
  ui::printAt(screen, 41, 16, "能力値"_sj);
}

}  // namespace tarno::editor::character

/*
 * Reads and changes single decimal digits, or runs of them, inside the numeric cells of the class
 * table. Several settings share one cell, so a write takes the old value, replaces its own part
 * and stores the result back. The recommendation functions change nothing and only pick a text to
 * show beside an item.
 */
#include "editor/classes_races/class_rules.hpp"

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace adv = data::adventurers;
using namespace tarno::literals;

bool heldByRoster(const data::Tables& t, int c) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    // Class rows count from 0, so without the level test a roster row of zeroes would count as an
    // adventurer of class 0.
    if (adv::level(t, row) > 0 && adv::classRow(t, row) == c) return true;
  }
  return false;
}

// The roster isn't consulted here; heldByRoster is the separate question to ask first.
void switchUse(data::Tables& t, int c) {
  data::digits::flipDigitFlag(t.ClassTable(c, cls::kUseAndSkillsField), data::digits::kUnitsDigit);
}

namespace {

/// The cell becomes rule × 100 + its digit 0: the rule in the part above
/// 10^2, digit 1 cleared.
void writeHundredsRule(Single& cell, int rule) {
  // With rule 5 a cell of 731 becomes 531 and then 501.
  cell = data::digits::withDigit(data::digits::withFrom(cell, data::digits::kAbove100, rule), data::digits::kTensDigit, 0);
}

/// The alignments' refusal digits (good, neutral, evil) of each choice of
/// the alignment item.
constexpr std::array<std::array<bool, 3>, 7> kRefusedAlignments{{
    {false, false, false},  // 制限なし
    {false, true, true},    // 善のみ
    {true, false, true},    // 中立のみ
    {true, true, false},    // 悪のみ
    {false, false, true},   // 善と中立のみ
    {true, false, false},   // 悪と中立のみ
    {false, true, false},   // 善と悪のみ
}};

}  // namespace

void writeSexRule(data::Tables& t, int c, int rule) { writeHundredsRule(t.ClassTable(c, cls::kSexRuleField), rule); }

void writeSchoolRule(data::Tables& t, int c, cls::Spells spells, int rule) {
  writeHundredsRule(t.ClassTable(c, spells == cls::Spells::Holy ? cls::kHolySchoolField : cls::kMagicSchoolField), rule);
}

// With a scenario highest of 7, choosing 7 stores 0 and choosing 5 stores 5. The stored 0 lets the
// class follow the scenario when its highest level changes later.
void writeSpellLevelLimit(data::Tables& t, int c, cls::Spells spells, int level) {
  const int top = spells == cls::Spells::Holy ? data::settings::highestHolySpellLevel(t)
                                              : data::settings::highestMagicSpellLevel(t);
  cls::setSpellLevelLimit(t, c, spells, level == top ? 0 : level);
}

// m and k are split over two cells, units in one and tens in the other, while n stays whole. For n
// = 12, m = 15, k = 8 the first cell's low part becomes 1200 + 50 + 8 = 1258 and the second's 10 +
// 0 = 10. A value above 99 would spill into its neighbour's digits.
void writeHpRule(data::Tables& t, int c, int n, int m, int k) {
  constexpr int kTen = 10;
  Single& units = t.ClassTable(c, cls::kHpUnitsField);
  units = data::digits::withBelow(units, data::digits::kTenThousandsDigit, 100 * n + kTen * (m % kTen) + k % kTen);
  Single& tens = t.ClassTable(c, cls::kHpTensAndHitField);
  tens = data::digits::withBelow(tens, data::digits::kHundredsDigit, kTen * (m / kTen) + k / kTen);
}

// All three flags are written each time, so refusals from an earlier choice don't linger. Choice 4
// refuses only the third alignment. A choice outside 0-6 makes at() throw before anything is
// written.
void writeAlignmentChoice(data::Tables& t, int c, int choice) {
  const std::array<bool, 3>& refused = kRefusedAlignments.at(static_cast<std::size_t>(choice));
  for (int a = 1; a <= 3; ++a) cls::setAlignmentExcluded(t, c, a, refused[static_cast<std::size_t>(a - 1)]);
}

void writeTrapDisarmSkill(data::Tables& t, int c, int skill) {
  Single& cell = t.ClassTable(c, cls::kCombatField);
  cell = data::digits::withFrom(cell, data::digits::kAbove10000, skill);
}

// The value is narrowed to a float before it is turned into text. That text is taken as a
// magnitude, so the sign is put back afterwards.
double asFileKeeps(double v) {
  const float single = static_cast<float>(v);
  const double magnitude = std::stod(data::singleDigits(single));
  return single < 0 ? -magnitude : magnitude;
}

std::string dispelRecommendation(int c) {
  switch (c) {
    case 1: return "０％を推奨"_sj;
    case 7: return "－２０％を推奨"_sj;
    case 4:
    case 8:
    case 10:
    case 11:
    case 13:
    case 14: return "－４０％を推奨"_sj;
    default: return "－６０％を推奨"_sj;
  }
}

// Rows 0-3, 4-9 and 10 upwards each share one text.
std::string coefficientRecommendation(int c) {
  constexpr int kFirstTwoSkillRow = 4;
  constexpr int kFirstThreeSkillRow = 10;
  if (c < kFirstTwoSkillRow) return "【1.7241推奨】"_sj;
  if (c < kFirstThreeSkillRow) return "【1.7543推奨】"_sj;
  return "【1.7845推奨】"_sj;
}

std::string hitRateRecommendation(int c) {
  switch (c) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 10:
    case 11:
    case 12:
    case 14: return "１０％を推奨"_sj;
    default: return "０％を推奨"_sj;
  }
}

// A row not listed gets the text for no skill at all.
std::string identifyRecommendation(int c) {
  switch (c) {
    case 0: return "１を推奨"_sj;
    case 3: return "６を推奨"_sj;
    case 6: return "４を推奨"_sj;
    case 8:
    case 9:
    case 11:
    case 12: return "３を推奨"_sj;
    case 13:
    case 14: return "２を推奨"_sj;
    default: return "無しを推奨"_sj;
  }
}

// Unlike the others this looks at the table, so it follows the class's thief digit as it stands
// now; a digit other than 1 counts as no skill.
std::string disarmRecommendation(const data::Tables& t, int c) {
  return cls::skillDigit(t, c, cls::Skill::Thief) == 1 ? "５を推奨"_sj : "０を推奨"_sj;
}

}  // namespace tarno::editor::classes_races

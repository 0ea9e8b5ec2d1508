#include "editor/spell/spell_rules.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "data/digits.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"

namespace tarno::editor::spell {
namespace {

namespace spells = data::spells;
namespace settings = data::settings;
namespace digits = data::digits;

constexpr int kHolyFirst = 1;
constexpr int kMagicFirst = 41;
constexpr int kFieldCount = 6;
constexpr int kLineColumn = 21;
constexpr int kFirstLetterRow = 10;
constexpr int kRestrictionColumn = 44;
constexpr int kSchoolColumn = 46;
constexpr int kCostColumn = 48;
constexpr int kThirdParameterColumn = 34;
constexpr int kSecondParameterColumn = 30;
constexpr int kEndless = 999;

double field(const data::Tables& t, int spell, int f) { return t.SpellTable(spell, f); }

std::string labelOf(int row) {
  return std::string(1, row < kFirstLetterRow ? static_cast<char>('0' + row) : static_cast<char>('A' + row - kFirstLetterRow));
}

/// The level, the kind and the first parameter open every number line.
std::vector<NumberField> lineStart(const data::Tables& t, int spell) {
  return {{0, static_cast<double>(spells::level(t, spell)), 1}, {1, field(t, spell, spells::field::kEffectKind), 2}};
}

/// The learning rate and the memory end every number line.
void lineEnd(const data::Tables& t, int spell, std::vector<NumberField>& line) {
  line.push_back({1, static_cast<double>(spells::learningRate(t, spell)), 3});
  line.push_back({1, static_cast<double>(spells::costCode(t, spell) + 1), 1});
}

std::vector<NumberField> numberLine(const data::Tables& t, int spell) {
  const double p1 = field(t, spell, spells::field::kFirstParameter);
  const double p2 = field(t, spell, spells::field::kFirstParameter + 1);
  const double p3 = field(t, spell, spells::field::kFirstParameter + 2);
  std::vector<NumberField> line = lineStart(t, spell);
  const bool light = spells::isHoly(spell) && spells::effectKind(t, spell) == spells::holy::kLight;
  if (!light) {
    line.insert(line.end(), {{1, p1, 3}, {1, p2, 3}, {1, p3, 3}});
  } else if (digits::below(p2, digits::kThousandsDigit) == kEndless) {
    line.insert(line.end(), {{1, p1, 3}, {2, kEndless, 3}, {0, p3, 3}});
  } else {
    // The base duration, then its spread as two digits.
    const double duration = digits::below(p2, digits::kThousandsDigit) * 100.0 + digits::from(p2, digits::kAbove1000);
    line.insert(line.end(), {{2, p1, 2}, {1, duration, 5}, {1, p3, 1}});
  }
  lineEnd(t, spell, line);
  return line;
}

/// The parameter columns that show a value in the form its editor asks for
/// it, or the value play uses for a stored 0; in order, later over earlier.
std::vector<RowPrint> overrides(const data::Tables& t, int spell) {
  const int kind = spells::effectKind(t, spell);
  const double p2 = field(t, spell, spells::field::kFirstParameter + 1);
  const double p3 = field(t, spell, spells::field::kFirstParameter + 2);
  auto at = [](int column, double v) { return RowPrint{column, {{0, v, 3}}}; };
  std::vector<RowPrint> out;
  if (spells::isHoly(spell)) {
    namespace holy = spells::holy;
    if (kind >= holy::kParalyse && kind <= holy::kDrainSpells && p3 == 0) out.push_back(at(kThirdParameterColumn, 5));
    if (kind == holy::kLowerSpellResistance && p3 == 0) out.push_back(at(kThirdParameterColumn, 9));
    return out;
  }
  namespace magic = spells::magic;
  if (kind == magic::kBanish && p2 == 1) out.push_back(at(kThirdParameterColumn, p3 + 1));
  if (kind == magic::kKill) out.push_back(at(kSecondParameterColumn, p2 + 1));
  if ((kind == magic::kKill || kind == magic::kRemoveSpecials) && p3 == 0) out.push_back(at(kThirdParameterColumn, 5));
  if (kind == magic::kRaiseEnemyAc) {
    // The stored chance codes 0 and 1 are the choices 1 and 5.
    out.push_back(at(kThirdParameterColumn, p3 == 0 ? 1 : p3 == 1 ? 5 : p3));
  }
  if (kind == magic::kSpellShield) out.push_back(at(kSecondParameterColumn, p2 > 80 ? p2 - 80 : p2 + 20));
  if (kind == magic::kSpecialMove) out.push_back(at(kSecondParameterColumn, p2 + 1));
  if (kind == magic::kSpecialMove && p3 == 0) out.push_back(at(kThirdParameterColumn, kEndless));
  return out;
}

/// Copies record `from` (six fields and the name) onto record `to`.
void copyRecord(data::Tables& t, int from, int to) {
  for (int f = 0; f < kFieldCount; ++f) t.SpellTable(to, f) = t.SpellTable(from, f);
  t.SpellNames(to) = t.SpellNames(from);
}

}  // namespace

int firstSpellOf(School school) { return school == School::Holy ? kHolyFirst : kMagicFirst; }

School schoolOfList(double listCell) { return listCell == 0 ? School::Holy : School::Magic; }

Page firstPage(School school) {
  const int first = firstSpellOf(school);
  return {first, first + kRowsPerPage - 1};
}

Page toggledPage(School school, Page page) {
  // Each sum is the two pages' first (or last) numbers added together.
  const bool holy = school == School::Holy;
  return {(holy ? 22 : 102) - page.first, (holy ? 60 : 140) - page.last};
}

Page pageOf(int spell) {
  const int first = (spell - 1) / kRowsPerPage * kRowsPerPage + 1;
  return {first, first + kRowsPerPage - 1};
}

int rowOf(int spell) { return (spell - 1) % kRowsPerPage + 1; }

SpellRow spellRow(const data::Tables& t, int spell) {
  SpellRow row{labelOf(rowOf(spell)), spells::useFlag(t, spell), {}};
  row.prints.push_back({kLineColumn, numberLine(t, spell)});
  for (RowPrint& p : overrides(t, spell)) row.prints.push_back(std::move(p));
  row.prints.push_back({kRestrictionColumn, {{0, static_cast<double>(spells::casters(t, spell) + 1), 1}}});
  if (settings::spellSchoolsUsed(t)) {
    row.prints.push_back({kSchoolColumn, {{0, static_cast<double>(spells::school(t, spell)), 1}}});
  }
  if (settings::spellSystem(t) == settings::kSpellPoints) {
    row.prints.push_back({kCostColumn, {{0, static_cast<double>(spells::pointCost(t, spell)), 2}}});
  }
  return row;
}

bool commandOffered(const data::Tables& t, int spell, int command) {
  if (command == kBackCommand || command == kUseCommand || command == kMoveCommand) return true;
  if (command < kBackCommand || command > kMoveCommand || !spells::useFlag(t, spell)) return false;
  if (command == 8) return settings::spellSchoolsUsed(t);
  if (command == 9) return settings::spellSystem(t) == settings::kSpellPoints;
  return true;
}

bool switchUse(data::Tables& t, int spell) {
  const bool on = !spells::useFlag(t, spell);
  spells::setUseFlag(t, spell, on);
  if (on && spells::level(t, spell) == 0 && spells::casters(t, spell) == 0) spells::setLevel(t, spell, 1);
  return on;
}

void clearSpell(data::Tables& t, int spell) {
  t.SpellNames(spell) = "";
  t.SpellTable(spell, spells::field::kUseAndLearning) = 1000;
  t.SpellTable(spell, spells::field::kLevelAndCost) = 1;
  for (int f = spells::field::kEffectKind; f < kFieldCount; ++f) t.SpellTable(spell, f) = 0;
}

int lastOccupied(const data::Tables& t, School school) {
  const int first = firstSpellOf(school);
  for (int s = first; s < first + kSpellsPerSchool; ++s) {
    if (t.SpellTable(s, spells::field::kLevelAndCost) == 0) return s - 1;
  }
  return first + kSpellsPerSchool - 1;
}

void moveSpell(data::Tables& t, int from, int to) {
  if (from == to) return;
  std::array<Single, kFieldCount> held{};
  for (int f = 0; f < kFieldCount; ++f) held.at(f) = t.SpellTable(from, f);
  const data::Text heldName = t.SpellNames(from);
  const int step = to < from ? -1 : 1;
  for (int k = from; k != to; k += step) copyRecord(t, k + step, k);
  for (int f = 0; f < kFieldCount; ++f) t.SpellTable(to, f) = held.at(f);
  t.SpellNames(to) = heldName;
}

bool levelAboveInSchool(const data::Tables& t, School school, int level) {
  const int first = firstSpellOf(school);
  for (int s = first; s < first + kSpellsPerSchool; ++s) {
    if (spells::level(t, s) > level) return true;
  }
  return false;
}

}  // namespace tarno::editor::spell

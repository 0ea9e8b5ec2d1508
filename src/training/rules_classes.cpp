// The second page of the scenario's rules: the classes a new adventurer can
// take, one line each, with their skills, spell schools, required abilities
// and the alignments and sexes they accept. The header keeps its built-in
// column titles; a word the scenario renamed is printed over them two bytes
// a row, as the titles stand upright.

#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/member_line.hpp"
#include "training/screen_text.hpp"
#include "training/train_steps.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace classes = data::classes;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kTitleColour = 7;
constexpr int kTextColour = 6;
constexpr int kUnusedAbilityColour = 2;
constexpr int kSchoolLabelColour = 4;

constexpr int kFirstHeaderRow = 2;
constexpr int kLastHeaderRow = 5;
constexpr int kFirstClassRow = 7;
/// The rows of the first and the second character of an ability's title.
constexpr int kAbilityTitleRow = 4;
/// A renamed word shows two bytes a row, one full-width character.
constexpr std::size_t kBytesPerRow = 2;

constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 4;
/// Ability a's required value and title stand at column 32 + 3a.
int abilityColumn(int ability) { return 32 + 3 * ability; }
/// The mark of alignment a (1 good, 2 neutral, 3 evil) at column 57 + 4a.
int alignmentColumn(int alignment) { return 57 + 4 * alignment; }
constexpr int kMenColumn = 74;
constexpr int kWomenColumn = 78;

/// One skill column: its skill, where it stands, the term that may rename
/// its title, and the spells whose school code may take the mark's place.
struct SkillColumn {
  classes::Skill skill;
  int column;
  std::optional<int> titleTerm;
  std::optional<classes::Spells> spells;
};
constexpr std::array<SkillColumn, 4> kSkillColumns{{
    {classes::Skill::Fighting, 17, std::nullopt, std::nullopt},
    {classes::Skill::HolySpells, 21, terms::kHolySchool, classes::Spells::Holy},
    {classes::Skill::MagicSpells, 25, terms::kMagicSchool, classes::Spells::Magic},
    {classes::Skill::Thief, 29, terms::kThiefSkill, std::nullopt},
}};

/// The school code as the page shows it in place of the mark: nothing for a
/// code it has no text for, and the mark stays.
std::string schoolCodeText(int code) {
  switch (code) {
    case classes::kAnySchool: return "ALL";
    case classes::kSchool1Only:
    case classes::kSchool2Only:
    case classes::kSchool3Only: return data::singleLine(static_cast<float>(code));
    case classes::kSchools1And2: return "1,2";
    case classes::kSchools1And3: return "1,3";
    case classes::kSchools2And3: return "2,3";
    case classes::kCommonSpellsOnly: return "共"_sj;
    default: return "";
  }
}

/// Bytes `from` to `from` + 1 of a word, short or empty past its end.
std::string bytePair(const std::string& word, std::size_t from) {
  return from < word.size() ? word.substr(from, kBytesPerRow) : std::string();
}

void printHeader(platform::Screen& screen, const data::Tables& t) {
  const auto put = [&](int column, int row, const std::string& text) { ui::printAt(screen, column, row, text); };
  screen.setColour(kTitleColour);
  put(1, 0, "選択可能な"_sj + terms::term(t, terms::kClass));
  screen.setColour(kTextColour);
  put(5, 2, "    　　    戦  神　魔　盗　　　    必要"_sj + terms::term(t, terms::kAbilityValues));
  put(5, 3, "            闘　聖　法　賊"_sj);
  put(5, 4, "名称        技　呪　呪　技    体 健 知 信 敏 器 幸 魅"_sj);
  put(5, 5, "  　        能  文　文  能  　力 康 識 仰 捷 用 運 力"_sj);

  for (const SkillColumn& c : kSkillColumns) {
    if (!c.titleTerm) continue;
    const std::string& word = terms::term(t, *c.titleTerm);
    if (word == data::builtinTerm(*c.titleTerm)) continue;
    for (int row = kFirstHeaderRow; row <= kLastHeaderRow; ++row) {
      put(c.column, row, bytePair(word, kBytesPerRow * static_cast<std::size_t>(row - kFirstHeaderRow)));
    }
  }
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    const std::string& name = terms::abilityName(t, a);
    if (name == data::builtinAbilityName(a)) continue;
    put(abilityColumn(a), kAbilityTitleRow, bytePair(name, 0));
    put(abilityColumn(a), kAbilityTitleRow + 1, bytePair(name, kBytesPerRow));
  }

  if (rules::spellSchoolsUsed(t)) {
    screen.setColour(kSchoolLabelColour);
    put(22, 6, "系統"_sj);
    screen.setColour(kTextColour);
  }
  if (rules::alignmentUsed(t) || rules::sexesUsed(t)) put(63, 2, terms::term(t, terms::kClass) + "選択可能な"_sj);
  if (rules::alignmentUsed(t)) {
    put(64, 3, "性格"_sj);
    put(61, 5, "善 中立 悪"_sj);
  }
  if (rules::sexesUsed(t)) {
    put(75, 3, "性別"_sj);
    put(74, 5, "男　女"_sj);
  }
}

void printClassLine(platform::Screen& screen, const data::Tables& t, int cls, int row) {
  const auto put = [&](int column, const std::string& text) { ui::printAt(screen, column, row, text); };
  const std::string mark = "Ｏ"_sj;
  screen.setColour(kTextColour);
  for (const SkillColumn& c : kSkillColumns) {
    // The rules take any digit but 0 as the skill; the page marks only the 1 a scenario stores.
    if (classes::skillDigit(t, cls, c.skill) != 1) continue;
    put(c.column, mark);
    if (c.spells && rules::spellSchoolsUsed(t)) {
      const std::string code = schoolCodeText(classes::schoolCodeAsShown(t, cls, *c.spells));
      if (!code.empty()) put(c.column, code);
    }
  }
  put(kNumberColumn, ui::rightAligned(row - kFirstClassRow + 1, 2));
  put(kNameColumn, t.ClassNames(cls));
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    screen.setColour(rules::abilityUsed(t, a) ? kTextColour : kUnusedAbilityColour);
    const int required = classes::requiredAbility(t, cls, a);
    put(abilityColumn(a), required > 0 ? ui::rightAligned(required, 2) : "＊"_sj);
  }
  screen.setColour(kTextColour);
  if (rules::alignmentUsed(t)) {
    for (int alignment = 1; alignment <= 3; ++alignment) {
      if (!classes::alignmentExcluded(t, cls, alignment)) put(alignmentColumn(alignment), mark);
    }
  }
  if (rules::sexesUsed(t)) {
    const int sexRule = classes::sexRuleAsShown(t, cls);
    if (sexRule != classes::kFemaleOnly) put(kMenColumn, mark);
    if (sexRule < classes::kMaleOnly) put(kWomenColumn, mark);
  }
}

}  // namespace

TrainStep showRulesClasses(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  printHeader(screen, t);
  int row = kFirstClassRow;
  for (int cls = 0; cls < data::kClassCount; ++cls) {
    if (!classes::inUse(t, cls)) continue;
    printClassLine(screen, t, cls, row);
    ++row;
  }
  ui::promptWait(tr.ctx);
  return TrainStep::Menu;
}

}  // namespace tarno::training

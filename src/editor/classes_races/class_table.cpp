/*
 * Draws the class table's three pages on a fixed grid of text columns, one text row to a class.
 * drawClassPage picks the page; each page clears its area, then prints its headings and class
 * rows. Scenario settings decide which columns are filled and which headings are dimmed. The
 * screen's current colour is shared state: a print without a colour of its own uses the last one
 * set, so the order of calls matters. The layout and text helpers at the end are also open to the
 * editor's other screens.
 */
#include "editor/classes_races/class_table.hpp"

#include <array>
#include <cmath>

#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kHeadingColour = 7;
constexpr int kOffColour = 2;
constexpr int kOtherClassColour = 1;
constexpr int kSubHeadingColour = 4;
constexpr int kNoteColour = 3;
constexpr int kAbilityCount = 8;
// Page 1 clears one text row further down than the other two pages.
constexpr int kLastTableRow = 20;
constexpr int kLastPageRow = 19;
constexpr int kLastColumn = 79;

// The colour stays set afterwards, and the plain ui::printAt calls that follow a textAt rely on
// it.
void textAt(platform::Screen& screen, int column, int row, std::string_view text, int colour) {
  screen.setColour(colour);
  ui::printAt(screen, column, row, text);
}

/// Prints a text downwards, one character a row, from `first`.
void printDownwards(platform::Screen& screen, int column, int first, std::string_view text) {
  int row = first;
  for (std::size_t i = 0; i < text.size(); ++row) {
    // A two-byte character has to be cut out whole, or its halves would land on different rows.
    // The loop header moves the row on by one a character while `i` moves by bytes.
    const std::size_t width = sjis::isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    ui::printAt(screen, column, row, text.substr(i, width));
    i += width;
  }
}

int rowColourOf(const data::Tables& t, int c) { return cls::inUse(t, c) ? kValueColour : kOffColour; }

/// The colour of a class's name.
int nameColour(const data::Tables& t, const TableView& view, int c) {
  // While a class is being edited the colours mark which one it is instead of who is in use. Page
  // 1 tests use first, so there an unused class stays dimmed even when it is the edited one.
  if (!view.editing) return rowColourOf(t, c);
  if (view.page == kFirstPage && !cls::inUse(t, c)) return kOffColour;
  return c == view.edited ? kValueColour : kOtherClassColour;
}

/// The row's key, button and name.
void rowLabel(platform::Screen& screen, const data::Tables& t, const TableView& view, int c) {
  const int row = classTextRow(c);
  // The old button is painted over first, since a row that no longer has a key draws none and
  // would otherwise keep it.
  screen.filledBox(kClassButtonLeft, classButtonTop(c), kClassButtonRight, classButtonBottom(c), 0);
  // No row can be chosen while a class is being edited. Page 1 also offers classes out of use,
  // because the item that switches a class into use belongs to that page.
  const bool keyed = !view.editing && (view.page == kFirstPage || cls::inUse(t, c));
  if (keyed) {
    textAt(screen, kKeyColumn, row, classKey(c), kValueColour);
    ui::drawButton(screen, kClassButtonLeft, classButtonTop(c), kClassButtonRight, classButtonBottom(c));
  } else {
    ui::blankText(screen, kKeyColumn, row, 1);
  }
  textAt(screen, kNameColumn, row, t.ClassNames(c), nameColour(t, view, c));
}

// --- page 1 ---

void pageOneHeadings(platform::Screen& screen, const data::Tables& t) {
  textAt(screen, 37, 0, "必要能力値"_sj, kHeadingColour);
  ui::printAt(screen, 59, 1, "レベル"_sj);
  ui::printAt(screen, 19, 2, "名称"_sj);
  ui::printAt(screen, 31, 2, "体 健 知 信 敏 器 幸 魅"_sj);
  ui::printAt(screen, 31, 3, "力 康 識 仰 捷 用 運 力"_sj);
  ui::printAt(screen, 59, 2, "アップ"_sj);
  ui::printAt(screen, 56, 3, "基準値"_sj);
  ui::printAt(screen, 64, 3, "係数"_sj);
  // This colour also covers the 男 and 女 line below, which sets none itself. The heading stays in
  // place when sexes are unused; pageOneRow then leaves the column empty.
  const int sexColour = settings::sexesUsed(t) ? kHeadingColour : kOffColour;
  textAt(screen, 71, 1, "性別"_sj, sexColour);
  ui::printAt(screen, 71, 3, "男 女"_sj);
  const int dispelColour = settings::undeadDispellers(t) > settings::kDispelHolySpellPoints ? kOffColour : kHeadingColour;
  textAt(screen, 76, 0, "解呪"_sj, dispelColour);
  ui::printAt(screen, 76, 2, "修正"_sj);
}

void pageOneRow(platform::Screen& screen, const data::Tables& t, const TableView& view, int c) {
  const int row = classTextRow(c);
  // The blanking runs across the key and name too, so it has to come before rowLabel.
  ui::blankText(screen, kKeyColumn, row, 77 - kKeyColumn + 1);
  rowLabel(screen, t, view, c);
  const bool used = cls::inUse(t, c);
  for (int a = 1; a <= kAbilityCount; ++a) {
    const double required = cls::requiredAbilityAsStored(t, c, a);
    // The colour is chosen afresh for each ability, because an ability the scenario doesn't use is
    // dimmed even in a class that is in use.
    screen.setColour(used && settings::abilityUsed(t, a) ? kValueColour : kOffColour);
    const int column = requiredAbilityColumn(a);
    if (required > 0) {
      printField(screen, column, row, required, 2);
    } else {
      ui::printAt(screen, column, row, "＊"_sj);
    }
  }
  const int colour = rowColourOf(t, c);
  // The row colour set here carries on through the coefficient and the sex marks.
  textAt(screen, 57, row, ui::rightAligned(cls::experienceForLevel2(t, c), 4), colour);
  ui::printAt(screen, 62, row, data::printedNumber(cls::levelCoefficient(t, c)));
  if (settings::sexesUsed(t)) {
    const int rule = cls::sexRuleAsShown(t, c);
    // The first mark stands under 男 and goes only for the female-only rule; the second stands
    // under 女 and needs a rule below kMaleOnly. A new rule that admits women would therefore have
    // to be numbered below kMaleOnly. Two spaces are printed for a missing mark so that an old one
    // is overwritten.
    ui::printAt(screen, 71, row, rule != cls::kFemaleOnly ? "Ｏ"_sj : "  ");
    ui::printAt(screen, 74, row, rule < cls::kMaleOnly ? "Ｏ"_sj : "  ");
  }
  const ColouredText dispel = dispelCell(t, c, colour);
  textAt(screen, 77, row, dispel.text, dispel.colour);
  screen.setColour(kValueColour);
}

void drawPageOne(platform::Screen& screen, const data::Tables& t, const TableView& view) {
  // Clearing starts at column 18, which leaves the skill columns from drawClassHead standing.
  ui::blankRows(screen, 0, kLastTableRow, 18, kLastColumn - 18 + 1);
  pageOneHeadings(screen, t);
  for (int c = 0; c < data::kClassCount; ++c) pageOneRow(screen, t, view, c);
}

// --- page 2 ---

void pageTwoHeadings(platform::Screen& screen, const data::Tables& t) {
  textAt(screen, 37, 0, "ＨＰ"_sj, kHeadingColour);
  ui::printAt(screen, 56, 0, "呪文"_sj);
  ui::printAt(screen, 32, 1, "初期値"_sj);
  ui::printAt(screen, 40, 1, "増加値"_sj);
  ui::printAt(screen, 50, 1, "神聖"_sj);
  ui::printAt(screen, 62, 1, "魔法"_sj);
  textAt(screen, 48, 2, "LV", kSubHeadingColour);
  ui::printAt(screen, 53, 2, "上限"_sj);
  ui::printAt(screen, 60, 2, "LV");
  ui::printAt(screen, 65, 2, "上限"_sj);
  // This colour serves both 系統 headings, the holy one and the magic one.
  screen.setColour(settings::spellSchoolsUsed(t) ? kSubHeadingColour : kOffColour);
  ui::printAt(screen, 51, 3, "系統"_sj);
  ui::printAt(screen, 63, 3, "系統"_sj);
  screen.setColour(settings::alignmentUsed(t) ? kHeadingColour : kOffColour);
  ui::printAt(screen, 66, 0, "選択可能な性格"_sj);
  ui::printAt(screen, 70, 2, "善 中立 悪"_sj);
}

// The magic block repeats the holy one 12 columns further right. For holy spells the start level
// is at column 47, the stage levels at 50 and the limit at 56; the gap at 52 is for the tag from
// printSchoolTags. A class without the skill still shows its numbers, but dimmed.
void spellColumns(platform::Screen& screen, const data::Tables& t, int c, cls::Spells spells) {
  const bool holy = spells == cls::Spells::Holy;
  const cls::Skill skill = holy ? cls::Skill::HolySpells : cls::Skill::MagicSpells;
  screen.setColour(cls::inUse(t, c) && cls::hasSkill(t, c, skill) ? kValueColour : kOffColour);
  const int row = classTextRow(c);
  ui::printAt(screen, holy ? 47 : 59, row,
              ui::rightAligned(cls::spellStartLevel(t, c, spells), 1) + "  " +
                  ui::rightAligned(cls::spellStageLevels(t, c, spells), 1));
  ui::printAt(screen, holy ? 56 : 68, row, ui::rightAligned(cls::highestSpellLevel(t, c, spells), 1));
}

void pageTwoRow(platform::Screen& screen, const data::Tables& t, int c) {
  const int row = classTextRow(c);
  // A start die of 8, a constant of 12 and an increase die of 6 read "D 8 + 12  D 6"; padding to
  // two places keeps the columns in line.
  textAt(screen, 32, row,
         std::string("D") + ui::rightAligned(cls::hpStartDie(t, c), 2) + " + " +
             ui::rightAligned(cls::hpBaseConstant(t, c), 2) + "  D" + ui::rightAligned(cls::hpIncreaseDie(t, c), 2),
         rowColourOf(t, c));
  spellColumns(screen, t, c, cls::Spells::Holy);
  spellColumns(screen, t, c, cls::Spells::Magic);
  if (settings::alignmentUsed(t)) {
    screen.setColour(kValueColour);
    constexpr std::array kAlignmentColumns{70, 74, 78};
    for (int a = 1; a <= 3; ++a) {
      // The table stores refusals, so the mark is printed where the flag is not set.
      ui::printAt(screen, kAlignmentColumns[static_cast<std::size_t>(a - 1)], row,
                  cls::alignmentExcluded(t, c, a) ? "  " : "Ｏ"_sj);
    }
  }
  if (settings::spellSchoolsUsed(t)) printSchoolTags(screen, t, c);
}

void drawPageTwo(platform::Screen& screen, const data::Tables& t, const TableView& view) {
  // Clearing starts at column 30, so the 名称 heading at column 19, which only page 1 prints, stays
  // on the screen. The rows below don't blank themselves and depend on this call.
  ui::blankRows(screen, 0, kLastPageRow, 30, kLastColumn - 30 + 1);
  for (int c = 0; c < data::kClassCount; ++c) rowLabel(screen, t, view, c);
  pageTwoHeadings(screen, t);
  for (int c = 0; c < data::kClassCount; ++c) pageTwoRow(screen, t, c);
  screen.setColour(kValueColour);
}

// --- page 3 ---

bool hitRateShown(const data::Tables& t) { return settings::partyLevelHitRule(t) == 0; }
// As with the hit rate, a setting of 0 leaves the matter to the class's own values. With another
// setting the rows skip the column and pageThreeNotes fills the gap with a note on where to change
// it.
bool attackGrowthShown(const data::Tables& t) { return settings::levelsPerAttack(t) == 0; }

void pageThreeHeadings(platform::Screen& screen, const data::Tables& t) {
  if (hitRateShown(t)) {
    textAt(screen, 32, 0, "命中率"_sj, kHeadingColour);
    ui::printAt(screen, 31, 1, "基本 増加"_sj);
  } else {
    // The second heading line is left out here because the downward note starts on that very row,
    // at column 34. The attack growth heading can stay, as its note begins only at row 4.
    textAt(screen, 32, 0, "命中率"_sj, kOffColour);
  }
  textAt(screen, 43, 0, "攻撃回数"_sj, kHeadingColour);
  ui::printAt(screen, 42, 1, "基本"_sj);
  textAt(screen, 47, 1, "増加"_sj, attackGrowthShown(t) ? kHeadingColour : kOffColour);
  textAt(screen, 56, 0, "罠"_sj, kHeadingColour);
  ui::printAt(screen, 53, 1, "判別 解除"_sj);
  screen.setColour(settings::ownAvoidanceFactors(t) ? kHeadingColour : kOffColour);
  ui::printAt(screen, 66, 0, "危機回避判定"_sj);
  ui::printAt(screen, 68, 1, "魔力 烈風"_sj);
  ui::printAt(screen, 64, 2, "異常  変化  呪文"_sj);
}

void pageThreeRow(platform::Screen& screen, const data::Tables& t, const TableView& view, int c) {
  const int row = classTextRow(c);
  ui::blankText(screen, kKeyColumn, row, 77 - kKeyColumn + 1);
  rowLabel(screen, t, view, c);
  if (hitRateShown(t)) {
    screen.setColour(nameColour(t, view, c));
    // The base hit rate is stored in steps of five percent: 3 steps show as 15.
    ui::printAt(screen, 31, row, ui::rightAligned(cls::baseHitRateSteps(t, c) * 5, 2));
    ui::printAt(screen, 35, row, hitGrowthText(cls::hitRateGrowth(t, c)));
  }
  screen.setColour(kValueColour);
  ui::printAt(screen, 43, row, data::printedNumber(cls::baseAttacks(t, c)));
  if (attackGrowthShown(t)) ui::printAt(screen, 47, row, data::printedNumber(cls::levelsPerExtraAttack(t, c)));
  ui::printAt(screen, 54, row, data::printedNumber(cls::trapIdentifySkill(t, c)));
  // The disarm skill is everything from digit 4 up and may have more than one digit: a field of
  // 120345 shows 12. writeTrapDisarmSkill replaces that same part.
  ui::printAt(screen, 58, row, data::printedNumber(data::digits::from(t.ClassTable(c, cls::kCombatField), 4)));
  if (settings::ownAvoidanceFactors(t)) {
    for (int kind = 0; kind < data::danger::kCount; ++kind) {
      // The spell modifier is read as the whole rest of the field from its digit upwards, the
      // other kinds through avoidanceModifier. Each kind gets three columns, starting at 66.
      const int v = kind == data::danger::kSpell ? data::digits::from(t.ClassTable(c, cls::kAvoidanceField), kind)
                                                 : cls::avoidanceModifier(t, c, kind);
      ui::printAt(screen, 66 + 3 * kind, row, ui::rightAligned(v, 1));
    }
  }
}

void pageThreeNotes(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(kNoteColour);
  if (!hitRateShown(t)) printDownwards(screen, 34, 1, "設定するにはシナリオ構成２のＣを変更"_sj);
  if (!attackGrowthShown(t)) printDownwards(screen, 48, 4, "設定するには難易度１のＧを変更"_sj);
  if (!settings::ownAvoidanceFactors(t)) printDownwards(screen, 71, 3, "設定するにはシナリオ構成１のＩを変更"_sj);
  screen.setColour(kValueColour);
}

void drawPageThree(Context& ctx, const TableView& view) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  ui::blankRows(screen, 0, kLastPageRow, 30, kLastColumn - 30 + 1);
  drawClassHead(ctx);
  pageThreeHeadings(screen, t);
  for (int c = 0; c < data::kClassCount; ++c) pageThreeRow(screen, t, view, c);
  // The notes come last because each row blanks its line right across the columns they run down.
  pageThreeNotes(screen, t);
}

}  // namespace

int classTextRow(int c) { return kFirstClassRow + c; }
// Buttons are 18 pixels high and touch: class 0 covers y 72 to 89, class 1 covers 90 to 107. The
// 72 is tied to the text row that kFirstClassRow gives, so the two have to move together.
int classButtonTop(int c) { return 72 + 18 * c; }
int classButtonBottom(int c) { return 89 + 18 * c; }

// Keys count from 1 while class rows count from 0, so row 0 has the key of number 1.
std::string classKey(int c) { return ui::keyOfNumber(c + 1); }

// Abilities count from 1: the first is at column 31 and the eighth at 52, in step with the
// headings of one two-byte character and a space.
int requiredAbilityColumn(int ability) { return 31 + 3 * (ability - 1); }

// Text and graphics are cleared separately, since the pickers draw their buttons as graphics. The
// box reaches down to 431, the bottom edge of the school picker's lower buttons.
void clearPrompt(platform::Screen& screen) {
  ui::blankRows(screen, 19, 23);
  screen.filledBox(0, 360, 639, 431, 0);
}

void drawClassHead(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  textAt(screen, 0, 0, "戦  神　魔　盗"_sj, kHeadingColour);
  ui::printAt(screen, 0, 1, "闘　聖　法　賊"_sj);
  ui::printAt(screen, 0, 2, "技　呪　呪　技"_sj);
  ui::printAt(screen, 0, 3, "能  文　文  能"_sj);
  constexpr std::array kSkills{cls::Skill::Fighting, cls::Skill::HolySpells, cls::Skill::MagicSpells, cls::Skill::Thief};
  for (int c = 0; c < data::kClassCount; ++c) {
    for (std::size_t k = 0; k < kSkills.size(); ++k) {
      // Marks are only added here. After a skill digit is cleared, the old mark stays until
      // something else blanks its place.
      if (cls::skillDigit(ctx.tables, c, kSkills[k]) == 1) {
        ui::printAt(screen, 4 * static_cast<int>(k), classTextRow(c), "Ｏ"_sj);
      }
    }
  }
}

void drawClassPage(Context& ctx, const TableView& view) {
  switch (view.page) {
    case kSecondPage: drawPageTwo(ctx.io.screen(), ctx.tables, view); break;
    case kThirdPage: drawPageThree(ctx, view); break;
    // A page number other than the second or third page's ends up on page 1.
    default: drawPageOne(ctx.io.screen(), ctx.tables, view); break;
  }
}

// The caller checks that the scenario uses spell schools. A class without a skill gets nothing
// printed for it, so an earlier tag has to be blanked beforehand.
void printSchoolTags(platform::Screen& screen, const data::Tables& t, int c) {
  screen.setColour(rowColourOf(t, c));
  const int row = classTextRow(c);
  if (cls::hasSkill(t, c, cls::Skill::HolySpells)) {
    ui::printAt(screen, 52, row, schoolLabel(cls::schoolCode(t, c, cls::Spells::Holy)));
  }
  if (cls::hasSkill(t, c, cls::Skill::MagicSpells)) {
    ui::printAt(screen, 64, row, schoolLabel(cls::schoolCode(t, c, cls::Spells::Magic)));
  }
}

void printField(platform::Screen& screen, int column, int row, double v, int width) {
  const std::string text = fieldText(v, width);
  const bool whole = std::floor(v) == v;
  // A fraction is lined up by its right end and grows to the left: four characters in a field of
  // width 2 at column 34 start at 32 and end at 35, where a whole number would end too.
  const int start = whole ? column : column + width - static_cast<int>(text.size());
  ui::printAt(screen, start, row, text);
}

std::string fieldText(double v, int width) {
  // The width applies to whole numbers only; a fraction comes back as long as its digits make it,
  // and printField places it by that length.
  if (std::floor(v) == v) return ui::rightAligned(static_cast<long long>(v), width);
  return data::singleDigits(static_cast<float>(v));
}

// The scenario's setting is tested first and dims the X, as then no class has a use for the
// modifier. An X in the row's colour means that this one class is left out, for want of the holy
// skill.
ColouredText dispelCell(const data::Tables& t, int c, int rowColour) {
  const int dispellers = settings::undeadDispellers(t);
  if (dispellers > settings::kDispelHolySpellPoints) return {" X", kOffColour};
  if (!cls::hasSkill(t, c, cls::Skill::HolySpells) && dispellers == settings::kDispelHolyClasses) {
    return {" X", rowColour};
  }
  const int steps = cls::dispelModifierSteps(t, c);
  if (steps == 0) return {" 0", rowColour};
  // The steps are stored as a positive penalty and shown negated, so 3 becomes -3. Zero is handled
  // above to keep its leading space and so its two columns.
  return {data::printedNumber(-steps), rowColour};
}

std::string schoolLabel(int code) {
  switch (code) {
    case cls::kAnySchool: return "ALL";
    case cls::kSchool1Only:
    case cls::kSchool2Only:
    // These three codes are the school numbers themselves, so they are printed as they are.
    case cls::kSchool3Only: return data::printedNumber(code);
    case cls::kSchools1And2: return "1,2";
    case cls::kSchools1And3: return "1,3";
    case cls::kSchools2And3: return "2,3";
    case cls::kCommonSpellsOnly: return "共 "_sj;
    default: return "";
  }
}

std::string hitGrowthText(int code) {
  static constexpr std::array<const char*, 10> kTexts{"5%/LV",  "3%/LV",  "2.5%/LV", "2%/LV",  "1.7%/LV",
                                                      "1%/LV",  ".5%/LV", ".3%/LV",  ".2%/LV", ".1%/LV"};
  // The code is the index, running from the fastest growth to the slowest; one outside 0-9 gives
  // an empty text. The longest text takes seven columns, 35 to 41 on page 3, and so ends before
  // the attack count at 43.
  return code >= 0 && code < static_cast<int>(kTexts.size()) ? kTexts[static_cast<std::size_t>(code)] : "";
}

}  // namespace tarno::editor::classes_races

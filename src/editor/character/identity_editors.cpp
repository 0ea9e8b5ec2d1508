// The character editor's name, class and schools, alignment, sex, race,
// level, hit points, age and condition.

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/tables.hpp"
#include "editor/character/field_editors.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace classes = data::classes;
namespace digits = data::digits;
namespace field = adv::field;

/// The choice a key "1" to "1 + count − 1" stands for: 0 to count − 1.
std::function<int(char)> digitKeys(int count) {
  // `count` is captured by value, so the returned function stays valid after this call. With a
  // count of 3, "2" gives 1 and "4" gives kNothing.
  return [count](char c) { return c >= '1' && c < '1' + count ? c - '1' : kNothing; };
}

/// Asks a whole number in [low, high] after `hint` at (23, 22): the typed
/// value rounded down, asked again at the same place while outside.
int askWhole(Context& ctx, const char* hint, const char* prompt, int low, int high) {
  ui::printAt(ctx.io.screen(), 23, 22, hint);
  for (;;) {
    // Rounding comes before the range test: 15.7 counts as 15, while 0.9 becomes 0 and is asked
    // again where `low` is 1.
    const double v = std::floor(askNumber(ctx, 19, 20, sjis::fromUtf8(prompt)));
    // The range is tested on the double, so a number too large for an int never reaches the cast.
    if (v >= low && v <= high) return static_cast<int>(v);
  }
}

// --- class and schools ---

constexpr int kClassColumns = 5;

// Columns repeat every 128 pixels and answer slightly beyond the buttons. For x = 300 column 2
// matches (264 to 376); x = 125 falls in a gap and gives kNothing.
int classColumnAt(int x) {
  for (int u = 0; u < kClassColumns; ++u) {
    if (x > 128 * u + 7 && x < 128 * u + 121) return u;
  }
  return kNothing;
}

/// School 0-2 for the school question now on the screen.
int takeSchool(Context& ctx) {
  return waitForChoice(
      ctx,
      [](Click c) {
        if (c.y < 398 || c.x < 232 || c.x > 408) return kNothing;
        // The limits 288 and 352 halve the gaps between the buttons, so a click in a gap counts
        // for the nearer one.
        return c.x < 288 ? 0 : c.x > 352 ? 2 : 1;
      },
      digitKeys(3));
}

// One row of buttons serves both questions: the question starts at column 27, and the name of the
// school type is written into the four columns before it. A class with both skills is asked for
// holy first, then magic, and the second word replaces the first.
void editSchools(Context& ctx, int row, int cls) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Clears the class list, whose three rows lie where the question and buttons go.
  ui::blankRows(screen, 20, 23);
  drawButtonRow(ctx, 27, 20, "呪文の系統は何にしますか ?  ", {{232, 280}, {296, 344}, {360, 408}}, "１      ２      ３", 248);
  // Both schools are digits of this one cell, so each answer must replace its own digit rather
  // than assign the cell. The stored digit is 0-2; the sheet adds 1 to match the button labels.
  Single& schools = t.CharacterTable(row, field::kSpellSchools);
  if (classes::hasSkill(t, cls, classes::Skill::HolySpells)) {
    screen.setColour(7);
    ui::printAt(screen, 23, 20, "神聖"_sj);
    digits::setDigit(schools, digits::kThousandsDigit, takeSchool(ctx));
  }
  if (classes::hasSkill(t, cls, classes::Skill::MagicSpells)) {
    screen.setColour(7);
    ui::printAt(screen, 23, 20, "魔法"_sj);
    digits::setFrom(schools, digits::kTenThousandsDigit, takeSchool(ctx));
  }
}

// --- race ---

constexpr int kRaceColumns = 4;

// Two rows of four: a click at (200, 400) lies in column 1 of the lower row and gives race 5, the
// same as key "6".
int raceAt(Click c) {
  if (c.y < 378 || c.y > 413 || c.x < 66 || c.x > 566) return kNothing;
  for (int u = 0; u < kRaceColumns; ++u) {
    if (c.x > 128 * u + 65 && c.x < 128 * u + 183) return kRaceColumns * (c.y > 395 ? 1 : 0) + u;
  }
  return kNothing;
}

}  // namespace

void editName(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, 29, 22, "１２字（全角６字）以内"_sj);
  for (;;) {
    screen.setColour(7);
    constexpr platform::Platform::TextCell kQuestion{23, 20};
    screen.locate(kQuestion.column, kQuestion.row);
    const std::string answer =
        ctx.io.lineInput("名前は何にしますか ?  "_sj, platform::LineKind::FileText, kQuestion);
    if (answer.empty()) {
      // An empty answer keeps the present name, but an adventurer without one is asked again, so
      // the editor does not return with the name still empty.
      if (adv::name(t, row).empty()) continue;
      return;
    }
    // Cut to 12 bytes before a character that would not fit whole.
    adv::setName(t, row, answer);
    return;
  }
}

void editClass(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (int cls = 0; cls < data::kClassCount; ++cls) {
    const int u = cls % kClassColumns;
    const int v = cls / kClassColumns;
    const bool used = classes::inUse(t, cls);
    // A class the scenario does not use is still listed, in another colour and without a button;
    // the wait below refuses its key and its place.
    screen.setColour(used ? 6 : 2);
    if (used) ui::drawButton(screen, 10 + 128 * u, 378 + 18 * v, 116 + 128 * u, 395 + 18 * v);
    // Keys run 1-9 and then from A: class 8 shows "9", class 9 shows "A".
    ui::printAt(screen, 16 * u, 21 + v, std::string(1, cls < 9 ? static_cast<char>('1' + cls) : static_cast<char>('A' + cls - 9)));
    // Twelve bytes from the cell's third column end before the next cell, which starts 16 columns
    // further on.
    ui::printAt(screen, 16 * u + 2, 21 + v, std::string(sjis::cutToBytes(t.ClassNames(cls), 12)));
  }
  screen.setColour(7);
  ui::printAt(screen, 23, 19, "クラスは何にしますか ?"_sj);
  const int cls = waitForChoice(
      ctx,
      [](Click c) {
        if (c.y < 378) return kNothing;
        const int u = classColumnAt(c.x);
        if (u == kNothing) return kNothing;
        // The rows start at pixels 378, 396 and 414, and lower clicks count for the third. A click
        // at (150, 400) gives column 1, row 1, so class 6, drawn with key "7".
        return kClassColumns * (c.y > 413 ? 2 : c.y > 395 ? 1 : 0) + u;
      },
      [](char c) {
        if (c >= 'A' && c <= 'F') return c - 'A' + 9;
        return c >= '1' && c <= '9' ? c - '1' : kNothing;
      },
      [&t](int chosen) { return classes::inUse(t, chosen); });
  // The class is stored before the schools are asked, and the school questions go by the skills of
  // the new class.
  adv::setClassRow(t, row, cls);
  if (data::settings::spellSchoolsUsed(t)) editSchools(ctx, row, cls);
}

void editAlignment(Context& ctx, int row) {
  drawButtonRow(ctx, 23, 21, "性格は何にしますか ?", {{184, 248}, {288, 352}, {392, 456}}, "1    善      2   中立     3    悪", 168);
  const int alignment = waitForChoice(
      ctx,
      [](Click c) {
        if (c.y < 398 || c.x < 184 || c.x > 456) return kNothing;
        // Alignments are 1-3 here, not counted from 0, because 0 stands for none: `editCondition`
        // replaces it. The limits 268 and 372 are the middles of the gaps between buttons.
        return c.x < 268 ? 1 : c.x > 372 ? 3 : 2;
      },
      [](char c) { return c >= '1' && c <= '3' ? c - '0' : kNothing; });
  adv::setAlignment(ctx.tables, row, alignment);
}

void editSex(Context& ctx, int row) {
  drawButtonRow(ctx, 23, 21, "性別は何にしますか ?", {{248, 312}, {344, 408}}, "1   男性    2   女性", 232);
  const int sex = waitForChoice(
      ctx,
      [](Click c) {
        if (c.y < 398 || c.x < 248 || c.x > 408) return kNothing;
        // 328 is the middle of the gap between the two buttons.
        return c.x < 328 ? 0 : 1;
      },
      digitKeys(2));
  adv::setSex(ctx.tables, row, adv::Sex(sex));
}

void editRace(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 19, 20, "種族は何にしますか ?"_sj);
  for (int race = 0; race < data::kRaceCount; ++race) {
    const int u = race % kRaceColumns;
    const int v = race / kRaceColumns;
    const bool used = data::races::inUse(t, race);
    screen.setColour(used ? 6 : 2);
    if (used) ui::drawButton(screen, 66 + 128 * u, 378 + 18 * v, 182 + 128 * u, 395 + 18 * v);
    // The key is printed just left of the button and the name inside it. Text row 21 starts at
    // pixel 378, so the list and the areas of `raceAt` coincide.
    ui::printAt(screen, 16 * u + 7, 21 + v, std::string(1, static_cast<char>('1' + race)));
    ui::printAt(screen, 16 * u + 9, 21 + v, t.RaceNames(race));
  }
  const int race = waitForChoice(ctx, raceAt, digitKeys(data::kRaceCount),
                                 [&t](int chosen) { return data::races::inUse(t, chosen); });
  adv::setRace(t, row, race);
}

void editLevel(Context& ctx, int row) {
  adv::setLevel(ctx.tables, row, askWhole(ctx, "Input  1 - 999", "レベルをいくつにしますか ?  ", 1, 999));
}

void editHitPoints(Context& ctx, int row) {
  const int hp = askWhole(ctx, "Input  1 - 9999", "ＨＰをいくつにしますか ?  ", 1, 9999);
  // Current and maximum hit points are set together, so the adventurer ends at full health, and
  // the sheet, which shows the maximum, agrees.
  ctx.tables.CharacterTable(row, field::kHitPoints) = hp;
  ctx.tables.CharacterTable(row, field::kMaxHitPoints) = hp;
}

void editAge(Context& ctx, int row) {
  constexpr int kFirstAge = 15;
  constexpr int kDaysPerYear = 365;
  const int years = askWhole(ctx, "Input  15 - 180", "年齢を何才にしますか ?  ", kFirstAge, 180);
  // Age is kept as days since the fifteenth birthday: 20 years are stored as 5 * 365 = 1825, and
  // 15 years as 0.
  adv::setAgeDays(ctx.tables, row, (years - kFirstAge) * kDaysPerYear);
}

void editCondition(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 25, 20, "どちらにしますか ?"_sj);
  ui::drawButton(screen, 148, 396, 544, 413);
  ui::drawButton(screen, 148, 414, 544, 431);
  screen.setColour(6);
  ui::printAt(screen, 17, 22, "1  キャラクターの状態を正常に戻す"_sj);
  ui::printAt(screen, 17, 23, "2  このキャラクターを消失させる（削除可能にする）"_sj);
  const int choice = waitForChoice(
      ctx,
      [](Click c) {
        if (c.y < 396 || c.x < 148 || c.x > 544) return kNothing;
        // The two buttons touch, the second starting at pixel 414, so no gap has to be shared out.
        return c.y < 414 ? 0 : 1;
      },
      digitKeys(2));
  // Choice 1 is the second line. It changes the condition alone and leaves level, alignment and
  // hit points as they are.
  if (choice == 1) {
    t.CharacterTable(row, field::kCondition) = adv::condition::kLost;
    return;
  }
  // Back to normal repairs what a normal adventurer cannot lack.
  if (adv::alignment(t, row) == 0) adv::setAlignment(t, row, adv::kGood);
  if (adv::level(t, row) < 1) adv::setLevel(t, row, 1);
  if (t.CharacterTable(row, field::kMaxHitPoints).value() < 1) t.CharacterTable(row, field::kMaxHitPoints) = 1;
  // Must follow the repair of the maximum: with a maximum of 0, that becomes 1 first and the hit
  // points then become 1 too, not 0.
  t.CharacterTable(row, field::kHitPoints) = t.CharacterTable(row, field::kMaxHitPoints);
  t.CharacterTable(row, field::kCondition) = adv::condition::kFit;
}

}  // namespace tarno::editor::character

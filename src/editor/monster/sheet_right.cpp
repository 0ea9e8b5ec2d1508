// The sheet's right column from column 40: attack pattern, group size and
// frequency, hit points, armour class, regeneration, spell evasion, the
// element and sleep resistances, waking, the companion, flight, calls for
// help, friendliness, whether the party can run, experience, the treasure
// ranks, intelligence and agility.

#include <iterator>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/names.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/monster/sheet_columns.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;
namespace settings = data::settings;

constexpr int kLabelColumn = 40;
constexpr int kSheetColour = 6;
constexpr int kNoteColour = 3;
constexpr int kFrequencyColumn = 76;
constexpr int kChanceColumn = 73;
constexpr int kRaiseColumn = 59;
// From 100 dice up the count takes a third digit, so the hit point row drops the blank before the
// plus sign: 99 with "個 ＋" is as wide as 100 with "個＋".
constexpr int kHundredsDice = 100;
constexpr int kAlwaysFriendly = 100;
constexpr int kFrequencyDefault = 10;
constexpr int kAlwaysWakes = 9;

std::string number(int v) { return data::printedNumber(v); }
std::string fixed(int v, int width) { return ui::rightAligned(v, width); }

void add(std::vector<SheetItem>& items, int row, const std::string& text) {
  items.push_back({kLabelColumn, row, kSheetColour, text});
}

/// A frequency of 10 or more (a hand-edited cell) keeps the monster always,
/// as the default does, and shows as the default.
std::string frequency(int f) { return f >= kFrequencyDefault ? "(10)" : " (" + fixed(f, 1) + ")"; }

// Faces come before the count: 8, 3 and 2 read as three dice of eight faces plus 2. `plus` brings
// the counter word and the plus sign together, so that a caller can choose the blank between them.
std::string dice(int faces, int count, int constant, const std::string& plus) {
  return number(faces) + "面ダイス"_sj + number(count) + plus + number(constant);
}

// `percent` counts only while `inForce` holds; otherwise `off` stands as given. A cut of 0 that is
// in force therefore still shows as a percentage and not as No.
std::string cut(bool inForce, int percent, const char* off) { return inForce ? fixed(percent, 3) + "%" : off; }
std::string raise(int percent) { return std::string("(") + fixed(percent, 2) + "%)"; }

// Only 0 and 9 have words; a value between them, or a stray one outside, shows as its number.
std::string waking(int s) {
  if (s == 0) return "回復しない"_sj;
  if (s == kAlwaysWakes) return "必ず回復"_sj;
  return number(s);
}

// Turns the scale 1-9 into a word: 5 gives index 4, the middle one. A value off the scale gives an
// empty text, and the sheet then shows the label alone.
std::string intelligenceWord(const data::Tables& t, int monster) {
  static const char* const kWords[] = {"最も低度", "かなり低度", "低度",     "やや低度", "普通",
                                       "やや高度", "高度",       "かなり高度", "最も高度"};
  const int word = mon::intelligence(t, monster) - 1;
  // The bounds stand beside the scale test because the value indexes kWords directly: 10 would
  // give index 9, one past the last word.
  if (mon::intelligenceOffScale(t, monster) || word < 0 || word >= static_cast<int>(std::size(kWords))) return {};
  return sjis::fromUtf8(kWords[word]);
}

void addFriendliness(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  const std::string label = "* 友好化する　　"_sj;
  if (mon::neverNegotiates(t, monster)) {
    add(items, 12, label + "No   (友好的にならない)"_sj);
    return;
  }
  add(items, 12, label + "Yes　"_sj);
  if (settings::friendlyChance(t) != settings::kFriendlyByMonster) {
    items.push_back({kLabelColumn + 21, 12, kNoteColour, "難易度(１)２で設定"_sj});
    return;
  }
  const int degree = mon::negotiationChance(t, monster);
  items.push_back({kLabelColumn + 21, 12, kSheetColour,
                   number(degree) + "%" + (degree == kAlwaysFriendly ? " (常に友好的)"_sj : std::string())});
}

}  // namespace

// The pattern number picks a row of AttackPatternTable, and three of its columns give the weights,
// as in "5 : 3 : 2" for attack, spell and breath. A number outside the table gives an empty text
// instead of a read beyond it.
std::string patternText(const data::Tables& t, int monster) {
  const int p = mon::actionPattern(t, monster);
  if (p < 0 || p >= static_cast<int>(t.AttackPatternTable.extent(0))) return {};
  const auto weight = [&](int column) { return fixed(static_cast<int>(t.AttackPatternTable(p, column)), 1); };
  return weight(mon::pattern::kAttackWeight) + " : " + weight(mon::pattern::kSpellWeight) + " : " +
         weight(mon::pattern::kBreathWeight);
}

void addRightColumn(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  const int hpDice = mon::hitPointDice(t, monster);
  add(items, 0, "Q 攻撃パターン   "_sj + patternText(t, monster));
  add(items, 1, "R 出現数  頻度 "_sj + dice(mon::groupSizeFaces(t, monster), mon::groupSizeDice(t, monster),
                                           mon::groupSizeConstant(t, monster), "個 ＋"_sj));
  // Both forms of the frequency are four characters wide, so the bracket closes at column 79
  // whether it holds 10 or 5.
  items.push_back({kFrequencyColumn, 1, kSheetColour, frequency(mon::encounterFrequency(t, monster))});
  add(items, 2, "S ＨＰ　    　 "_sj + dice(mon::hitPointFaces(t, monster), hpDice, mon::hitPointConstant(t, monster),
                                          hpDice < kHundredsDice ? "個 ＋"_sj : "個＋"_sj));
  add(items, 3, "T ＡＣ　    　  "_sj +
                    (mon::attacksAlwaysFail(t, monster) ? "攻撃不能"_sj : number(mon::armourClass(t, monster))));
  add(items, 4, "U 回復力    　 "_sj + number(mon::hitPointsRegained(t, monster)));
  add(items, 5, "V 呪文回避率　 "_sj + number(mon::spellFailChance(t, monster)) + "%");
  add(items, 6, "W 爆発電撃耐性 "_sj +
                    cut(mon::lightningResistanceInForce(t, monster), mon::lightningDamageCut(t, monster), " No"));
  add(items, 7, "X 火炎耐性　　 "_sj + cut(mon::fireResistanceInForce(t, monster), mon::fireDamageCut(t, monster), " No "));
  // The bracket shows the opposite element: the fire row carries the raise of cold damage, and the
  // cold row below it the raise of fire damage.
  items.push_back({kRaiseColumn, 7, kSheetColour, raise(mon::coldDamageRaise(t, monster))});
  add(items, 8, "Y 吹雪耐性   　"_sj + cut(mon::coldResistanceInForce(t, monster), mon::coldDamageCut(t, monster), " No "));
  items.push_back({kRaiseColumn, 8, kSheetColour, raise(mon::fireDamageRaise(t, monster))});
  add(items, 9, "Z 眠り耐性  　  "_sj + (mon::resistsSleep(t, monster) ? "Yes" : "No"));
  add(items, 14, "= 覚醒度        "_sj + waking(mon::waking(t, monster)));
  add(items, 10, "^ 共同出現      "_sj + data::names::monsterName(t, mon::companion(t, monster)));
  items.push_back({kChanceColumn, 10, kSheetColour, number(mon::companionChance(t, monster)) + "%"});
  const int help = mon::callsForHelp(t, monster);
  add(items, 13, "+ 仲間を呼ぶ　  "_sj + (help == 0 ? std::string("No") : "Yes （"_sj + number(help) + "）"_sj));
  const int flight = mon::runsAway(t, monster);
  add(items, 11, "- 逃走する  　  "_sj + (flight == 0 ? std::string("No") : "Yes （頻度 "_sj + number(flight) + "）"_sj));
  addFriendliness(t, monster, items);
  // The flag is the reverse of the label: set means that the party cannot flee, so it shows as No.
  add(items, 15, "/ 逃走可能      "_sj + (mon::partyCannotFlee(t, monster) ? "No" : "Yes"));
  add(items, 16, "@ 経験値        "_sj + number(mon::experience(t, monster)));
  // Treasure rows count from 0 and the sheet from 1, so row 4 shows as rank 5; the next line does
  // the same.
  add(items, 17, "\\ 宝物ランク１  "_sj + number(mon::wanderingTreasureRow(t, monster) + 1));
  add(items, 18, "& 宝物ランク２  "_sj + number(mon::roomTreasureRow(t, monster) + 1));
  add(items, 20, "# 敏捷度　　　  "_sj + dice(mon::agilityFaces(t, monster), mon::agilityDice(t, monster),
                                          mon::agilityConstant(t, monster), "個 ＋"_sj));
  add(items, 19, "% 知性度　　　  "_sj + intelligenceWord(t, monster));
}

}  // namespace tarno::editor::monster

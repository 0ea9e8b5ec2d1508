// The sheet's left column: names, type, level and spell levels, the
// attacks, the special attacks and their resistances, drain, breath, gaze
// and corrosion, on text rows 3 to 23 from column 0.

#include <algorithm>
#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/monster/sheet_columns.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;
namespace settings = data::settings;

// Turns one monster's stored values into text items for the left half of the sheet, appending them
// to the caller's list without touching the screen. Small helpers choose the words for types,
// attacks, breath and gaze, and the special attacks, breath and corrosion have adders of their own
// because they print several pieces on a row. Row numbers are fixed, so a value that is absent
// leaves a gap and nothing below it moves up.
constexpr int kSheetColour = 6;
constexpr int kRefusedColour = 2;
// Six attacks fill rows 10 to 15, right above the poison row at 16.
constexpr int kFirstAttackRow = 10;
constexpr int kPowerColumn = 28;
constexpr int kResistanceColumn = 30;
constexpr int kHitRateColumn = 16;
constexpr int kMissRateColumn = 23;
constexpr int kWeaponRateColumn = 30;

std::string number(int v) { return data::printedNumber(v); }
// "No " is padded so that both answers take three columns.
std::string yesNo(bool on) { return on ? "Yes" : "No "; }

std::string typeWord(const data::Tables& t, int monster) {
  const int type = mon::type(t, monster);
  // The stored type is checked against the name table before it is used as an index; one outside
  // it gives an empty word, and the row keeps its label.
  if (type < 0 || type >= static_cast<int>(t.MonsterTypeNames.extent(0))) return {};
  return t.MonsterTypeNames(type);
}

// Attacks are numbered from 1. A constant of -1 has its own wording with the minus sign in the
// text, while other values are printed after the plus sign.
std::string attackValue(const data::Tables& t, int monster, int k) {
  const int constant = mon::attackConstant(t, monster, k);
  return number(mon::attackFaces(t, monster, k)) + "面ダイス"_sj + number(mon::attackDice(t, monster, k)) +
         (constant == -1 ? "個 － 1"_sj : "個 ＋"_sj + number(constant));
}

std::string breathWord(int kind) {
  switch (kind) {
    case mon::kNoBreath: return "No    ";
    case mon::kFireBreath: return "FIRE  ";
    case mon::kColdBreath: return "COLD  ";
    case mon::kPoisonBreath: return "POISON";
    case mon::kPetrifyingBreath: return "STONE ";
    // Any kind not listed above reads as DRAIN, including a value that names no breath at all.
    default: return "DRAIN ";
  }
}

std::string gazeWord(int gaze) {
  switch (gaze) {
    case mon::kParalysingGaze: return "麻痺"_sj;
    case mon::kPetrifyingGaze: return "石化"_sj;
    case mon::kSleepGaze: return "眠り"_sj;
    default: return "No";
  }
}

/// A corrosion rate: 100 has no sign position, so it fills the five
/// columns a two-digit rate with its "%" takes.
std::string rate(int percent) { return percent == 100 ? "100 %" : number(percent) + "%"; }

void addSpecial(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  struct Special {
    int row;
    const char* label;
    bool (*attack)(const data::Tables&, int);
    bool (*resistance)(const data::Tables&, int);
  };
  // Each entry pairs a row with the two readers for its attack and its resistance. The labels are
  // all 25 columns wide in CP932, so the answers fill columns 25 to 27 and stay clear of the
  // resistance at 30. A new label must keep that width.
  static const std::array<Special, 3> kResisted{{
      {17, "J 麻痺    　　  特殊攻撃 ", mon::paralyses, mon::resistsParalysis},
      {18, "K 石化      　  特殊攻撃 ", mon::petrifies, mon::resistsPetrification},
      {19, "L クリティカル  特殊攻撃 ", mon::hitsCritically, mon::resistsCriticalHits},
  }};
  // Poison stands outside the table because its row shows no resistance.
  items.push_back({0, 16, kSheetColour, "I 毒    　　　  特殊攻撃 "_sj + yesNo(mon::poisons(t, monster))});
  for (const Special& s : kResisted) {
    items.push_back({0, s.row, kSheetColour, sjis::fromUtf8(s.label) + yesNo(s.attack(t, monster))});
    items.push_back({kResistanceColumn, s.row, kSheetColour, "耐性 "_sj + yesNo(s.resistance(t, monster))});
  }
}

void addBreath(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  const int kind = mon::breath(t, monster);
  items.push_back({0, 21, kSheetColour, "N ブレス　      "_sj + breathWord(kind)});
  // Without a breath the strength is not shown, even if one is stored.
  if (kind == mon::kNoBreath) return;
  const int own = mon::breathStrength(t, monster);
  // A strength of 0 means the monster has none of its own and the scenario's setting is shown:
  // with a setting of 50, a stored 0 prints 50 and a stored 30 prints 30.
  items.push_back({kPowerColumn, 21, kSheetColour, number(own == 0 ? settings::breathPower(t) : own) + "%"});
}

void addCorrosion(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  const std::string label = "P 腐食          "_sj;
  const int mode = mon::corrodesArmour(t, monster);
  const int weapon = mon::weaponCorrosionChance(t, monster);
  // Armour and weapon corrosion are independent, so "No" needs both to be absent. With no armour
  // corrosion and a weapon chance of 20, the row shows just the weapon figure at column 30.
  if (mode == mon::kNoCorrosion && weapon == 0) {
    items.push_back({0, 23, kSheetColour, label + "No "});
    return;
  }
  items.push_back({0, 23, kSheetColour, label});
  // The modes are compared by order: the hit-or-miss mode passes this test and the next, so it
  // prints both rates, while the hit mode prints the first alone.
  if (mode >= mon::kCorrodesOnHit) items.push_back({kHitRateColumn, 23, kSheetColour, rate(mon::corrosionRateOnHit(t, monster))});
  if (mode >= mon::kCorrodesOnHitOrMiss) {
    items.push_back({kMissRateColumn, 23, kSheetColour, rate(mon::corrosionRateOnMiss(t, monster))});
  }
  if (weapon > 0) items.push_back({kWeaponRateColumn, 23, kSheetColour, number(weapon) + "%"});
}

}  // namespace

void addLeftColumn(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  static const std::array<const char*, mon::kMaxAttacks> kAttackLabels{
      "C 攻撃力１　　 ", "D 攻撃力２　　 ", "E 攻撃力３　　 ",
      "F 攻撃力４　　 ", "G 攻撃力５　　 ", "H 攻撃力６　　 "};
  // The unidentified name is still printed when the scenario shows true names, but in the refused
  // colour.
  const int nameColour = settings::monstersShowTrueNames(t) ? kRefusedColour : kSheetColour;
  const int attacks = mon::attackCount(t, monster);
  items.push_back({0, 3, kSheetColour, "5 名称　　　　  "_sj + t.MonsterNames(monster, mon::kTrueName)});
  items.push_back({0, 4, nameColour, "6 不確定名　　　"_sj + t.MonsterNames(monster, mon::kUnidentifiedName)});
  items.push_back({0, 5, kSheetColour, "7 Ｔｙｐｅ  　  "_sj + typeWord(t, monster)});
  items.push_back({0, 6, kSheetColour, "8 ＬＥＶＥＬ　 "_sj + number(mon::level(t, monster))});
  items.push_back({0, 7, kSheetColour, "9 神聖呪文  　 "_sj + number(mon::holySpellLevel(t, monster)) + " レベル"_sj});
  items.push_back({0, 8, kSheetColour, "A 魔法呪文  　 "_sj + number(mon::magicSpellLevel(t, monster)) + " レベル"_sj});
  // The count is printed as stored, without the limit applied to the attack rows: a stored 9 reads
  // 9 here and is followed by six attacks.
  items.push_back({0, 9, kSheetColour, "B 攻撃回数  　 "_sj + number(attacks) + "回"_sj});
  // A count above 6 (a hand-edited digit) shows the six attacks there are.
  for (int k = 1; k <= std::min(attacks, mon::kMaxAttacks); ++k) {
    // The label array counts from 0 and attacks from 1, hence k - 1; attack 6 takes the last label
    // and row 15. A count of 0 adds no attack rows.
    items.push_back({0, kFirstAttackRow + k - 1, kSheetColour,
                     sjis::fromUtf8(kAttackLabels[static_cast<std::size_t>(k - 1)]) + attackValue(t, monster, k)});
  }
  addSpecial(t, monster, items);
  items.push_back({0, 20, kSheetColour, "M ドレイン      "_sj + number(mon::levelsDrained(t, monster)) + " レベル"_sj});
  addBreath(t, monster, items);
  items.push_back({0, 22, kSheetColour, "O ゲイズ        "_sj + gazeWord(mon::gaze(t, monster))});
  addCorrosion(t, monster, items);
}

}  // namespace tarno::editor::monster

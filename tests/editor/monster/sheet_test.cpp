// The monster sheet printed on a headless screen from tables set up for
// each case: its labels, codings, formats, notes and pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/monster/sheet.hpp"
#include "monster_rig.hpp"
#include "support/pictures.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;
namespace mon = data::monsters;
namespace settings = data::settings;

using Prep = std::function<void(data::Tables&)>;

/// The sheet of monster 0 printed on a cleared screen after `setup`.
struct Sheet {
  // The setup runs before the print because drawSheet reads the tables as it goes. An empty setup
  // is skipped, since calling an empty std::function throws.
  explicit Sheet(const Prep& setup, PictureShow pictures = PictureShow::Without) : rig(Script()) {
    if (setup) setup(rig.t());
    rig.screen().clear();
    drawSheet(rig.ctx, 0, pictures);
  }
  /// `width` columns of `row` from `column`, as UTF-8.
  std::string text(int column, int row, int width) { return rig.text(column, row, width); }
  // The colour is kept per cell, so a label and the note beside it can be checked apart.
  int colour(int column, int row) { return rig.screen().cell(column, row).colour; }
  std::vector<platform::DrawOp> pictures() {
    std::vector<platform::DrawOp> drawn;
    for (const platform::DrawOp& op : rig.screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Picture) drawn.push_back(op);
    }
    return drawn;
  }
  MonsterRig rig;
};

// One expected stretch of the sheet. Trailing blanks in the expected text count: they check that
// nothing else is printed there.
struct Case {
  const char* what;
  Prep setup;
  int column, row;
  std::string shown;  ///< the columns from `column` on, as many as it takes
};

// A new sheet is printed for each case, so cases cannot affect one another. The width is taken
// from the CP932 bytes, where a full-width character takes two columns; the UTF-8 length would
// read too far.
void expectShown(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Sheet s(c.setup);
    const int width = static_cast<int>(sjis::fromUtf8(c.shown).size());
    EXPECT_EQ(s.text(c.column, c.row, width), c.shown) << c.what;
  }
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Replaces the whole cell, so other values packed into the same field become whatever digits v has
// there.
Prep cell(int f, double v) {
  return [f, v](data::Tables& t) { t.MonsterTable(0, f) = v; };
}

// A zero cell often stands for something else: experience 0 reads 30000, frequency 0 reads 10,
// both treasure ranks read 1 and waking reads 4. Companion 0 is the first monster, whose name the
// rig supplies.
TEST(MonsterSheet, AnAllZeroRowShowsEveryDecodedDefault) {
  expectShown({
      {"type", {}, 0, 5, "7 Ｔｙｐｅ  　  戦士"},
      {"level", {}, 0, 6, "8 ＬＥＶＥＬ　  0 "},
      {"holy spells", {}, 0, 7, "9 神聖呪文  　  0  レベル"},
      {"attacks", {}, 0, 9, "B 攻撃回数  　  0 回"},
      {"no attack rows", {}, 0, 10, sp(40)},
      {"poison", {}, 0, 16, "I 毒    　　　  特殊攻撃 No "},
      {"paralysis", {}, 0, 17, "J 麻痺    　　  特殊攻撃 No " + sp(2) + "耐性 No "},
      {"drain", {}, 0, 20, "M ドレイン       0  レベル"},
      {"breath", {}, 0, 21, "N ブレス　      No" + sp(14)},
      {"gaze", {}, 0, 22, "O ゲイズ        No  "},
      {"corrosion", {}, 0, 23, "P 腐食          No  "},
      {"pattern", {}, 40, 0, "Q 攻撃パターン   2 : 2 : 2"},
      {"group", {}, 40, 1, "R 出現数  頻度  0 面ダイス 0 個 ＋ 0"},
      {"frequency", {}, 76, 1, "(10)"},
      {"hit points", {}, 40, 2, "S ＨＰ　    　  0 面ダイス 0 個 ＋ 0 "},
      {"armour class", {}, 40, 3, "T ＡＣ　    　  攻撃不能"},
      {"regeneration", {}, 40, 4, "U 回復力    　  0 "},
      {"spell evasion", {}, 40, 5, "V 呪文回避率　  0 %"},
      {"blast", {}, 40, 6, "W 爆発電撃耐性  No "},
      {"fire", {}, 40, 7, "X 火炎耐性　　  No (20%)"},
      {"cold", {}, 40, 8, "Y 吹雪耐性   　 No (20%)"},
      {"sleep", {}, 40, 9, "Z 眠り耐性  　  No"},
      {"companion", {}, 40, 10, "^ 共同出現      スライム" + sp(9) + " 0 %"},
      {"flight", {}, 40, 11, "- 逃走する  　  No"},
      {"friendliness", {}, 40, 12, "* 友好化する　　Yes　難易度(１)２で設定"},
      {"help", {}, 40, 13, "+ 仲間を呼ぶ　  No"},
      {"waking", {}, 40, 14, "= 覚醒度         4 "},
      {"can flee", {}, 40, 15, "/ 逃走可能      Yes"},
      {"experience", {}, 40, 16, "@ 経験値         30000 "},
      {"wandering rank", {}, 40, 17, "\\ 宝物ランク１   1 "},
      {"room rank", {}, 40, 18, "& 宝物ランク２   1 "},
      {"intelligence", {}, 40, 19, "% 知性度　　　  普通"},
      {"agility", {}, 40, 20, "# 敏捷度　　　   0 面ダイス 0 個 ＋ 0 "},
  });
}

TEST(MonsterSheet, AttackRowsFollowTheCountUpToSix) {
  // The faces are added to field 1, not assigned, so that whatever setAttackCount left in that
  // cell stays. Setting the count after reading the cell would lose one of the two.
  const auto attacks = [](int count, double faces, double dice, double constant) {
    return [=](data::Tables& t) {
      mon::setAttackCount(t, 0, count);
      t.MonsterTable(0, 1) = t.MonsterTable(0, 1) + faces;
      t.MonsterTable(0, 2) = dice;
      t.MonsterTable(0, 3) = constant;
    };
  };
  // A constant up to 90 is added and one above it is subtracted: 91 prints as minus 1. A count of
  // 7 is still printed as 7, though the sheet has rows for only six attacks.
  expectShown({
      {"a full attack", attacks(1, 8, 2, 3), 0, 10, "C 攻撃力１　　  8 面ダイス 2 個 ＋ 3 "},
      {"constant 0", attacks(1, 1, 1, 0), 0, 10, "C 攻撃力１　　  1 面ダイス 1 個 ＋ 0 "},
      {"constant -1", attacks(1, 1, 1, 91), 0, 10, "C 攻撃力１　　  1 面ダイス 1 個 － 1 "},
      {"two-digit values end at column 39", attacks(1, 90, 90, 90), 0, 10,
       "C 攻撃力１　　  90 面ダイス 90 個 ＋ 90 "},
      {"two attacks leave the third row", attacks(2, 0, 0, 0), 0, 12, sp(40)},
      {"a count of 7 shows six rows", attacks(7, 0, 0, 0), 0, 15, "H 攻撃力６　　  0 面ダイス 0 個 ＋ 0 "},
      {"and its number", attacks(7, 0, 0, 0), 0, 9, "B 攻撃回数  　  7 回"},
  });
}

TEST(MonsterSheet, SpecialAttacksBreathGazeAndCorrosion) {
  // Switches read the ten-thousands digit: 9999 is still off, and both 10000 and 20000 are on. For
  // corrosion, 1 means on hits and 2 on misses as well; a stored rate of 00 reads as 100 %, so
  // 20500 gives 5 % on hits and 100 % on misses.
  expectShown({
      {"poison", cell(5, 10000), 0, 16, "I 毒    　　　  特殊攻撃 Yes"},
      {"paralysis resisted", cell(21, 10000), 30, 17, "耐性 Yes"},
      {"a resistance below 10000", cell(22, 9999), 30, 18, "耐性 No "},
      {"a critical switch of 2", cell(8, 20000), 25, 19, "Yes"},
      {"breath 0 hides its power", cell(31, 5000), 16, 21, "No" + sp(14)},
      {"breath at the default power",
       [](data::Tables& t) {
         // With only the kind set, the power shown is the general setting of 50.
         mon::setBreath(t, 0, mon::kFireBreath);
         settings::setBreathPower(t, 50);
       },
       16, 21, "FIRE  " + sp(6) + " 50 %"},
      {"breath at its own power",
       [](data::Tables& t) {
         // A strength of the monster's own, here 500, takes the place of the general setting.
         mon::setBreath(t, 0, mon::kDrainBreath);
         mon::setBreathStrength(t, 0, 500);
       },
       16, 21, "DRAIN " + sp(6) + " 500 %"},
      {"a breath kind above 5", cell(9, 7000), 16, 21, "DRAIN "},
      {"gaze", cell(4, 30000), 16, 22, "麻痺"},
      {"corrosion on hits at 100", cell(24, 10000), 16, 23, "100 %" + sp(9)},
      {"corrosion on misses too", cell(24, 20500), 16, 23, " 5 %" + sp(3) + "100 %"},
      {"a weapon's corrosion alone", cell(25, 3000), 16, 23, sp(14) + " 30 %"},
  });
}

TEST(MonsterSheet, CodingsAtTheirTurningPoints) {
  // Field 20 switches the resistance on, since the percentage appears only with it. The last two
  // digits of field 21 are the coded reduction.
  const auto blast = [](double pair) {
    return [pair](data::Tables& t) {
      t.MonsterTable(0, 20) = 10000;
      t.MonsterTable(0, 21) = pair;
    };
  };
  // With this system setting the sheet prints a percentage for the monster; at zero it prints the
  // note that names another settings page.
  const auto friendly = [](double degree) {
    return [degree](data::Tables& t) {
      t.SystemSettings(85) = 490;
      t.MonsterTable(0, 31) = degree;
    };
  };
  // The reduction is the code plus 50, less 100 once that passes 100: 50 reads 100 and 51 reads 1.
  // The increase is the code plus 20, wrapping at 100: 79 reads 99 and 80 reads 0.
  expectShown({
      {"reduction 0 is 50", blast(0), 55, 6, " 50%"},
      {"reduction 50 is 100", blast(50), 55, 6, "100%"},
      {"reduction 51 is 1", blast(51), 55, 6, "  1%"},
      {"reduction 99 is 49", blast(99), 55, 6, " 49%"},
      {"increase 79 is 99", cell(22, 7900), 59, 7, "(99%)"},
      {"increase 80 is 0", cell(22, 8000), 59, 7, "( 0%)"},
      {"increase with the resistance on",
       [](data::Tables& t) {
         // One cell holds both codes: the 25 in 2510 is the increase, shown as 25 + 20 = 45, and
         // the 10 is the reduction, shown as 10 + 50 = 60.
         t.MonsterTable(0, 10) = 10000;
         t.MonsterTable(0, 23) = 2510;
       },
       55, 8, " 60%(45%)"},
      {"waking 5", cell(20, 5000), 56, 14, "必ず回復"},
      {"waking 6", cell(20, 6000), 56, 14, "回復しない"},
      {"waking 4", cell(20, 4000), 56, 14, " 8 "},
      {"waking 9", cell(20, 9000), 56, 14, " 3 "},
      {"flight 1", cell(12, 10000), 56, 11, "Yes （頻度  5 ）"},
      {"flight 6", cell(12, 60000), 56, 11, "Yes （頻度  1 ）"},
      {"help 9", cell(13, 90000), 56, 13, "Yes （ 4 ）"},
      {"never friendly", cell(14, 10000), 56, 12, "No   (友好的にならない)"},
      {"friendliness per monster", friendly(0), 56, 12, "Yes　 50 %"},
      {"always friendly", friendly(50), 56, 12, "Yes　 100 % (常に友好的)"},
      {"friendliness 1495", [](data::Tables& t) { t.SystemSettings(85) = 1495; }, 56, 12, "Yes　 50 %"},
      {"intelligence 4", cell(20, 400), 56, 19, "最も高度"},
      {"intelligence 5", cell(20, 500), 56, 19, "最も低度"},
      {"intelligence 9", cell(20, 900), 56, 19, sp(8)},
  });
}

TEST(MonsterSheet, NumbersAndTheirFormats) {
  // The frequency is read from the item table, not from the monster's row, so the cell() helper
  // cannot set it.
  const auto frequency = [](double v) { return [v](data::Tables& t) { t.ItemTable(0, 26) = v; }; };
  // The frequency is the whole ten-thousands: 95000 gives 9, while 0 and 12 both read as 10.
  // Armour class is the code less 70, so 10 prints as -60. A dice count of 100 takes the column of
  // the blank after it.
  expectShown({
      {"frequency 9999", frequency(9999), 76, 1, "(10)"},
      {"frequency 10000", frequency(10000), 76, 1, " (1)"},
      {"frequency 95000", frequency(95000), 76, 1, " (9)"},
      {"frequency 120000", frequency(120000), 76, 1, "(10)"},
      {"99 hit point dice", cell(6, 9900), 55, 2, " 0 面ダイス 99 個 ＋ 0 "},
      {"100 hit point dice", cell(6, 10000), 55, 2, " 0 面ダイス 100 個＋ 0 "},
      {"armour class 10", cell(3, 1000), 56, 3, "-60 "},
      {"armour class 70", cell(3, 7000), 56, 3, " 0 "},
      {"armour class 90", cell(3, 9000), 56, 3, " 20 "},
      {"experience 0", cell(0, -30000), 56, 16, " 0 "},
      {"experience 60000", cell(0, 30000), 56, 16, " 60000 "},
      {"treasure rank 30", cell(14, 2900), 56, 17, " 30 "},
      {"companion 360",
       [](data::Tables& t) {
         // The companion is held as its row number times 100: 35900 names row 359, the last one,
         // so that row needs a name for the case to show anything.
         t.MonsterNames(359, 0) = sjis::fromUtf8("ドラゴンゾンビ");
         t.MonsterTable(0, 17) = 35900;
         t.MonsterTable(0, 18) = 10000;
       },
       56, 10, "ドラゴンゾンビ" + sp(3) + " 100 %"},
  });
}

TEST(MonsterSheet, ValuesNoTableHoldsPrintNothing) {
  // A number past its table must leave its place blank and not read beyond the table. Companion
  // row 360 follows the last row, 359, and pattern 28 follows the last stored value, 27. The
  // labels, and the companion's percentage, are still printed.
  expectShown({
      {"type 15", cell(1, 15101), 0, 5, "7 Ｔｙｐｅ  　  " + sp(24)},
      {"companion 360", cell(17, 36000), 56, 10, sp(17) + " 0 %"},
      {"pattern 28", cell(20, 28), 40, 0, "Q 攻撃パターン   " + sp(9)},
      {"a pattern below zero", cell(20, -1), 40, 0, "Q 攻撃パターン   " + sp(9)},
      {"an intelligence digit of -5", cell(20, -500), 56, 19, sp(8)},
  });
}

TEST(MonsterSheet, TheSettingsNotesAndColours) {
  // The order of the switches is sizes, true names, pictures. Every case also gets picture numbers
  // 26 and 5, packed as 2605, and a size digit of 2.
  const auto set = [](bool sizes, bool trueNames, bool pictures) {
    return [=](data::Tables& t) {
      settings::setWeaponRangeUsed(t, sizes);
      settings::setMonstersShowTrueNames(t, trueNames);
      settings::setMonsterPicturesShown(t, pictures);
      t.MonsterTable(0, 19) = 2605;
      t.MonsterTable(0, 3) = 20000;
    };
  };
  // A field that is switched off keeps its label and shows a note in place of its value. With true
  // names on, the unidentified picture is replaced by such a note even though pictures are shown.
  expectShown({
      {"no sizes", set(false, false, false), 40, 21, "$ サイズ   シナリオ構成(2)５変更で設定可"},
      {"a size of 2 is large", set(true, false, false), 40, 21, "$ サイズ        大型"},
      {"no pictures", set(true, false, false), 40, 22, "! 確定時のグラフィック" + sp(2) + "シナリオ構成(2)"},
      {"no pictures, the second note", set(true, false, false), 65, 23, "Ｐ変更で設定可"},
      {"pictures", set(true, false, true), 40, 22, "! 確定時のグラフィック" + sp(4) + " 26 (1AM.BMP)"},
      {"the unidentified picture", set(true, false, true), 40, 23, "? 不確定時のグラフィック" + sp(3) + " 5 (5M.BMP)"},
      {"no unidentified names", set(true, true, true), 65, 23, "不確定名不使用"},
      {"no pictures at all", [](data::Tables& t) { settings::setMonsterPicturesShown(t, true); }, 68, 22, "表示しない"},
  });
  struct Colours {
    const char* what;
    Prep setup;
    int column, row, colour;
  };
  // Colour 6 is a field in use, 2 the label of an unused one and 3 a note. The last case checks
  // that the colour is back to 6 after the friendliness note.
  const std::vector<Colours> colours{
      {"unidentified name shown", set(true, false, true), 0, 4, 6},
      {"unidentified name unused", set(true, true, true), 0, 4, 2},
      {"size unused", set(false, false, true), 40, 21, 2},
      {"size note", set(false, false, true), 51, 21, 3},
      {"pictures unused", set(true, false, false), 40, 22, 2},
      {"unidentified picture unused", set(true, true, true), 40, 23, 2},
      {"identified picture used", set(true, true, true), 40, 22, 6},
      {"friendliness note", {}, 61, 12, 3},
      {"the row below it", {}, 40, 15, 6},
  };
  for (const Colours& c : colours) {
    Sheet s(c.setup);
    EXPECT_EQ(s.colour(c.column, c.row), c.colour) << c.what;
  }
}

TEST(MonsterSheet, PicturesFoundMissingAndNotPictures) {
  struct Case {
    const char* what;
    bool truePicture, unidentifiedPicture;  ///< whether each file is a picture (else garbage)
    bool trueNames;
    PictureShow show;
    std::vector<int> drawnTops;
  };
  // The identified picture is drawn at y 58 and the unidentified one at 237. A file that is not a
  // picture is skipped without stopping the other, and true names leave out the second.
  const std::vector<Case> cases{
      {"both", true, true, false, PictureShow::With, {58, 237}},
      {"the first not a picture", false, true, false, PictureShow::With, {237}},
      {"the second not a picture", true, false, false, PictureShow::With, {58}},
      {"true names only", true, true, true, PictureShow::With, {58}},
      {"without pictures", true, true, false, PictureShow::Without, {}},
  };
  for (const Case& c : cases) {
    MonsterRig rig{Script()};
    settings::setMonsterPicturesShown(rig.t(), true);
    settings::setMonstersShowTrueNames(rig.t(), c.trueNames);
    rig.t().MonsterTable(0, 19) = 2605;
    // Both files exist in every case, so an absent picture comes from the garbage content, the
    // setting or the show mode, never from a missing file.
    const auto write = [&](const char* name, bool picture) {
      if (picture) {
        test::writeSmallPicture(rig.path(name));
      } else {
        std::ofstream(rig.path(name)) << "not a picture";
      }
    };
    write("1AM.BMP", c.truePicture);
    write("5M.BMP", c.unidentifiedPicture);
    drawSheet(rig.ctx, 0, c.show);
    std::vector<int> tops;
    for (const platform::DrawOp& op : rig.screen().drawLog()) {
      if (op.kind != platform::DrawOp::Kind::Picture) continue;
      tops.push_back(op.y1);
      // Both pictures share the left edge; only the top differs.
      EXPECT_EQ(op.x1, 518) << c.what;
      EXPECT_EQ(op.x2, 120) << c.what;
    }
    EXPECT_EQ(tops, c.drawnTops) << c.what;
    // The holder has to be empty again after the sheet, since a picture left in it would make the
    // next load fail.
    EXPECT_FALSE(rig.ctx.io.picture().held()) << c.what;
  }
}

TEST(MonsterSheet, MissingFilesAndAHeldPictureAreLeftOut) {
  MonsterRig rig{Script()};
  settings::setMonsterPicturesShown(rig.t(), true);
  rig.t().MonsterTable(0, 19) = 2605;
  // Neither file exists yet, so this print must draw no picture and raise no error. It has to come
  // before the files are written.
  drawSheet(rig.ctx, 0, PictureShow::With);
  test::writeSmallPicture(rig.path("1AM.BMP"));
  test::writeSmallPicture(rig.path("5M.BMP"));
  // Occupies the holder before the second print, although both files can now be read.
  rig.ctx.io.picture().load(rig.ctx.io.files(), "1AM.BMP");
  drawSheet(rig.ctx, 0, PictureShow::With);
  // The log covers both prints, so the single entry also shows that the first one drew nothing.
  std::vector<int> tops;
  for (const platform::DrawOp& op : rig.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Picture) tops.push_back(op.y1);
  }
  // The held picture fails the first load and is freed; the second loads.
  EXPECT_EQ(tops, std::vector<int>{237});
}

TEST(MonsterSheet, ThePromptAreaClearLeavesColumn79) {
  MonsterRig rig{Script()};
  platform::Screen& screen = rig.screen();
  screen.clear();
  // Row 21 is filled as well, to show that the clearing starts at row 22.
  for (int row : {21, 22, 23}) ui::printAt(screen, 0, row, std::string(80, 'x'));
  clearPrompt(rig.ctx);
  EXPECT_EQ(rig.row(21), std::string(80, 'x'));
  // Columns 0 to 78 are blanked and the last column keeps its x, on row 23 as well.
  EXPECT_EQ(rig.row(22), std::string(79, ' ') + "x");
  EXPECT_EQ(rig.row(23), std::string(79, ' ') + "x");
  // The colour is checked too, because whatever is printed next takes the one left behind here.
  EXPECT_EQ(screen.colour(), 6);
}

}  // namespace
}  // namespace tarno::editor::monster

// The item sheet read as texts and colours, without a screen: the rows of
// the three columns on new items and on cells a damaged file may hold.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/defaults.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "editor/item/item_rig.hpp"
#include "editor/item/sheet.hpp"

namespace tarno::editor::item {
namespace {

using Change = std::function<void(data::Tables&)>;

/// A hand-made scenario's tables, changed by `setup`.
std::unique_ptr<data::Tables> tablesWith(const Change& setup = {}) {
  // Later steps may overwrite earlier ones, so `setup` runs last and a case's own values win over
  // the defaults.
  auto t = std::make_unique<data::Tables>();
  data::setBuiltinWords(*t);
  data::defaults::setHandMade(*t, 1);
  test::ItemRig::nameClassesAndRace(*t);
  if (setup) setup(*t);
  return t;
}

// Item 1 has only the left column; the other two are not even asked for.
std::vector<SheetText> wholeSheet(const data::Tables& t, int item) {
  std::vector<SheetText> texts = leftColumn(t, item);
  if (item == 1) return texts;
  // The order matters to the readers below, where a later text covers an earlier one. A text of
  // the right column that runs over into column 0 of the next row thereby replaces what the left
  // column printed there.
  for (const auto& column : {middleColumn(t, item), rightColumn(t, item)}) texts.insert(texts.end(), column.begin(), column.end());
  return texts;
}

/// Row `row` as the sheet prints it: 80 CP932 bytes.
std::string rowOf(const std::vector<SheetText>& texts, int row) {
  // Columns are counted in bytes, which works because a full-width CP932 character takes two bytes
  // and two columns. Places without a text stay spaces, so a case can also expect blanks.
  std::string line(80, ' ');
  for (const SheetText& s : texts) {
    // As many bytes are replaced as are put in, so the line keeps its length while a text fits. A
    // text starting past the end of the line would make replace() throw.
    if (s.row == row) line.replace(s.column, s.text.size(), s.text);
  }
  // A text reaching past column 79 lengthens the line: four bytes put at column 78 make it 82
  // long. The cut brings it back to 80.
  return line.substr(0, 80);
}

/// The colour of the last text that covers (column, row); -1 for none.
int colourAt(const std::vector<SheetText>& texts, int column, int row) {
  // There is no early return, so the last match wins, in step with the overwriting in rowOf. The
  // -1 remains when no text covers the place, and it differs from every colour the tests expect.
  int colour = -1;
  for (const SheetText& s : texts) {
    // The right end is exclusive: a text of 12 bytes at column 0 covers columns 0 to 11.
    if (s.row == row && column >= s.column && column < s.column + static_cast<int>(s.text.size())) colour = s.colour;
  }
  return colour;
}

// One expected piece of the sheet. An empty `setup` leaves the hand-made tables as they are, and
// `what` is printed when the case fails.
struct TextCase {
  const char* what;
  Change setup;
  int item, column, row;
  const char* text;  ///< UTF-8; what stands from (column, row)
};

// The trailing underscore is needed because SheetText already names the type of the sheet's texts
// in this namespace.
class SheetText_ : public ::testing::TestWithParam<TextCase> {};

// Compares only as many bytes as the expected text has, so the rest of the row is free to change.
// A case that cares about a cut or a marker must include the characters after it.
TEST_P(SheetText_, ShowsTheValueAtItsPlace) {
  const TextCase& c = GetParam();
  const auto t = tablesWith(c.setup);
  // The conversion comes first because the length has to be counted in CP932 bytes: a kana takes
  // two there but three in UTF-8. The piece cut from the row is turned back to UTF-8 so that a
  // failure can be read.
  const std::string expected = sjis::fromUtf8(c.text);
  EXPECT_EQ(sjis::toUtf8(rowOf(wholeSheet(*t, c.item), c.row).substr(c.column, expected.size())), c.text) << c.what;
}

// Nothing is checked here, so cases can use values no menu would store, such as -10 or 100000.
void set(data::Tables& t, int item, int field, double v) { t.ItemTable(item, field) = v; }

// Digits of one cell serve several settings. In field 23, 16500 reads as sign 1, pair 65 for a cut
// of -5 and 00 for a chance of 100 %. Price joins two fields: 1234 in field 15 and 5678 in field
// 14 give 12345678. Armour class and attacks print their pair less 50, so 0 gives -50 and 99 gives
// 49. The HP change does the same with -55, giving -105; that text fills columns 75 to 79, so its
// marker lands in column 0 of the next row.
INSTANTIATE_TEST_SUITE_P(
    Item, SheetText_,
    ::testing::Values(
        TextCase{"header of item 7", {}, 7, 0, 0, "Item  No   7"},
        TextCase{"header of item 360", {}, 360, 0, 0, "Item  No 360"},
        TextCase{"item 1's names", {}, 1, 0, 4, "6 不確定名    Broken Item"},
        TextCase{"item 1 has no type row", {}, 1, 0, 5, "                "},
        TextCase{"a new item is a large weapon", {}, 2, 0, 5, "7 ＴＹＰＥ　   武器(大型)"},
        TextCase{"type 3", [](data::Tables& t) { set(t, 2, 0, 15023); }, 2, 15, 5, "楯"},
        TextCase{"a large shield's word cut to 10 bytes",
                 [](data::Tables& t) {
                   // Eight kana make 16 bytes. The cut to 10 leaves five of them, and the size
                   // word follows directly.
                   t.TermTable(data::terms::kShield) = sjis::fromUtf8("たてたてたてたて");
                   set(t, 2, 0, 5009);
                 },
                 2, 15, 5, "たてたてた(大型)"},
        TextCase{"price 0", {}, 2, 0, 6, "8 価格               0"},
        TextCase{"price 50,000,000", [](data::Tables& t) { set(t, 2, 15, 5000); }, 2, 14, 6, "50000000"},
        TextCase{"price from both fields", [](data::Tables& t) { set(t, 2, 14, 5678); set(t, 2, 15, 1234); }, 2, 14, 6,
                 "12345678"},
        TextCase{"class may equip", {}, 2, 0, 7, "9 戦士        装備可"},
        TextCase{"class barred", [](data::Tables& t) { set(t, 2, 1, 20000); }, 2, 14, 7, "装備不可"},
        TextCase{"type 6 is not equipment", [](data::Tables& t) { set(t, 2, 0, 5006); }, 2, 14, 22, "装備非対象品"},
        TextCase{"type 6 on a race row", [](data::Tables& t) { set(t, 2, 0, 5006); }, 2, 45, 0, "装備非対象品"},
        TextCase{"alignment without limit", {}, 2, 0, 22, "A 性格　  　  制限なし"},
        TextCase{"alignment with penalty bit 0 curses", [](data::Tables& t) { set(t, 2, 0, 5018); }, 2, 14, 22,
                 "善以外装備で呪"},
        TextCase{"all penalty bits", [](data::Tables& t) { set(t, 2, 0, 5018); set(t, 2, 16, 172); }, 2, 14, 22,
                 "善以外装備不可"},
        TextCase{"sex with bit 2 curses", [](data::Tables& t) { set(t, 2, 16, 172); }, 2, 14, 23, "女性以外装備で呪"},
        TextCase{"sex with bit 2 clear", [](data::Tables& t) { set(t, 2, 16, 1); }, 2, 14, 23, "男性以外装備不可"},
        TextCase{"a sex limit above 2", [](data::Tables& t) { set(t, 2, 16, 5); }, 2, 14, 23, "女性以外装備不可"},
        TextCase{"alignment limit 7 is blank", [](data::Tables& t) { set(t, 2, 0, 5078); }, 2, 14, 22, "        "},
        TextCase{"an alignment limit below zero is blank", [](data::Tables& t) { set(t, 2, 0, -10); }, 2, 14, 22,
                 "        "},
        TextCase{"race barred with the race bit curses", [](data::Tables& t) { set(t, 2, 16, 172); }, 2, 31, 0,
                 "C 人間        装備で呪"},
        TextCase{"race barred without it", [](data::Tables& t) { set(t, 2, 16, 100); }, 2, 45, 0, "装備不可"},
        TextCase{"damage of a new item", {}, 2, 45, 8, " 0 D  0 +  0"},
        TextCase{"ability change of -3", [](data::Tables& t) { set(t, 2, 6, 5047); set(t, 2, 7, 3); }, 2, 45, 9,
                 "信仰度 -3 "},
        TextCase{"an ability digit past the names", [](data::Tables& t) { set(t, 2, 6, 5053); set(t, 2, 7, 8); }, 2,
                 45, 9, "度  3 "},
        TextCase{"no spell on use", {}, 2, 45, 10, " なし "},
        TextCase{"a spell name cut to 14 bytes",
                 [](data::Tables& t) {
                   // Sixteen bytes again, cut to 14 here: seven kana remain and the marker 0 comes
                   // right after them.
                   t.SpellNames(5) = sjis::fromUtf8("ああああああああ");
                   set(t, 2, 11, 5);
                 },
                 2, 45, 10, "あああああああ0"},
        TextCase{"break rate without a spell", {}, 2, 31, 11, "G 破壊率　　   0  %"},
        TextCase{"a miracle shows its number", [](data::Tables& t) { set(t, 2, 12, 12); }, 2, 45, 12, " 12 0"},
        TextCase{"the broken item after breaking", {}, 2, 45, 14, "Broken Item"},
        TextCase{"an item after breaking past 360", [](data::Tables& t) { set(t, 2, 13, 40000); }, 2, 45, 14,
                 "              "},
        TextCase{"spell row without protection", {}, 2, 45, 15, "  0%   なし1"},
        TextCase{"a digit of 2 is no spell nullification", [](data::Tables& t) { set(t, 2, 7, 2000); }, 2, 45, 15,
                 "  0%"},
        TextCase{"spell nullification at a stored 0", [](data::Tables& t) { set(t, 2, 7, 1000); }, 2, 45, 15,
                 " 50%"},
        TextCase{"a nullified spell cut to 10 bytes",
                 [](data::Tables& t) {
                   // In this row a name gets 10 bytes, so five kana stand before the marker 1.
                   t.SpellNames(7) = sjis::fromUtf8("いいいいいいいい");
                   // The spell that item 2 nullifies is kept in the hundreds and thousands digits
                   // of this monster cell, so 700 means spell 7.
                   t.MonsterTable(1, 21) = 700;
                 },
                 2, 49, 15, "いいいいい1"},
        TextCase{"fire absent", {}, 2, 31, 16, "K 火炎　　　       なし"},
        TextCase{"fire with a negative spell cut", [](data::Tables& t) { set(t, 2, 15, 10000); set(t, 2, 23, 16500); },
                 2, 45, 16, "100%100%(- 5)0"},
        TextCase{"fire with a cut of 100", [](data::Tables& t) { set(t, 2, 15, 10000); set(t, 2, 23, 6000); }, 2, 45,
                 16, "100%100%(100)0"},
        TextCase{"cold by a digit of 2", [](data::Tables& t) { set(t, 2, 7, 20); }, 2, 45, 17, "100%100%( 40)0"},
        TextCase{"poison", [](data::Tables& t) { set(t, 2, 7, 100); set(t, 2, 18, 30); }, 2, 45, 18,
                 " 70%    100% 0"},
        TextCase{"petrification by the ten-thousands digit", [](data::Tables& t) { set(t, 2, 8, 25000); }, 2, 45, 19,
                 "100% 40%100% 0"},
        TextCase{"petrification's part of 10 has digit 0", [](data::Tables& t) { set(t, 2, 8, 100000); }, 2, 45, 19,
                 "     なし"},
        TextCase{"drain", [](data::Tables& t) { set(t, 2, 7, 10000); set(t, 2, 19, 99); }, 2, 45, 20,
                 "  1%    100% 0"},
        TextCase{"paralysis", [](data::Tables& t) { set(t, 2, 21, 10000); set(t, 2, 25, 61); }, 2, 45, 21,
                 "      1%100% 0"},
        TextCase{"critical absent", {}, 2, 46, 22, "    なし"},
        TextCase{"critical", [](data::Tables& t) { set(t, 2, 22, 10000); }, 2, 46, 22, "       100% 0"},
        TextCase{"corrosion absent", {}, 2, 46, 23, "    なし"},
        TextCase{"corrosion on a type 5", [](data::Tables& t) { set(t, 2, 0, 5005); }, 2, 46, 23, "　非対象品"},
        TextCase{"range of a weapon", {}, 2, 74, 0, "近距離"},
        TextCase{"a far range by any part", [](data::Tables& t) { set(t, 2, 5, 20050); }, 2, 74, 0, "遠距離"},
        TextCase{"range of a non-weapon", [](data::Tables& t) { set(t, 2, 0, 5001); set(t, 2, 5, 10050); }, 2, 74, 0,
                 "なし"},
        TextCase{"stock 8999", [](data::Tables& t) { t.ShopStockInitial(2) = 8999; }, 2, 75, 2, " 8999"},
        TextCase{"stock 9000", [](data::Tables& t) { t.ShopStockInitial(2) = 9000; }, 2, 75, 2, "無限"},
        TextCase{"armour class of pair 0", [](data::Tables& t) { set(t, 2, 0, 8); }, 2, 75, 3, "-50 "},
        TextCase{"attacks of pair 99", [](data::Tables& t) { set(t, 2, 6, 9950); }, 2, 75, 4, " 49 "},
        TextCase{"no critical hits", {}, 2, 75, 5, " No"},
        TextCase{"critical mode 3 by any part", [](data::Tables& t) { set(t, 2, 6, 25050); set(t, 2, 17, 10000); }, 2,
                 75, 5, " 3 0"},
        TextCase{"HP per step with its turned marker", {}, 2, 75, 6, " 0 1"},
        TextCase{"an HP change of three digits fills its row", [](data::Tables& t) { set(t, 2, 5, -55); }, 2, 75, 6,
                 "-105 "},
        TextCase{"and its marker starts the next row", [](data::Tables& t) { set(t, 2, 5, -55); }, 2, 0, 7, "1 戦士"},
        TextCase{"cursed by any part", [](data::Tables& t) { set(t, 2, 0, 25008); }, 2, 75, 7, "あり"},
        TextCase{"monster type 4", [](data::Tables& t) { set(t, 2, 9, 10000); }, 2, 76, 12, "Yes"},
        TextCase{"a type digit of 2", [](data::Tables& t) { set(t, 2, 8, 200); }, 2, 76, 9, "No"},
        TextCase{"the last type", {}, 2, 60, 23, "U 精霊"},
        TextCase{"PROTECT's first letter", {}, 2, 74, 9, "P"},
        TextCase{"all carry bits set", [](data::Tables& t) { set(t, 2, 26, 8191); }, 2, 74, 23, "1"},
        TextCase{"a part above 10000 changes no marker", [](data::Tables& t) { set(t, 2, 26, 50000); }, 2, 75, 6,
                 " 0 1"}));

// Colour 7 is the header, 6 a row in use, 2 a row that does not apply and 3 a marker. A row can be
// dimmed by a system setting or by the item's own type: the damage row goes from 6 to 2 when the
// weapon becomes armour.
TEST(Sheet, ColoursFollowTheSettingsAndTheItem) {
  struct Case {
    const char* what;
    Change setup;
    int column, row, colour;
  };
  // Two settings need more than a zero test. Setting 40 keeps the range row at 1 but dims it at 2,
  // and setting 55 counts by its units digit, so 10 dims the weight row while 1 lights it.
  const std::vector<Case> cases{
      {"header", {}, 0, 0, 7},
      {"unidentified name in use", {}, 0, 4, 6},
      {"unidentified names off", [](data::Tables& t) { t.SystemSettings(54) = 1; }, 0, 4, 2},
      {"class in use", {}, 0, 7, 6},
      {"class not in use", {}, 0, 11, 2},
      {"sexes off", {}, 0, 23, 2},
      {"race in use", {}, 31, 0, 6},
      {"race not in use", {}, 31, 1, 2},
      {"races off", [](data::Tables& t) { t.SystemSettings(2) = 1; }, 31, 0, 2},
      {"damage of a weapon", {}, 31, 8, 6},
      {"damage of armour", [](data::Tables& t) { set(t, 2, 0, 5001); }, 31, 8, 2},
      {"corrosion on boots", [](data::Tables& t) { set(t, 2, 0, 5007); }, 31, 23, 2},
      {"a marker", {}, 56, 15, 3},
      {"range setting 1", [](data::Tables& t) { t.SystemSettings(40) = 1; }, 60, 0, 6},
      {"range setting 2", [](data::Tables& t) { t.SystemSettings(40) = 2; }, 60, 0, 2},
      {"weight by the units digit", [](data::Tables& t) { t.SystemSettings(55) = 10; }, 60, 1, 2},
      {"weight in use", [](data::Tables& t) { t.SystemSettings(55) = 1; }, 60, 1, 6},
  };
  // Each case gets fresh tables, so a setting changed for one cannot reach the next.
  for (const Case& c : cases) {
    const auto t = tablesWith(c.setup);
    EXPECT_EQ(colourAt(wholeSheet(*t, 2), c.column, c.row), c.colour) << c.what;
  }
}

// Some effect markers print their stored bit as it is and others print its opposite. A new item,
// with no bits set, therefore shows a mix of 0 and 1.
TEST(Sheet, MarkersShowTheTurnedBitsTheOtherWay) {
  // 8191 is 2 to the power of 13 less 1, so all 13 low bits are set. Testing both ends tells a
  // turned marker from one that always prints the same digit.
  for (const int bits : {0, 8191}) {
    const auto t = tablesWith([bits](data::Tables& tt) {
      set(tt, 2, 26, bits);
      set(tt, 2, 11, 1);  // a spell, so that its marker shows
    });
    const auto texts = wholeSheet(*t, 2);
    // With no bits set a plain marker is 0 and a turned one 1; with all of them set the two change
    // places.
    const char plain = bits == 0 ? '0' : '1';
    const char turned = bits == 0 ? '1' : '0';
    EXPECT_EQ(rowOf(texts, 10)[45], plain) << bits;  // spell on use, after an empty name
    EXPECT_EQ(rowOf(texts, 15)[56], turned) << bits;  // spell resistance
    EXPECT_EQ(rowOf(texts, 6)[78], turned) << bits;   // HP per step
    EXPECT_EQ(rowOf(texts, 23)[74], plain) << bits;   // protection
  }
}

// Row 4 holds the last of the names, so no text may stand below it. The left column is read
// directly, as it is all that item 1 has.
TEST(Sheet, ItemOneShowsItsHeaderAndNamesOnly) {
  const auto t = tablesWith();
  for (const SheetText& s : leftColumn(*t, 1)) EXPECT_LE(s.row, 4) << sjis::toUtf8(s.text);
}

// The cut sits in the upper pair of field 20 and is coded around 50: pair 0 prints 50, pair 50
// prints 100 and pair 51 prints 1. It is drawn at pixel positions apart from the texts, so rowOf
// cannot see it and the graphics are read instead.
TEST(Sheet, TheBreathCutIsDrawnInBracketsOverItsSignPlace) {
  struct Case {
    int pair;
    const char* number;
  };
  for (const Case& c : {Case{0, " 50)"}, Case{50, " 100)"}, Case{51, " 1)"}}) {
    const auto t = tablesWith([&c](data::Tables& tt) { set(tt, 2, 20, c.pair * 100); });
    const std::vector<SheetGraphic> g = middleGraphics(*t, 2);
    // ASSERT ends the test here if fewer than two graphics came back, before the indexing below
    // would read past the end.
    ASSERT_GE(g.size(), 2u);
    // The number comes first and the opening bracket second. The number keeps a leading space and
    // its closing bracket at every length, and its start stays at x 360.
    EXPECT_EQ(g[0].text, c.number);
    EXPECT_EQ(g[0].x, 360);
    EXPECT_EQ(g[0].y, 387);
    EXPECT_EQ(g[0].colour, 7);
    EXPECT_EQ(g[1].text, "(");
  }
}

}  // namespace
}  // namespace tarno::editor::item

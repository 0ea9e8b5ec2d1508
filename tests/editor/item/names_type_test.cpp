// The item's names and type, edited from the edit screen of item 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/items.hpp"
#include "data/fields/terms.hpp"
#include "editor/item/item_rig.hpp"
#include "editor/item/names_type_price.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;
namespace items = data::items;

/// The picker's click on item 2, then `keys` typed on the edit screen.
Script onItem2(const char* keys) { return Script().click(60, 27).type(keys); }

// The limit counts CP932 bytes. Eight full-width characters fill 16 exactly. With an "A" in front,
// seven of them make 15 bytes and the next would end at 17, so it is dropped whole and the name
// stays at 15.
TEST(ItemNames, AreCutTo16BytesWithoutSplittingACharacter) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case& c : {Case{"ロングソード・オブ・ドラゴン", "ロングソード・オ"}, Case{"Aロングソード・オブ", "Aロングソード・"},
                        Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"}}) {
    ItemRig e(onItem2("5").line(c.typed));
    EXPECT_FALSE(e.edit());
    EXPECT_EQ(sjis::toUtf8(e.tables->ItemNames(2, items::kTrueName)), c.stored) << c.typed;
    // The blank after the name proves that the edit screen shows nothing of the part cut off.
    EXPECT_EQ(e.at(14, 3).substr(0, std::string(c.stored).size() + 1), std::string(c.stored) + " ") << c.typed;
  }
}

// The comma makes the first answer unusable, so the second line is read by the same question.
TEST(ItemNames, ANameTheFileCannotHoldIsAskedAgain) {
  ItemRig e(onItem2("5").line("Bob,Jr").line("Bob"));
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.tables->ItemNames(2, items::kTrueName), "Bob");
}

TEST(ItemNames, AnEmptyAnswerKeepsANameAndAsksAgainForAnEmptyOne) {
  ItemRig kept(onItem2("5").line(""));
  // The editor does not start before `edit()`, so the tables can still be changed after the rig is
  // built.
  kept.tables->ItemNames(2, items::kTrueName) = "Bob";
  EXPECT_FALSE(kept.edit());
  EXPECT_EQ(kept.tables->ItemNames(2, items::kTrueName), "Bob");
  EXPECT_EQ(kept.at(0, 0).substr(0, 12), "Item  No   2");

  // Key 6 asks for the other name, which is empty here; an empty answer is therefore not enough
  // and the question stays.
  ItemRig asked(onItem2("6").line(""));
  EXPECT_FALSE(asked.edit());
  EXPECT_EQ(asked.at(11, 21).rfind("新しい名称は ?", 0), 0u);
  EXPECT_EQ(asked.at(19, 23), "１６字（全角８字）以内");
}

// Both conditions are needed: the price field holding 1120 and the name asked for with key 6. If
// either is missing, the term keeps its word. The click at 600,350 is row 19 of the sixth column,
// which is item 120.
TEST(ItemNames, Item120sUnidentifiedNameIsTheWordOfKind7WhenItsPriceMarksIt) {
  struct Case {
    double priceLow;
    int nameField;
    bool taken;
  };
  for (const Case& c : {Case{1120, 2, true}, Case{1200, 2, false}, Case{1120, 1, false}}) {
    ItemRig e(Script().click(600, 350).type(c.nameField == 2 ? "6" : "5").line("ブーツ"));
    e.tables->ItemTable(items::kBootsWordItem, items::field::kPriceLow) = c.priceLow;
    EXPECT_FALSE(e.edit());
    EXPECT_EQ(sjis::toUtf8(e.tables->TermTable(data::terms::kBoots)), c.taken ? "ブーツ" : "靴")
        << c.priceLow << " " << c.nameField;
  }
}

// Choices and stored kinds part after the fifth: choice 6 is kind 7, and 7 and 8 are kinds 5 and
// 6.
TEST(ItemType, ChoicesRunInTheShopsOrder) {
  const std::vector<int> kinds{0, 1, 2, 3, 4, 7, 5, 6, 8, 9};
  for (int choice = 1; choice <= 10; ++choice) EXPECT_EQ(typeOfChoice(choice), kinds[choice - 1]) << choice;
}

// The kind is the last digit of its field, so 15023 becomes 15027 for choice 6 and the digits in
// front stay. No case expects kind 3, which keeps a choice apart from an untouched field. The
// first button runs from x = 66 to 158 and the next starts at 178; the gap between them chooses
// nothing. The second row of buttons begins at y = 414 with choice 6.
TEST(ItemType, IsChosenOnItsButtonsOrByKey) {
  struct Case {
    const char* keys;
    int x, y;  ///< a click instead when x is not 0
    int kind;  ///< -1: still waiting
  };
  const std::vector<Case> cases{
      {"6", 0, 0, 7},     {"8", 0, 0, 6},      {"A", 0, 0, 9},      {"a", 0, 0, 9},     {"0", 0, 0, -1},
      {"1", 0, 0, 0},     {"", 65, 400, -1},   {"", 66, 400, 0},    {"", 158, 400, 0},  {"", 159, 400, -1},
      {"", 177, 400, -1}, {"", 178, 400, 1},   {"", 606, 420, 9},   {"", 607, 420, -1}, {"", 100, 395, -1},
      {"", 100, 396, 0},  {"", 100, 413, 0},   {"", 100, 414, 7},   {"", 168, 400, -1},
  };
  for (const Case& c : cases) {
    Script s = onItem2("7");
    if (c.x != 0) {
      s.click(c.x, c.y);
    } else {
      s.type(c.keys);
    }
    ItemRig e(s);
    e.tables->ItemTable(2, items::field::kKindAndRules) = 15023;
    EXPECT_FALSE(e.edit());
    const std::string what = std::string(c.keys) + " " + std::to_string(c.x) + "," + std::to_string(c.y);
    if (c.kind < 0) {
      EXPECT_EQ(e.tables->ItemTable(2, items::field::kKindAndRules).value(), 15023) << what;
      EXPECT_EQ(e.at(19, 21).rfind("どれにしますか ?", 0), 0u) << what;
    } else {
      EXPECT_EQ(e.tables->ItemTable(2, items::field::kKindAndRules).value(), 15020 + c.kind) << what;
    }
  }
}

TEST(ItemType, LabelsTheButtonsWithTheScenariosWords) {
  ItemRig e(onItem2("7"));
  e.edit();
  EXPECT_EQ(e.at(7, 22).rfind("1 武器", 0), 0u);
  EXPECT_EQ(e.at(7, 23).rfind("6 靴", 0), 0u);
  EXPECT_EQ(e.at(63, 23), "A 楯（大型）");
}

// The price is cut to a whole number and split at 10000: 12345678.9 gives 5678 in the low field
// and 1234 in the high one. Each case first gives one answer below and one above the range, and
// both must be asked again.
TEST(ItemPrice, IsTypedWithinItsRangeIntoBothDigitGroups) {
  struct Case {
    const char* typed;
    double low, high;  ///< fields 14 and 15 after the answers; the price before was 0
  };
  const std::vector<Case> cases{
      {"12345678.9", 5678, 1234}, {"50000000", 0, 5000}, {"0", 0, 0}, {"7", 10007, 0},
  };
  for (const Case& c : cases) {
    ItemRig e(onItem2("8").line("-1").line("50000001").line(c.typed));
    // Starting from 10000, a price of 7 must give 10007: the digit above the low four is not part
    // of the price and has to survive.
    e.tables->ItemTable(2, items::field::kPriceLow) = c.low >= 10000 ? 10000 : 0;
    EXPECT_FALSE(e.edit());
    EXPECT_EQ(e.tables->ItemTable(2, items::field::kPriceLow).value(), c.low) << c.typed;
    EXPECT_EQ(e.tables->ItemTable(2, items::field::kPriceHigh).value(), c.high) << c.typed;
  }
  ItemRig asked(onItem2("8").line("50000001"));
  asked.edit();
  EXPECT_EQ(asked.at(23, 22).rfind("0 - 50000000", 0), 0u);
  EXPECT_EQ(asked.at(25, 23), "（価格 0 のアイテムは戦闘では入手しづらくなります）");
  EXPECT_EQ(asked.at(19, 21).rfind("販売価格はいくらですか ?", 0), 0u);
}

// Each field holds five classes, one decimal digit each from the left, so class 7 is the thousands
// digit of field 2 and class 15 the ones digit of field 3. A 0 becomes 1 and anything else becomes
// 0, as 11112 to 11110 shows; the other digits must not move.
TEST(ItemClassUse, SwitchesAsTheSheetShowsItKeepingTheOtherClasses) {
  struct Case {
    int cls;     ///< 1-15
    int field;   ///< 1-3
    double before, after;
  };
  const std::vector<Case> cases{
      {1, 1, 10110, 110},   {1, 1, 110, 10110},   {1, 1, 20110, 110},  // a damaged digit of 2 shows barred
      {7, 2, 1000, 0},      {7, 2, 2000, 0},      {7, 2, 0, 1000},
      {15, 3, 11110, 11111}, {15, 3, 11112, 11110},
  };
  for (const Case& c : cases) {
    // The class is chosen by one character, so classes 10 to 15 are typed as A to F.
    Script s = Script().click(60, 27).key("9").type(std::string(1, "0123456789ABCDEF"[c.cls]));
    ItemRig e(s);
    for (int cls = 0; cls < data::kClassCount; ++cls) e.tables->ClassTable(cls, 0) = 1;
    e.tables->ItemTable(2, items::field::kFirstClassBars + c.field - 1) = c.before;
    EXPECT_FALSE(e.edit());
    EXPECT_EQ(e.tables->ItemTable(2, items::field::kFirstClassBars + c.field - 1).value(), c.after)
        << c.cls << ": " << c.before;
  }
}

// y = 130 is text row 7. The click itself switches the class, without the key 9 question before
// it.
TEST(ItemClassUse, AClickOnTheClassRowSwitchesItAtOnce) {
  ItemRig e(Script().click(60, 27).click(50, 130));
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.at(14, 7).rfind("装備不可", 0), 0u);
}

}  // namespace
}  // namespace tarno::editor::item

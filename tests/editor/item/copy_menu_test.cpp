// The copy menu of the edit screen driven as an author drives it: its
// buttons on their edges and its keys, the copy target's list pages, and
// the question before a deletion or an insertion.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/item/item_rig.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;

using test::joined;

/// Items 2-4 named "甲", "乙" and "丙"; the script starts on item 2's edit
/// screen with the menu open.
struct CopyRig : ItemRig {
  // The click at y 27 falls in the picker's second 18-pixel row, item 2, and key 4 opens the menu.
  // The names are written after the script is built but before edit() plays it, so the first sheet
  // drawn already shows them.
  explicit CopyRig(Script rest) : ItemRig(joined(Script().click(60, 27).key("4"), std::move(rest))) {
    const char* names[] = {"甲", "乙", "丙"};
    for (int n = 2; n <= 4; ++n) tables->ItemNames(n, 0) = sjis::fromUtf8(names[n - 2]);
  }
  // Compares a prefix, because other text may follow on the same row.
  bool startsAt(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  // Reads the table and not the screen, so a test sees what was stored even when another item is
  // displayed.
  std::string trueName(int n) { return sjis::toUtf8(tables->ItemNames(n, 0)); }
};

/// Which screen the script ran out on.
std::string screenOf(CopyRig& e) {
  // The item header stays visible while the menu is open, so the questions are tested first and
  // the header last. A screen that matches nothing gives "?", which equals no expected name and
  // fails the test.
  if (e.startsAt(31, 21, "どれにしますか ?")) return "menu";
  if (e.startsAt(13, 22, "何番のアイテムのところにコピーしますか ?")) return "copy";
  if (e.startsAt(23, 21, "本当に削除してかまいませんか ?")) return "delete";
  if (e.startsAt(15, 21, "３６０番のアイテムが削除されてもかまいませんか ?")) return "insert";
  if (e.startsAt(0, 0, "Item  No   2") && e.startsAt(16, 2, "4  DataCopy等")) return "edit";
  return "?";
}

TEST(ItemCopyMenu, ShowsItsFourChoicesOverTheSheet) {
  CopyRig e{Script()};
  // False means that the script ran out inside the editor; the screen is then left as the last
  // event made it and can be read.
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.at(31, 21), "どれにしますか ?");
  EXPECT_EQ(e.at(11, 22), "1 アイテムデータをコピーする    2 このアイテムを削除する");
  EXPECT_EQ(e.at(11, 23), "3 新規アイテムを挿入する        0   戻る");
  EXPECT_TRUE(e.startsAt(0, 0, "Item  No   2"));
  EXPECT_TRUE(e.startsAt(14, 3, "甲 "));
}

TEST(ItemCopyMenu, ButtonsAnswerOnTheirEdgesAndKeysInEitherCase) {
  struct Case {
    Script input;
    const char* screen;
  };
  // The buttons span x 98-322 and 354-546, with the upper pair at y 396-413 and the lower pair at
  // y 414-431. The rows touch, so y 413 copies and y 414 inserts, but x 323-353 between the
  // columns is dead. The letter o works like 0 in both cases.
  const std::vector<Case> cases{
      {Script().click(98, 396), "copy"},    {Script().click(97, 400), "menu"},    {Script().click(322, 413), "copy"},
      {Script().click(323, 400), "menu"},   {Script().click(330, 400), "menu"},   {Script().click(353, 420), "menu"},
      {Script().click(354, 396), "delete"}, {Script().click(546, 413), "delete"}, {Script().click(547, 400), "menu"},
      {Script().click(200, 395), "menu"},   {Script().click(98, 414), "insert"},  {Script().click(322, 431), "insert"},
      {Script().click(354, 414), "edit"},   {Script().click(546, 431), "edit"},   {Script().key("1"), "copy"},
      {Script().key("2"), "delete"},        {Script().key("3"), "insert"},        {Script().key("0"), "edit"},
      {Script().key("o"), "edit"},          {Script().key("O"), "edit"},          {Script().key("4"), "menu"},
      {Script().key("y"), "menu"},
  };
  for (const Case& c : cases) {
    CopyRig e(c.input);
    EXPECT_FALSE(e.edit());
    EXPECT_EQ(screenOf(e), c.screen);
  }
}

TEST(ItemCopyMenu, CopiesOntoTheItemClickedWithoutAQuestion) {
  CopyRig e(Script().key("1"));
  EXPECT_FALSE(e.edit());
  // Four characters of three UTF-8 bytes each make the 12 bytes compared.
  EXPECT_EQ(e.at(2, 22).substr(0, 12), "取り消し");
  EXPECT_EQ(e.at(15, 23), "（キーボード入力はできません）");
  EXPECT_EQ(e.at(56, 22), "次のページを見る");

  // Key 5 is ignored, as the list takes clicks alone. The click at y 45 is the third row, item 3.
  // Item 2 stays current after the copy, so the last key 1 steps on to item 3, whose sheet must
  // show the copied name.
  CopyRig copied(Script().key("1").key("5").click(60, 45).key("1"));
  EXPECT_FALSE(copied.edit());
  EXPECT_EQ(copied.trueName(3), "甲");
  EXPECT_EQ(copied.trueName(2), "甲");
  EXPECT_TRUE(copied.startsAt(0, 0, "Item  No   3"));
  EXPECT_TRUE(copied.startsAt(14, 3, "甲 "));

  struct Case {
    int x, y;
    const char* name3;  ///< item 3's true name afterwards
  };
  // Item 3's cell ends at x 109 and y 53, both included. The clicks at the bottom left and the one
  // at x 110 copy nothing, so item 3 keeps 乙.
  for (const Case& c : {Case{0, 400, "乙"}, Case{85, 425, "乙"}, Case{109, 53, "甲"}, Case{110, 45, "乙"}}) {
    CopyRig e2(Script().key("1").click(c.x, c.y));
    EXPECT_FALSE(e2.edit());
    EXPECT_EQ(e2.trueName(3), c.name3) << c.x << "," << c.y;
  }
}

TEST(ItemCopyMenu, TheTargetsPageIsKeptAfterACancel) {
  // Two page turns reach the third page before the cancel. The click at (150, 27) then opens the
  // item picker, where the last cell picks 360. Had the page been reset, the same cell would have
  // given item 120.
  CopyRig e(Script().key("1").click(500, 400).click(500, 400).click(40, 400).click(150, 27).click(600, 350));
  EXPECT_FALSE(e.edit());
  EXPECT_TRUE(e.startsAt(0, 0, "Item  No 360"));
}

TEST(ItemCopyMenu, DeletesAfterYes) {
  CopyRig asked(Script().key("2"));
  EXPECT_FALSE(asked.edit());
  EXPECT_EQ(asked.at(23, 21), "本当に削除してかまいませんか ?");
  // Both answers are drawn as one graphic text, so a single search covers the pair.
  const std::vector<std::string> drawn = asked.graphicTexts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "272 406 1x1 13 Yes      No"), drawn.end());

  struct Case {
    Script answer;
    const char* name2;  ///< item 2's true name afterwards; empty: still asked
  };
  // A deletion moves the following items down by one, so 乙 in item 2 proves it happened. Keys y, 5
  // and + mean yes, and n, 0 and - mean no. By click, yes spans x 256-312 and no x 313-384, both
  // from y 398 to 431.
  const std::vector<Case> cases{
      {Script().key("n"), "甲"},       {Script().key("y"), "乙"},       {Script().key("Y"), "乙"},
      {Script().key("5"), "乙"},       {Script().key("+"), "乙"},       {Script().key("N"), "甲"},
      {Script().key("0"), "甲"},       {Script().key("-"), "甲"},       {Script().key("x"), ""},
      {Script().click(256, 398), "乙"}, {Script().click(312, 431), "乙"}, {Script().click(313, 410), "甲"},
      {Script().click(384, 431), "甲"}, {Script().click(255, 410), ""},   {Script().click(385, 410), ""},
      {Script().click(300, 397), ""},
  };
  for (const Case& c : cases) {
    CopyRig e(joined(Script().key("2"), c.answer));
    EXPECT_FALSE(e.edit());
    // An unanswered question must have changed nothing, so the name is still 甲 and the delete
    // screen is still up.
    const std::string expected = *c.name2 == '\0' ? "甲" : c.name2;
    EXPECT_EQ(e.trueName(2), expected);
    EXPECT_EQ(screenOf(e), *c.name2 == '\0' ? "delete" : "edit");
  }
}

TEST(ItemCopyMenu, InsertsANewItemAfterYes) {
  // An insertion at item 2 moves the later items up by one: 甲 goes to item 3, and the last item
  // has nowhere to go.
  CopyRig e(Script().key("3").key("y"));
  e.tables->ItemNames(360, 0) = "last";
  EXPECT_FALSE(e.edit());
  // The new item has no name, so the cell may read as a blank or as no text at all.
  EXPECT_TRUE(e.startsAt(14, 3, " ") || e.at(14, 3).empty());
  EXPECT_TRUE(e.startsAt(15, 5, "武器(大型)"));
  EXPECT_EQ(e.trueName(3), "甲");
  // "last" has been pushed out, and the empty name of item 359 has taken its place.
  EXPECT_EQ(e.trueName(360), "");

  // Declining must leave 甲 in item 2, so nothing may be moved before the answer.
  CopyRig no(Script().key("3").key("n"));
  EXPECT_FALSE(no.edit());
  EXPECT_EQ(no.trueName(2), "甲");
}

}  // namespace
}  // namespace tarno::editor::item

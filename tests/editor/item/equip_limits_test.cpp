// The limits of who may equip an item: their dialogs' clicks and keys, and
// the consequence bits they leave in field 16.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/items.hpp"
#include "editor/item/item_rig.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;
namespace items = data::items;

/// Item 2 picked, then `rest`.
Script onItem2(const Script& rest) {
  Script s = Script().click(60, 27);
  Script r = rest;
  // take() removes events, so the loop works on a copy and replays the events in order behind the
  // click that picks item 2.
  while (!r.empty()) {
    const platform::ScriptEvent ev = r.take();
    if (ev.kind == platform::ScriptEvent::Kind::Click) {
      s.click(ev.x, ev.y);
    } else {
      // The event holds its key in Shift-JIS while type() is given UTF-8, so the key is converted
      // back first.
      s.type(sjis::toUtf8(ev.key));
    }
  }
  return s;
}

TEST(ItemLimits, PenaltyBitsRunTheirOwnWays) {
  // The alignment bit works the other way round from the sex and race bits: it curses when clear.
  // Turning the curse on therefore takes 7 to 6 for alignment, but 1 to 3 for sex.
  EXPECT_TRUE(items::penaltyCurses(0, items::kAlignmentPenalty));
  EXPECT_FALSE(items::penaltyCurses(1, items::kAlignmentPenalty));
  EXPECT_FALSE(items::penaltyCurses(0, items::kSexPenalty));
  EXPECT_TRUE(items::penaltyCurses(6, items::kRacePenalty));
  EXPECT_EQ(items::withPenalty(7, items::kAlignmentPenalty, true), 6);
  EXPECT_EQ(items::withPenalty(1, items::kSexPenalty, true), 3);
  EXPECT_EQ(items::withPenalty(7, items::kRacePenalty, false), 3);
}

TEST(ItemLimits, AlignmentIsChosenOnItsClickAreasThenItsConsequence) {
  struct Case {
    int x, y;
    int code;  ///< -1: nothing chosen
  };
  // Code 0 ends at x 200 and code 1 starts at x 216, with a dead gap between. The lower row, y
  // 414-431, has its own edges: 4 ends at x 232, 5 starts at x 256 and 6 ends at x 536.
  const std::vector<Case> cases{
      {103, 400, -1}, {104, 400, 0}, {200, 400, 0}, {201, 400, -1}, {215, 400, -1}, {216, 400, 1},
      {100, 395, -1}, {300, 413, 1}, {232, 414, 4}, {233, 414, -1}, {255, 431, -1}, {256, 431, 5},
      {536, 420, 6},  {537, 420, -1},
  };
  for (const Case& c : cases) {
    ItemRig e(onItem2(Script().key("A").click(c.x, c.y)));
    // This value gives the item alignment rule 3, which no case chooses, so a click that does
    // nothing cannot be mistaken for one that stored a code.
    e.tables->ItemTable(2, items::field::kKindAndRules) = 5038;
    EXPECT_FALSE(e.edit());
    const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(items::alignmentRule(*e.tables, 2), c.code < 0 ? 3 : c.code) << what;
    // Another code than 0 asks the consequence, and the limit already holds.
    const bool asked = e.at(4, 21).rfind("装備可能でない性格", 0) == 0;
    EXPECT_EQ(asked, c.code > 0) << what;
  }
}

TEST(ItemLimits, TheDialogsShowTheStateAndTheSheetTheResult) {
  // A opens the dialog, 2 chooses a limit and 1 answers its consequence; the second A opens the
  // dialog again, which must now name the stored limit as the current state.
  ItemRig e(onItem2(Script().type("A21A")));
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.at(4, 21).rfind("装備可能な性格は ?", 0), 0u);
  EXPECT_EQ(e.at(34, 21), "現在は善以外装備不可");

  // Without the last A the script ends on the sheet, so the same limit is checked there.
  ItemRig sheet(onItem2(Script().type("A21")));
  sheet.edit();
  EXPECT_EQ(sheet.at(14, 22).rfind("善以外装備不可", 0), 0u);
}

TEST(ItemLimits, SexIsChosenOnItsClickAreas) {
  struct Case {
    int x, code;
  };
  // Single dead pixels at x 190 and x 320 separate the three areas: 0 ends at 189, 1 spans 191-319
  // and 2 spans 321-432.
  for (const Case& c : {Case{189, 0}, Case{190, -1}, Case{191, 1}, Case{319, 1}, Case{320, -1}, Case{321, 2},
                        Case{432, 2}, Case{433, -1}}) {
    // For codes 1 and 2 the second click answers the consequence that the limit brings up.
    ItemRig e(onItem2(Script().key("B").click(c.x, 400).click(100, 420)));
    // Turns the sex limits on; with this setting off the guard refuses the field and the dialog
    // would not open.
    e.tables->SystemSettings(34) = 1;
    EXPECT_FALSE(e.edit());
    EXPECT_EQ(items::sexRule(*e.tables, 2), c.code < 0 ? 0 : c.code) << c.x;
    // A click below the consequence's buttons is answer 1: cannot equip, the sex bit clear.
    EXPECT_EQ(items::penaltyBits(*e.tables, 2), 0) << c.x;
  }
}

TEST(ItemLimits, TheConsequenceTakesClicksDownToTheBottom) {
  struct Case {
    int x, y;
    int bits;  ///< -1: not answered
  };
  // The two answers meet without a gap: x 80-191 clears the sex bit and x 192-304 sets it, both
  // from y 396 down.
  for (const Case& c : {Case{79, 400, -1}, Case{80, 400, 0}, Case{191, 431, 0}, Case{192, 431, 2}, Case{304, 396, 2},
                        Case{305, 400, -1}, Case{100, 395, -1}}) {
    ItemRig e(onItem2(Script().type("B2").click(c.x, c.y)));
    e.tables->SystemSettings(34) = 1;
    e.tables->ItemTable(2, 16) = 10;  // the sex bit clear, another bit set
    EXPECT_FALSE(e.edit());
    // The bit worth 1 was set beforehand and must survive the answer, so setting the sex bit gives
    // 2 + 1 = 3 and clearing it gives 1.
    const int expected = c.bits < 0 ? 1 : c.bits + 1;
    EXPECT_EQ(items::penaltyBits(*e.tables, 2), expected) << c.x << "," << c.y;
  }
}

TEST(ItemLimits, ARaceRowTogglesItsBitAndAsksOnlyWhenItExcludes) {
  // The first click excludes race 1 and asks, and key 2 sets the race bit. The second click allows
  // the race again without asking, so the mask returns to 0 while the race bit stays as last
  // answered.
  ItemRig e(onItem2(Script().click(300, 9).key("2").click(300, 9)));
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(items::raceMask(*e.tables, 2), 0);
  EXPECT_EQ(items::penaltyBits(*e.tables, 2), items::kRacePenalty);
  EXPECT_EQ(e.at(45, 0).rfind("装備可", 0), 0u);

  Script all;
  // Each race row is 18 pixels high, so 18 * r + 9 is its middle. Every exclusion asks, hence one
  // key per click; the last is 1, which clears the bit that the seven answers before it had set.
  for (int r = 0; r < 8; ++r) all.click(300, 18 * r + 9).key(r == 7 ? "1" : "2");
  ItemRig every(onItem2(all));
  // Puts all eight races in use, as a row whose race is not in use ignores its click. With every
  // one excluded the mask is 255, eight bits set.
  for (int r = 0; r < 8; ++r) every.tables->RaceTable(r, 0) = 1;
  every.tables->ItemTable(2, items::field::kKindAndRules) = 5006;  // belongings take limits too
  EXPECT_FALSE(every.edit());
  EXPECT_EQ(items::raceMask(*every.tables, 2), 255);
  EXPECT_EQ(items::penaltyBits(*every.tables, 2), 0);  // the last answer holds
}

}  // namespace
}  // namespace tarno::editor::item

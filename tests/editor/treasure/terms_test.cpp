// The terms editor: its pages as data, the choice's keys and clicks, and
// the edits driven from the system editor's menu, with the refusals of
// texts the program could not centre or keep in its file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../editor_rig.hpp"
#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "editor/treasure/term_pages.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
using platform::Script;
using test::EditorRig;
namespace terms = data::terms;

// Starts a script with the key H, which opens the terms editor on its first page from the system
// editor's menu. It comes back by value, so each test adds its own keys, clicks and lines to a
// fresh script.
Script termsPage() { return Script().key("H"); }

// The constructor plays the whole script, so a test sees the screen and tables as the last input
// left them. Anything a test wants changed in the tables beforehand can't be done through this
// type.
struct TermsRun {
  explicit TermsRun(const Script& script) : e(script) {
    // These two terms are set before the run because the page draws its values from the table.
    // Later tests rely on both texts.
    e.tables->TermTable(terms::kPub) = "居酒屋"_sj;
    e.tables->TermTable(terms::kGauntlets) = "小手"_sj;
    e.run(EditorStep::SystemEditor);
  }
  std::string term(int entry) { return sjis::toUtf8(e.tables->TermTable(entry)); }
  // The menu and the term pages ask the same question, so only its place tells them apart: column
  // 29, row 5 here, column 8, row 22 on a page. The page check compares just the start, because
  // the page's buttons follow on the same row.
  bool onMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  bool onPage(const std::string& title) { return e.at(0, 0) == title && e.at(8, 22).rfind("どれを変更しますか ?", 0) == 0; }
  EditorRig e;
};

TEST(TermPages, RowsAndTheirElements) {
  struct Case {
    int page, row;
    TermElement element;
  };
  // The flag true picks an ability name, counted from 0; false picks a term entry. Page 2 mixes
  // them: rows 1 to 8 are abilities 0 to 7, and row 9 goes on with entry 21. From there the
  // entries run without a gap, so page 3 row 1 is 33 and page 5 row 20 is 92.
  const Case cases[] = {{1, 1, {false, 1}},  {1, 20, {false, 20}}, {2, 1, {true, 0}},   {2, 8, {true, 7}},
                        {2, 9, {false, 21}}, {2, 20, {false, 32}}, {3, 1, {false, 33}}, {4, 20, {false, 72}},
                        {5, 1, {false, 73}}, {5, 20, {false, 92}}};
  for (const Case& c : cases) EXPECT_EQ(termElementOf(c.page, c.row), c.element) << c.page << " " << c.row;
  EXPECT_EQ(sjis::toUtf8(termLabel(1, 10)), "籠手");
  EXPECT_EQ(sjis::toUtf8(termLabel(1, 13)), "靴");
  EXPECT_EQ(sjis::toUtf8(termLabel(2, 1)), "体力");
  EXPECT_EQ(sjis::toUtf8(termLabel(4, 13)), "落とし穴");
  EXPECT_EQ(sjis::toUtf8(termLabel(5, 20)), "Hit Any Key");
  EXPECT_EQ(termLabelColumn(2), 10);
  EXPECT_EQ(termLabelColumn(3), 4);
}

// The page shown is left out and the rest stay in rising order, so the same button can lead
// elsewhere on another page: the first one leads to page 2 from page 1, but to page 1 from page 3.
TEST(TermPages, PageButtonsLeadToTheOtherPagesInOrder) {
  EXPECT_EQ(pageButtonTargets(1), (std::array<int, 4>{2, 3, 4, 5}));
  EXPECT_EQ(pageButtonTargets(3), (std::array<int, 4>{1, 2, 4, 5}));
  EXPECT_EQ(pageButtonTargets(5), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST(TermPages, KeysAndClicksChoose) {
  using K = TermPick::Kind;
  struct KeyCase {
    const char* key;
    std::optional<TermPick> pick;
  };
  // Digits 1 to 9 are rows 1 to 9 and the letters go on from A as row 10, so K is 10 + 10 = row
  // 20. L, M, N and P are the page buttons; O is passed over because it means back, like 0.
  const KeyCase keys[] = {{"0", TermPick{K::Back}},       {"o", TermPick{K::Back}},      {"O", TermPick{K::Back}},
                          {"l", TermPick{K::PageButton, 0}}, {"P", TermPick{K::PageButton, 3}},
                          {"a", TermPick{K::Row, 10}},   {"K", TermPick{K::Row, 20}},  {"9", TermPick{K::Row, 9}},
                          {"Q", std::nullopt},           {"z", std::nullopt},          {"\r", std::nullopt}};
  for (const KeyCase& c : keys) EXPECT_EQ(termPickOfKey(c.key), c.pick) << c.key;
  struct ClickCase {
    int x, y;
    std::optional<TermPick> pick;
  };
  // Rows are 18 pixels high and start at y 18: y 100 gives 100 / 18 = row 5, y 377 still row 20, y
  // 378 nothing. A click at x 310 picks no row while x 320 does. Below the rows, a click between
  // two buttons, as at x 421, chooses nothing.
  const ClickCase clicks[] = {{630, 100, TermPick{K::Row, 5}}, {310, 100, std::nullopt},  {400, 380, std::nullopt},
                              {310, 390, TermPick{K::Back}},   {348, 424, TermPick{K::Back}},
                              {374, 386, TermPick{K::PageButton, 0}}, {636, 424, TermPick{K::PageButton, 3}},
                              {421, 400, std::nullopt},        {320, 18, TermPick{K::Row, 1}},
                              {639, 377, TermPick{K::Row, 20}}, {500, 17, std::nullopt},   {500, 378, std::nullopt}};
  for (const ClickCase& c : clicks) EXPECT_EQ(termPickAt(c.x, c.y), c.pick) << c.x << "," << c.y;
}

// CentredTermsRefuseWhatCannotBeCentred drives four of these limits, 77, 80, 79 and 69, through
// the editor itself, so a changed limit has to be changed in both tests.
TEST(TermPages, CentredTermsHaveTheirLimits) {
  EXPECT_EQ(terms::centredTermLimit(terms::kShop), 77);
  EXPECT_EQ(terms::centredTermLimit(56), 77);
  EXPECT_EQ(terms::centredTermLimit(54), 0);
  EXPECT_EQ(terms::centredTermLimit(terms::kPub), 80);
  EXPECT_EQ(terms::centredTermLimit(terms::kParty), 80);
  EXPECT_EQ(terms::centredTermLimit(terms::kClickPrompt), 79);
  EXPECT_EQ(terms::centredTermLimit(21), 69);
  EXPECT_EQ(terms::centredTermLimit(6), 0);
}

TEST(TermsEditor, PageOneAndItsButtons) {
  // None of these four inputs means anything on a page, so page 1 must still stand after them.
  TermsRun r(termsPage().key("Q").key("Z").click(310, 100).click(400, 380));
  EXPECT_TRUE(r.onPage("ページ　１"));
  EXPECT_EQ(r.e.at(10, 1).rfind("居酒屋", 0), 0u);
  EXPECT_EQ(r.e.at(38, 1), "1   居酒屋");
  // The label is fixed text while the value at column 42 comes from the table, so this row shows
  // two different words for the same item.
  EXPECT_EQ(r.e.at(10, 10).rfind("籠手", 0), 0u);
  EXPECT_EQ(r.e.at(42, 10), "小手");
  EXPECT_EQ(r.e.at(38, 20).substr(0, 1), "K");
  EXPECT_EQ(r.e.at(36, 22).rfind("0  戻る", 0), 0u);
  EXPECT_EQ(r.e.at(45, 22).rfind("L (2)へ", 0), 0u);
  EXPECT_EQ(r.e.at(72, 22), "P (5)へ");
  EXPECT_EQ(r.e.at(0, 23), "(文字数を増減すると表示が乱れる場合があります)");
}

TEST(TermsEditor, EveryPageButtonLeadsWhereItsLabelSays) {
  const char* titles[] = {"ページ　１", "ページ　２", "ページ　３", "ページ　４", "ページ　５"};
  for (int from = 1; from <= kTermPages; ++from) {
    const std::array<int, 4> targets = pageButtonTargets(from);
    for (int b = 0; b < 4; ++b) {
      Script s = termsPage();
      // The run starts on page 1, where L, M, N and P lead to pages 2, 3, 4 and 5; page 1 itself
      // needs no key.
      if (from > 1) s.key(from == 2 ? "L" : from == 3 ? "M" : from == 4 ? "N" : "P");
      s.key(std::string(1, "LMNP"[b]));
      TermsRun r(s);
      // Targets are page numbers from 1 and titles are indexed from 0. From page 3 the third
      // button, N, has target 4 and so titles[3].
      EXPECT_TRUE(r.onPage(titles[targets[static_cast<std::size_t>(b)] - 1])) << from << " " << b;
    }
  }
  TermsRun two(termsPage().key("L"));
  EXPECT_EQ(two.e.at(42, 1), "体力");
  EXPECT_EQ(two.e.at(10, 19).rfind("解呪  （戦闘時）", 0), 0u);
  EXPECT_EQ(two.e.at(45, 22).rfind("L (1)へ", 0), 0u);
  TermsRun four(termsPage().key("N"));
  EXPECT_EQ(four.e.at(4, 13).rfind("落とし穴 ", 0), 0u);
  EXPECT_EQ(four.e.at(42, 13), "落とし穴だ !");
  TermsRun five(termsPage().key("P"));
  EXPECT_EQ(five.e.at(4, 20).rfind("Hit Any Key ", 0), 0u);
  // The stored term ends in three blanks that count as part of it, so the check reads the table
  // and not the screen.
  EXPECT_EQ(sjis::toUtf8(five.e.tables->TermTable(terms::kKeyPrompt)), "Hit Any Key   ");
}

TEST(TermsEditor, BackFromAnyPage) {
  for (const Script& back : {termsPage().key("o"), termsPage().key("L").key("O"), termsPage().key("P").key("0"),
                             termsPage().click(310, 390)}) {
    TermsRun r(back);
    EXPECT_TRUE(r.onMenu());
  }
  // The page left is not remembered: after going back from page 5, H opens page 1 again.
  TermsRun again(termsPage().key("P").key("0").key("H"));
  EXPECT_TRUE(again.onPage("ページ　１"));
}

TEST(TermsEditor, EditingARow) {
  TermsRun asked(termsPage().key("1"));
  EXPECT_EQ(asked.e.at(18, 23), "（「無入力で Hit Enter Key」で中止 ）");
  EXPECT_EQ(asked.e.at(16, 22), "どのように変更しますか ?");
  // The row's key is blanked while its question stands, and comes back once the answer is in, as
  // the next run shows.
  EXPECT_EQ(asked.e.at(38, 1), "    居酒屋");
  TermsRun kept(termsPage().key("1").line(""));
  EXPECT_EQ(kept.term(terms::kPub), "居酒屋");
  EXPECT_EQ(kept.e.at(38, 1), "1   居酒屋");
  TermsRun changed(termsPage().key("1").line("酒場"));
  EXPECT_EQ(changed.term(terms::kPub), "酒場");
  EXPECT_EQ(changed.e.at(42, 1), "酒場");
  // The quotes bring the comma through as part of the answer. The editor then refuses the text,
  // asks again and leaves the old term in place.
  TermsRun comma(termsPage().key("1").line("\"a,b\""));
  EXPECT_EQ(comma.e.at(0, 23).rfind("もう一度入力してください", 0), 0u);
  EXPECT_EQ(comma.term(terms::kPub), "居酒屋");
  // Row 8 of page 2 is an ability element, so the answer must land in AbilityNames(7) and not in
  // the term table.
  TermsRun ability(termsPage().key("L").key("8").line("美貌"));
  EXPECT_EQ(sjis::toUtf8(ability.e.tables->AbilityNames(7)), "美貌");
  // Row 1 of page 3 is entry 33, a term that takes 200 characters without being refused.
  TermsRun longText(termsPage().key("M").key("1").line(std::string(200, 'x')));
  EXPECT_EQ(longText.term(33), std::string(200, 'x'));
}

TEST(TermsEditor, AnEmptyElementIsAskedUntilTyped) {
  // The rig is used directly because the term has to be emptied before the run. An empty answer
  // normally keeps the old text; here there is none to keep, so both empty lines are asked again
  // and the third answer is stored.
  EditorRig e(termsPage().key("2").line("").line("").line("店"));
  e.tables->TermTable(terms::kShop).clear();
  e.run(EditorStep::SystemEditor);
  EXPECT_EQ(sjis::toUtf8(e.tables->TermTable(terms::kShop)), "店");
}

TEST(TermsEditor, CentredTermsRefuseWhatCannotBeCentred) {
  struct Case {
    Script script;
    int entry;
    std::size_t longest;
  };
  // The keys must reach the entry named beside them: on page 5, J is row 19 and so entry 72 + 19 =
  // 91, and on page 2, key 9 is row 9 and so entry 21.
  const Case cases[] = {{termsPage().key("P").key("J"), terms::kClickPrompt, 79},
                        {termsPage().key("2"), terms::kShop, 77},
                        {termsPage().key("1"), terms::kPub, 80},
                        {termsPage().key("L").key("9"), 21, 69}};
  for (const Case& c : cases) {
    // Adding a line changes the script, so each run works on its own copy of the case's keys.
    Script refused = c.script;
    refused.line(std::string(c.longest + 1, 'A'));
    TermsRun no(refused);
    EXPECT_EQ(no.e.at(0, 23).rfind("もう一度入力してください", 0), 0u) << c.entry;
    EXPECT_NE(no.term(c.entry), std::string(c.longest + 1, 'A'));
    Script taken = c.script;
    // One character too many is refused and asked again, then exactly the limit is taken. Together
    // the two runs pin the limit from both sides.
    taken.line(std::string(c.longest + 1, 'A')).line(std::string(c.longest, 'A'));
    TermsRun yes(taken);
    EXPECT_EQ(yes.term(c.entry), std::string(c.longest, 'A')) << c.entry;
  }
}

}  // namespace
}  // namespace tarno::editor::treasure

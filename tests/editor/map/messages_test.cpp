// Messages and questions, driven in process from the floor-event mode: what
// the square stores and the floor's texts typed on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "event_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::EventRig;
using test::expectEach;
using test::firstSetting;
using test::Layers;

// The length is counted in CP932 bytes, after the conversion, so a kana or kanji takes two of the
// 28. A short text is filled with blanks and a longer one would be cut.
std::string padded(const std::string& utf8) {
  std::string text = sjis::fromUtf8(utf8);
  text.resize(28, ' ');
  return text;
}

TEST(MessageDialog, MessagesStoreTheirTextOrFileFacingsAndCondition) {
  // The first value is the text or file number times 100 plus a code: 19 for a text, 40 for a text
  // with an item, 31 and 41 for files. File 300 gives 300 * 100 + 31 = 30031; the tenth text
  // counts as 0 and gives 19. The second value is the facing choice less one, so F, choice 15, is
  // stored as 14. The third is the item: two page turns put the first item at 2 * 120 + 1 = 241.
  expectEach({
      {"text 1, all facings, always", Script().key("C").key("1").key("1").line("HELLO").key("1").key("1"),
       firstSetting(119, 0, 0, 0)},
      {"the tenth text is digit 0; facings F", Script().key("c").key("1").key("a").line("X").key("F").key("1"),
       firstSetting(19, 14, 0, 0)},
      {"a click on a message, and on the tenth text",
       Script().key("C").click(392, 134).click(632, 382).line("X").key("2").click(376, 135), firstSetting(19, 1, 0, 0)},
      {"with item 3", Script().key("C").key("1").key("1").line("X").key("1").key("2").click(60, 45),
       firstSetting(140, 0, 3, 0)},
      {"a page turned, still 40", Script().key("C").key("1").key("2").line("X").key("1").click(376, 136)
                                     .click(500, 400).click(500, 400).click(60, 9),
       firstSetting(240, 0, 241, 0)},
      {"file 300", Script().key("C").key("1").key("B").line("300").key("1").key("1"), firstSetting(30031, 0, 0, 0)},
      {"file 1 with an item", Script().key("C").key("1").key("b").line("1").key("3").key("2").click(60, 9),
       firstSetting(141, 2, 1, 0)},
      {"files 0, 301 and none asked again; 12.7 is 12",
       Script().key("C").key("1").click(400, 400).line("0").line("301").line("").line("0.5").line("12.7").key("1").key("1"),
       firstSetting(1231, 0, 0, 0)},
  });
}

TEST(MessageDialog, AMessageWithAnItemSwitchedBackLosesTheItem) {
  for (const char* kind : {"1", "B"}) {
    const bool file = std::string(kind) == "B";
    // A file needs its number typed again, while an empty line keeps the stored text. The last two
    // keys choose all facings and no condition, which takes code 41 back to 31 and 40 back to 19.
    EventRig r(file ? Script().key("C").key("1").key(kind).line("4").key("1").key("1")
                    : Script().key("C").key("1").key(kind).line("").key("1").key("1"));
    r.tables->FloorTextStrings(0) = padded("KEPT");
    r.setLayers({file ? 441 : 140, 101, 2202, 301, 0, 0, 0, 0});
    r.play();
    // Layers 1 to 3 lose their hundreds and keep their last two digits, so 2202 becomes 2 and 301
    // becomes 1.
    EXPECT_EQ(r.layers(), (Layers{file ? 431 : 119, 1, 2, 1, 0, 0, 0, 0})) << kind;
  }
}

TEST(MessageDialog, AQuestionPacksItsTextsAndSquares) {
  EventRig r(Script().key("C").key("2").key("3").line("Q").key("A").line("ANSWER").key("7").key("J").key("5").key("2"));
  r.play();
  // Keys "7" and "J" (19) give the square for a right answer, "5" and "2" the one for a wrong
  // answer. The first value is 19 * 1000 + 3 * 100 + 25 = 19325; the second is 7 * 10 + 0 = 70,
  // with the tenth text as 0. The wrong answer's keys are stored in reverse order, 2 and then 5.
  EXPECT_EQ(r.layers(), firstSetting(19325, 70, 2, 5));
  EXPECT_EQ(r.tables->FloorTextStrings(2), padded("Q"));
  EXPECT_EQ(r.tables->FloorTextStrings(9), padded("ANSWER"));

  // "B" and a click where a message shows its file are no answer text.
  EventRig noFile(Script().key("C").click(392, 135).key("B").click(400, 400).key("1").line("").key("b").click(400, 400)
                      .key("1").line("").key("0").key("0").key("0").key("0"));
  // Question and answer both use text 1 here, so both empty lines have to leave it as it was.
  noFile.tables->FloorTextStrings(0) = padded("SAME");
  noFile.play();
  EXPECT_EQ(noFile.layers(), firstSetting(125, 1, 0, 0));
  EXPECT_EQ(noFile.tables->FloorTextStrings(0), padded("SAME"));
}

TEST(MessageDialog, TheTextRules) {
  struct Case {
    const char* what;
    std::string before;
    std::string typed;  ///< UTF-8
    std::string after;  ///< CP932
  };
  // One single-byte letter in front makes 1 + 14 * 2 = 29 bytes, so the cut at 28 falls inside the
  // last character.
  std::string fourteen = "A";
  for (int i = 0; i < 14; ++i) fourteen += "あ";
  const std::string cut = sjis::fromUtf8(fourteen).substr(0, 28);
  const std::vector<Case> cases{
      {"empty, Return", "", "", std::string(28, ' ')},
      {"stored empty, Return", std::string(28, '\0'), "", std::string(28, ' ')},
      {"28 blanks, Return", std::string(28, ' '), "", std::string(28, ' ')},
      {"a text, Return", padded("OLD"), "", padded("OLD")},
      {"a text, a new line", padded("OLD"), "NEW", padded("NEW")},
      {"30 bytes", "", std::string(30, 'Z'), std::string(28, 'Z')},
      {"the double-byte cut", "", fourteen, cut},
  };
  for (const Case& c : cases) {
    EventRig r(Script().key("C").key("1").key("5").line(c.typed).key("1").key("1"));
    r.tables->FloorTextStrings(4) = c.before;
    r.play();
    EXPECT_EQ(r.tables->FloorTextStrings(4), c.after) << c.what;
    EXPECT_EQ(r.layers(), firstSetting(519, 0, 0, 0)) << c.what;
  }
  // 0x82 is the first byte of "あ" in CP932. This checks the expected value itself: the cut is by
  // bytes and leaves half a character at the end.
  EXPECT_EQ(static_cast<unsigned char>(cut[27]), 0x82);
}

TEST(MessageDialog, TheHintShowsForATextThatIsNotEmpty) {
  struct Case {
    std::string before;
    bool hint;
  };
  // Zero bytes count as no text, but 28 blanks count as one and bring up the hint.
  const std::vector<Case> cases{{"", false}, {std::string(28, '\0'), false}, {std::string(28, ' '), true},
                                {padded("ようこそ"), true}};
  for (const Case& c : cases) {
    EventRig r(Script().key("C").key("1").key("1"));
    r.tables->FloorTextStrings(0) = c.before;
    r.play();
    EXPECT_EQ(r.at(49, 20), c.hint ? "変更しない時は Hit Return Key" : "") << c.before.size();
    EXPECT_TRUE(r.shows(49, 17, "メッセージの内容は何ですか ?"));
    EXPECT_TRUE(r.shows(51, 19, "２８字（全角１４字）以内"));
  }
  EventRig list(Script().key("C").key("1"));
  list.tables->FloorTextStrings(0) = "AB" + std::string(26, '\0');
  list.play();
  EXPECT_TRUE(list.shows(47, 2, "1  AB"));
  EXPECT_TRUE(list.shows(47, 22, "B  外部ファイル使用"));

  // Each script stops where the question is waiting for its answer, so that question is still on
  // the screen to be read.
  test::expectShown({
      {Script().key("C"), 47, 3, "どちらにしますか ?"},
      {Script().key("C").key("1"), 47, 0, "どのメッセージを表示しますか ?"},
      {Script().key("C").key("1").key("B"), 47, 13, "何番のファイルを表示しますか ?"},
      {Script().key("C").key("1").key("B"), 53, 16, "Input 1 - 300"},
      {Script().key("C").key("2").key("1").line("Q"), 47, 0, "質問の答は何番の文章にしますか ?"},
      {Script().key("C").key("2").key("1").line("Q").key("2"), 51, 17, "文章の内容は何ですか ?"},
      {Script().key("C").key("2").key("1").line("Q").key("2").line("A"), 47, 1, "答が正解のときのワープ先"},
      {Script().key("C").key("2").key("1").line("Q").key("2").line("A").key("1").key("1"), 47, 1,
       "答が違ったときのワープ先"},
  });
}

}  // namespace
}  // namespace tarno::editor::map

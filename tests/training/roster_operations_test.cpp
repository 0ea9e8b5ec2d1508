// The roster's operations in-process: the adventurer menu's colours and
// click band, the question screens' click edges, renaming's cut, the
// registration order over a full roster, and the shared parameter block
// left alone by every operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "guild_rig.hpp"

namespace tarno::training::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;

// The whole line has to match, position and colour included, so a caption in the wrong colour
// counts as missing.
bool hasGraphic(GuildRig& r, const std::string& line) {
  const std::vector<std::string> texts = r.graphicTexts();
  return std::find(texts.begin(), texts.end(), line) != texts.end();
}

TEST(RosterOperations, TheDeleteCaptionShowsWhetherADeletionWouldBeTaken) {
  struct Case {
    int condition, placeAndLevel;
    const char* caption;
    const char* change;
  };
  // Two separate rules meet here. Deleting needs a lost adventurer, 30000, who is also in the
  // town; changing class asks for the town alone. So 25000 in the town dims the first caption and
  // not the second, and 1001 dims both. Colour 13 is taken, 5 is refused.
  const std::vector<Case> cases{
      {30000, 1, "257 406 1x1 13 3     削除", "385 406 1x1 13 4 クラスの変更"},
      {30000, 1001, "257 406 1x1 5 3     削除", "385 406 1x1 5 4 クラスの変更"},
      {25000, 1, "257 406 1x1 5 3     削除", "385 406 1x1 13 4 クラスの変更"},
      {20000, 2001, "257 406 1x1 5 3     削除", "385 406 1x1 5 4 クラスの変更"},
      {1, 1, "257 406 1x1 5 3     削除", "385 406 1x1 13 4 クラスの変更"},
  };
  for (const Case& c : cases) {
    GuildRig r(Script::parse("key 2\nkey 1\n"));
    r.fillRoster(1);
    r.t.CharacterTable(0, adv::field::kCondition) = c.condition;
    r.t.CharacterTable(0, adv::field::kPlaceAndLevel) = c.placeAndLevel;
    r.train();
    EXPECT_TRUE(hasGraphic(r, c.caption)) << c.condition << " " << c.placeAndLevel;
    EXPECT_TRUE(hasGraphic(r, c.change)) << c.condition << " " << c.placeAndLevel;
  }
}

TEST(RosterOperations, TheSharedCaptionStandsOverBothOfItsButtons) {
  GuildRig r(Script::parse("key 2\nkey 1\n"));
  r.fillRoster(1);
  r.train();
  // Inside each button's fill, the picture holds the fill and the caption's ink.
  for (const int left : {11, 139}) {
    std::set<platform::Rgb> colours;
    const platform::Image& picture = r.screen().composed();
    for (int y = 402; y <= 428; ++y) {
      // The scan stays inside the fill, so that a frame cannot add a colour of its own.
      for (int x = left + 2; x <= left + 104; ++x) colours.insert(picture.at(x, y));
    }
    EXPECT_EQ(colours.size(), 2u) << "the button from x " << left;
  }
}

TEST(RosterOperations, TheMenusClickBandIsWiderThanItsButtons) {
  struct Case {
    int x, y;
    bool renames;
  };
  // The band runs from x 11 to 117 and from y 399 to 431, with both corners tested and one pixel
  // beyond on three sides. The fill scanned in the test above covers y 402 to 428, so clicks just
  // over and under it still rename.
  const std::vector<Case> cases{{11, 399, true}, {117, 431, true}, {11, 398, false}, {118, 410, false},
                                {10, 410, false}};
  for (const Case& c : cases) {
    GuildRig r(Script::parse("key 2\nkey 1\nclick " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"));
    r.fillRoster(1);
    r.train();
    EXPECT_EQ(r.rowHas(22, "新しい名前は何にしますか"), c.renames) << c.x << "," << c.y;
  }
}

TEST(RosterOperations, TheQuestionsAnswerWithinTheirButtonsOnly) {
  struct Case {
    int x, y;
    const char* answer;  // "yes", "no" or "" while the question stays
  };
  // YES answers from 220 to 288 and y 270 to 298, NO from 298 to 386 and y 260 to 308. NO is the
  // taller one, so y 265 and 305 would do for NO but miss YES at x 250.
  const std::vector<Case> cases{{220, 270, "yes"}, {288, 298, "yes"}, {298, 260, "no"}, {386, 308, "no"},
                                {293, 280, ""},    {250, 265, ""},    {250, 305, ""},   {387, 280, ""}};
  for (const Case& c : cases) {
    GuildRig r(Script::parse("key 4\nclick " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"));
    r.fillRoster(2);
    r.train();
    // While the question is still on the screen nothing was answered. After that, a free row 0 is
    // what separates yes from no, as both lead away from it.
    const std::string answer = r.rowHas(11, "全員削除") ? "" : adv::isFree(r.t, 0) ? "yes" : "no";
    EXPECT_EQ(answer, c.answer) << c.x << "," << c.y;
  }
  struct One {
    int x, y;
    bool deleted;
    bool asked;
  };
  // The same two buttons stand lower on the sheet: YES from y 401 to 427, NO from 397 to 431. The
  // heights 398 and 429 again lie within NO's range and outside YES's.
  const std::vector<One> ones{{220, 401, true, false}, {288, 427, true, false}, {298, 397, false, false},
                              {386, 431, false, false}, {293, 410, false, true}, {250, 398, false, true},
                              {250, 429, false, true}};
  for (const One& c : ones) {
    GuildRig r(Script::parse("key 2\nkey 1\nkey 3\nclick " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"));
    r.fillRoster(2);
    // The adventurer has to be lost, or key 3 would bring the refusal and the click would have no
    // question to answer.
    r.t.CharacterTable(0, adv::field::kCondition) = adv::condition::kLost;
    r.train();
    // A deletion moves the next adventurer up, so finding A1 on row 0 proves it.
    EXPECT_EQ(adv::name(r.t, 0) == "A1", c.deleted) << c.x << "," << c.y;
    EXPECT_EQ(r.rowHas(21, "本当に削除してもいいですか"), c.asked) << c.x << "," << c.y;
  }
}

TEST(RosterOperations, RenamingCutsWithoutSplittingACharacter) {
  struct Case {
    const char* typed;
    std::string stored;
  };
  // Six double-width characters make exactly 12 bytes and are kept whole. Eleven letters and one
  // such character make 13, so the cut falls after the letters. Names are stored in CP932, hence
  // the conversion of the expected one.
  const std::vector<Case> cases{{"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
                                {"アイウエオカ", sjis::fromUtf8("アイウエオカ")},
                                {"ABCDEFGHIJKアイ", "ABCDEFGHIJK"}};
  for (const Case& c : cases) {
    GuildRig r(Script::parse(std::string("key 2\nkey 1\nkey 1\nline ") + c.typed + "\n"));
    r.fillRoster(1);
    r.train();
    EXPECT_EQ(adv::name(r.t, 0), c.stored) << c.typed;
  }
}

TEST(RosterOperations, TheRegistrationOrderOfAFullRosterByLetterKeys) {
  struct Case {
    const char* key;
    int partner;  // -1: nothing swapped
  };
  // Letters go on where the digits end: a is row 9 and K, in either case, row 19. Key 1 is the
  // adventurer himself and l would be row 20, past the end, so neither swaps.
  const std::vector<Case> cases{{"a", 9}, {"K", 19}, {"5", 4}, {"1", -1}, {"l", -1}};
  for (const Case& c : cases) {
    GuildRig r(Script::parse(std::string("key 2\nkey 1\nkey 2\nkey ") + c.key + "\n"));
    r.fillRoster(20);
    r.train();
    if (c.partner < 0) {
      EXPECT_EQ(adv::name(r.t, 0), "A0") << c.key;
      // When nothing is swapped the question about the partner must still be standing, which tells
      // a refused key from one that left the screen.
      EXPECT_TRUE(r.rowHas(1, "誰と変更しますか")) << c.key;
    } else {
      EXPECT_EQ(adv::name(r.t, 0), "A" + std::to_string(c.partner)) << c.key;
      EXPECT_EQ(adv::name(r.t, c.partner), "A0") << c.key;
    }
  }
}

TEST(RosterOperations, NoOperationWritesTheSharedParameterBlock) {
  struct Case {
    const char* keys;
    const char* end;  // where the operation leaves: "list", "sheet" or "menu"
  };
  const std::vector<Case> cases{
      {"key 2\nkey 1\nkey 2\nkey 8\n", "list"},   // a reorder of the eight members
      {"key 2\nkey 1\nkey 4\nkey 2\n", "sheet"},  // a class change
      {"key 2\nkey 3\nkey 3\nkey y\n", "list"},   // a deletion
      {"key 5\nkey y\n", "menu"},                  // starting anew
  };
  for (const Case& c : cases) {
    GuildRig r(Script::parse(c.keys));
    r.fillRoster(8);
    r.t.PartyState(0) = 8;
    // The party holds the roster in reverse, 8 down to 1, so its order differs from that of the
    // rows when an operation has to adjust it.
    for (int i = 1; i <= 8; ++i) r.t.PartyState(i) = 9 - i;
    // Row 2 is lost so that the third script, which picks adventurer 3, gets as far as the
    // deletion.
    r.t.CharacterTable(2, adv::field::kCondition) = adv::condition::kLost;
    data::settings::setSexesUsed(r.t, true);
    data::settings::setSpellsAfterClassChange(r.t, data::settings::kSpellsFewerUses);
    // The value 7 is a marker: an operation that borrowed one of these elements for its own
    // parameters would leave something else there.
    for (int e = 2; e <= 10; ++e) r.t.ParameterBlock(e) = 7;
    r.train();
    for (int e = 2; e <= 10; ++e) EXPECT_EQ(r.t.ParameterBlock(e), 7) << c.keys << " element " << e;
    // The sheet is drawn once on the way in and a second time after a class change. A reorder and
    // a deletion draw it once and end at the list. Checking the end proves that the operation was
    // carried out, without which an untouched block would mean nothing.
    const std::string end = r.sheets.size() == 2 ? "sheet" : r.rowHas(0, "キャラクター名") ? "list" : "menu";
    EXPECT_EQ(end, c.end) << c.keys;
  }
}

}  // namespace
}  // namespace tarno::training::test

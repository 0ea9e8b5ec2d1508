// The chest's member picker driven as a player would: clicks on the boxes,
// the gaps and the back button, and the keys.

#include "party/member_picker.hpp"

#include <gtest/gtest.h>

#include <span>

#include "battle_rig.hpp"
#include "platform/program_end.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;

/// The chest's look of the member picker, drawn and waited for.
int pickMember(Context& ctx, std::span<const int> boxColours = {}) {
  // Drawing and waiting get the same picker, so the boxes shown and the boxes that react agree.
  // The span owns nothing: the caller's colours must live until the wait returns.
  const party::Picker picker{.look = party::PickerLook::Chest, .boxColours = boxColours};
  party::drawPicker(ctx, picker);
  return party::waitForPick(ctx, picker);
}

/// The slot picked after `script`, with `party` members; -1 when the script
/// ran out while the picker still waited.
int picked(Script script, int party = 3, std::vector<int> colours = {}) {
  // A fresh rig for each call keeps leftover clicks of one case out of the next. It is built
  // outside the try, so a program end during the set-up is not mistaken for a waiting picker.
  BattleRig r(std::move(script), party);
  try {
    return pickMember(r.ctx, colours);
  } catch (const platform::ProgramEnd&) {
    // -1 stays apart from 0, which is the answer of the back button.
    return -1;
  }
}

TEST(MemberPicker, ClicksAndKeys) {
  struct Case {
    const char* what;
    Script script;
    int party;
    int slot;
  };
  // Input that should be ignored is followed by input that answers, so the slot returned shows
  // that the first one was passed over and the picker kept waiting. Enter has no follow-up, so its
  // script runs out and gives -1. Slot 5 tops the second column, level with slot 1.
  const std::vector<Case> cases{
      {"slot 1's corner", Script{}.click(214, 144), 3, 1},
      {"slot 3's box", Script{}.click(300, 220), 3, 3},
      {"slot 6 in a full party", Script{}.click(400, 180), 8, 6},
      {"the back button's corner", Script{}.click(524, 76), 3, 0},
      {"the back button's far corner", Script{}.click(609, 120), 3, 0},
      {"the line between slots 1 and 2, then slot 2", Script{}.click(300, 173).click(300, 180), 3, 2},
      {"right of the party area, then back", Script{}.click(500, 150).key("o"), 3, 0},
      {"between the columns, then slot 5", Script{}.click(345, 150).click(360, 150), 8, 5},
      {"slot 6's place in a party of five, then 5", Script{}.click(400, 180).key("5"), 5, 5},
      {"a digit", Script{}.key("2"), 3, 2},
      {"9 in a full party, then 8", Script{}.key("9").key("8"), 8, 8},
      {"3 in a party of two, then O", Script{}.key("3").key("O"), 2, 0},
      {"0", Script{}.key("0"), 3, 0},
      {"Enter means nothing", Script{}.keyCode(13), 3, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(picked(c.script, c.party), c.slot) << c.what;
}

TEST(MemberPicker, DrawsTheBackButtonAndTheParty) {
  BattleRig r(Script{}.key("0"));
  EXPECT_EQ(pickMember(r.ctx), 0);
  // The text is read to the right edge of the screen, so equality also shows that nothing else
  // stands beside the button.
  EXPECT_EQ(r.at(64, 5), "0    戻る");
  EXPECT_EQ(r.screen().cell(64, 5).colour, 6);
  const auto texts = r.graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "192 150 1x1 13  1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "192 210 1x1 13  3"), texts.end());
}

TEST(MemberPicker, AMarkedBoxIsDrawnInItsColourAndStillPicks) {
  BattleRig r(Script{}.click(220, 180));
  // Slot 2 alone is marked. Its number is drawn in 5, while slot 1, given 15, keeps the 13 of an
  // unmarked box.
  const std::vector<int> colours{15, 5, 15};
  EXPECT_EQ(pickMember(r.ctx, colours), 2);
  const auto texts = r.graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "192 180 1x1 5  2"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "192 150 1x1 13  1"), texts.end());
}

}  // namespace
}  // namespace tarno::battle::test

// The member picker driven as a player would: the facilities' chooser,
// the look of the dungeon's squares and the gifts' receiver look (the
// chest's is tested with the chest).

#include "party/member_picker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "shell/party_rig.hpp"

namespace tarno::party {
namespace {

using platform::Script;
using test::PartyRig;

TEST(MemberChooser, TakesClicksAtItsExactBoundsAndSharesTheGold) {
  struct Case {
    Script script;
    std::optional<int> chosen;
  };
  std::vector<Case> cases;
  cases.push_back({Script().click(100, 139), 1});
  cases.push_back({Script().click(100, 138).click(100, 170).key("4").key("3"), 3});
  cases.push_back({Script().click(218, 166), 1});
  cases.push_back({Script().click(414, 79), std::nullopt});
  cases.push_back({Script().key("0"), std::nullopt});
  for (Case& c : cases) {
    PartyRig r(std::move(c.script), 3, 3);
    EXPECT_EQ(chooseMember(r.ctx), c.chosen);
  }

  PartyRig gold(Script().key("9").click(510, 100).key("2"), 3, 3);
  for (int row = 0; row < 3; ++row) gold.tables->CharacterCounters(row, 1) = row == 0 ? 10 : 0;
  EXPECT_EQ(chooseMember(gold.ctx), 2);
  EXPECT_EQ(gold.tables->CharacterCounters(0, 1).value(), 4);
  EXPECT_EQ(gold.tables->CharacterCounters(1, 1).value(), 3);
  EXPECT_EQ(gold.tables->CharacterCounters(2, 1).value(), 3);
}

/// The slot picked on a square's picker after `script`, with three members;
/// -1 when the script ran out while the picker still waited.
int pickedOnSquare(Script script, int backTop = 190) {
  PartyRig r(std::move(script), 3, 3);
  const Picker picker{.look = PickerLook::Square, .question = "Q", .backTop = backTop};
  drawPicker(r.ctx, picker);
  try {
    return waitForPick(r.ctx, picker);
  } catch (const platform::ProgramEnd&) {
    return -1;
  }
}

TEST(SquarePicker, ClicksAndKeys) {
  struct Case {
    const char* what;
    Script script;
    int backTop;
    int picked;
  };
  std::vector<Case> cases;
  cases.push_back({"slot 1's top left corner", Script().click(201, 218), 190, 1});
  cases.push_back({"slot 3's bottom right corner", Script().click(289, 241), 190, 3});
  cases.push_back({"the gap between 1 and 2, then 2", Script().click(230, 230).click(231, 230), 190, 2});
  cases.push_back({"where a fourth member would stand, then 0", Script().click(300, 230).key("0"), 190, 0});
  cases.push_back({"the back button's drawn top, then its counted top", Script().click(400, 186).click(400, 190), 190, 0});
  cases.push_back({"the altar's back button at its drawn top", Script().click(400, 186), 186, 0});
  cases.push_back({"4 with three members, then 3", Script().key("4").key("3"), 190, 3});
  cases.push_back({"9 is no gold sharing here", Script().key("9"), 190, -1});
  for (Case& c : cases) EXPECT_EQ(pickedOnSquare(std::move(c.script), c.backTop), c.picked) << c.what;
}

TEST(SquarePicker, DrawsTheButtonsTheBackButtonAndTheQuestion) {
  PartyRig r(Script{}, 2, 2);
  drawPicker(r.ctx, {.look = PickerLook::Square, .question = "Q", .questionX = 206});
  EXPECT_EQ(r.graphicTexts(), (std::vector<std::string>{"208 221 2x1 13 1", "238 221 2x1 13 2", "374 190 1x1 13 0  戻る",
                                                        "206 190 1x1 15 Q"}));
}

/// The place picked on the gifts' look after `script`, with five members of
/// whom place 2 (the giver) and place 5 (full) are closed; -1 when the
/// script ran out while the picker still waited.
int pickedReceiver(Script script) {
  PartyRig r(std::move(script), 5, 5);
  const std::vector<PickerPlace> places{{true, "1"}, {false, ""}, {true, "0"}, {true, "0"}, {false, "8"}};
  const Picker picker{.look = PickerLook::Receiver, .back = {356, 226, 441, 260, "0"}, .places = places};
  drawPicker(r.ctx, picker);
  try {
    return waitForPick(r.ctx, picker);
  } catch (const platform::ProgramEnd&) {
    return -1;
  }
}

TEST(ReceiverPicker, OnlyAnOpenPlaceIsPicked) {
  struct Case {
    Script script;
    int picked;
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("1"), 1});
  cases.push_back({Script().key("2"), -1});
  cases.push_back({Script().key("5"), -1});
  cases.push_back({Script().key("6"), -1});
  cases.push_back({Script().click(128, 280), 1});
  cases.push_back({Script().click(240, 352), 3});
  cases.push_back({Script().click(200, 316), -1});  // the closed place 2
  cases.push_back({Script().click(368, 280), -1});  // the closed place 5
  cases.push_back({Script().click(241, 280), -1});
  cases.push_back({Script().click(356, 226), kPickedBack});
  cases.push_back({Script().key("0"), kPickedBack});
  for (Case& c : cases) EXPECT_EQ(pickedReceiver(std::move(c.script)), c.picked);
}

}  // namespace
}  // namespace tarno::party

/*
 * Tests a gate that holds at most one press while it is on; delivering passes that press to the
 * handler and switches the gate off, so it must be enabled again for the next one.
 */
#include "platform/click_gate.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tarno::platform {
namespace {

struct Rig {
  ClickGate gate;
  std::vector<Point> got;
  Rig() {
    // The handler keeps a pointer to this rig, so a rig must not be copied or moved.
    gate.setHandler([this](int x, int y) { got.push_back({x, y}); });
  }
};

TEST(ClickGate, DeliversOnePressPerSwitchOn) {
  Rig rig;
  rig.gate.enable(true);
  rig.gate.press(10, 20);
  rig.gate.press(30, 40);  // while one waits, further presses are not added
  EXPECT_TRUE(rig.gate.deliver());
  EXPECT_FALSE(rig.gate.enabled());
  rig.gate.press(50, 60);  // now off: lost
  EXPECT_FALSE(rig.gate.deliver());
  EXPECT_EQ(rig.got, (std::vector<Point>{{10, 20}}));
}

TEST(ClickGate, SwitchingOffDropsAWaitingPress) {
  Rig rig;
  rig.gate.enable(true);
  rig.gate.press(1, 2);
  rig.gate.enable(false);
  // Switching on again must not bring the dropped press back.
  rig.gate.enable(true);
  EXPECT_FALSE(rig.gate.deliver());
  EXPECT_TRUE(rig.got.empty());
}

}  // namespace
}  // namespace tarno::platform

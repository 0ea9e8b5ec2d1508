// The town's places as a player meets them: a scenario written by the
// fixture tool, played from the town by the headless tool, and judged by the
// final screen, the media commands and the screens kept at pauses.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/played_scenario.hpp"

namespace tarno::test {

class TownEndToEnd : public testing::Test {
 protected:
  explicit TownEndToEnd(std::string fixtureOptions) : scenario{std::move(fixtureOptions)} {}

  /// Writes the scenario with `options` beside the town's music file.
  void writeWithTownMusic(const std::string& options) {
    ASSERT_EQ(scenario.write(options), "");
    std::ofstream(scenario.dir() / "1-CITY.MID") << "";
  }
  /// `keys` from the town, its media commands logged; `extra`: more options.
  Report playFromTown(const std::string& keys, const std::string& extra = "") {
    return scenario.play(keys, scenario.mediaLogOption() + " " + extra);
  }
  bool logged(const std::string& command) const {
    const std::vector<std::string> m = scenario.media();
    return std::find(m.begin(), m.end(), command) != m.end();
  }
  /// The place was left: the town's music plays again and its question stands.
  void expectBackInTown(const Report& r) const {
    EXPECT_EQ(scenario.media().back().substr(0, 4), "PLAY") << "the town's music again";
    EXPECT_TRUE(logged("CLOSE MIDI1"));
    EXPECT_TRUE(textAt(r, 31, 2, "どこへ行きますか ?"));
  }

  PlayedScenario scenario;
};

}  // namespace tarno::test

/// The cases of an end-to-end suite as a table: each case writes the
/// suite's scenario afresh with its own options, plays the suite's way in
/// and then its keys, and is judged by the final screen.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/played_scenario.hpp"
#include "support/tool_report.hpp"

namespace tarno::test {

/// One case; a suite that needs more adds its own fields after these.
struct ScreenCase {
  const char* what;     ///< the case's phrase, named in its failures
  std::string options;  ///< the fixture tool's, after the suite's own
  std::string keys;     ///< script lines after the suite's way in
  std::vector<PlacedText> lines;                     ///< texts standing at their places
  std::vector<std::string> graphicTexts = {};        ///< graphic-text lines drawn
  std::vector<PlacedText> absent = {};               ///< texts not at their places
  std::vector<std::string> absentGraphicTexts = {};  ///< graphic-text lines not drawn
};

/// A case as a failure names it: by its phrase.
void PrintTo(const ScreenCase& c, std::ostream* out);

/// What `c` expects of the screen `r`; a failure names the case and shows the screen.
void expectScreen(const Report& r, const ScreenCase& c);

/// `count` message waits passed with a key each.
std::string pastWaits(int count);

/// The fixture of such a suite, over cases of type `Case` (a ScreenCase or
/// one that adds to it).
template <typename Case = ScreenCase>
class ScreenEndToEnd : public testing::TestWithParam<Case> {
 protected:
  /// `fixtureOptions`: what every scenario of the suite is written with;
  /// `wayIn`: the keys from the town that every case starts with.
  ScreenEndToEnd(std::string fixtureOptions, std::string wayIn)
      : scenario(std::move(fixtureOptions)), wayIn_(std::move(wayIn)) {}

  /// Writes the case's scenario; when the fixture tool fails, the test fails without playing.
  void SetUp() override { ASSERT_EQ(scenario.write(this->GetParam().options), ""); }

  /// The way in, then `keys`.
  Report play(const std::string& keys) const { return scenario.play(wayIn_ + keys); }
  /// The way in, then the case's keys.
  Report played() const { return play(this->GetParam().keys); }
  /// What the case expects of `r`.
  void expectScreen(const Report& r) const { test::expectScreen(r, this->GetParam()); }

  PlayedScenario scenario;

 private:
  std::string wayIn_;
};

}  // namespace tarno::test

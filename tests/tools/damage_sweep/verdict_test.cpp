// How the sweep judges a route's run on a damaged scenario: an editor's
// route, step by step, on each step's screen or led astray within the
// editor, never out of it; a run's end anywhere but on the error screen of
// an error a damaged value does not give (for an editor's route, none).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/case_names.hpp"
#include "route_run.hpp"

namespace tarno::test::sweep {
namespace {

/// A screen as the headless tool reports it: 24 text rows, those of `rows`
/// holding their text, then the report's other parts.
std::string screenWith(const std::map<int, std::string>& rows) {
  std::string screen;
  for (int row = 0; row < 24; ++row) {
    const auto text = rows.find(row);
    screen += (text == rows.end() ? "" : text->second) + "\n";
  }
  return screen + "--- graphic text\n";
}

/// The program's error screen for error `number`.
std::string errorScreen(int number) {
  return screenWith({{10, "                          回復不可能なエラーが発生しました"},
                     {12, "                            ウィンドウを閉じてください"},
                     {15, "                              " + std::to_string(number) + "  1831"}});
}

const std::string kEditorMenu = screenWith({{8, "                           どれを変更しますか ?"},
                                            {20, "      6   暗証番号の変更"}});
const std::string kTopMenu = screenWith({}) + "190 175 1x1 15 シナリオをプレイする\n300 295 1x1 15 既成シナリオを修正する\n";
const std::string kOtherEditorScreen = screenWith({{12, "  アイテムはいくつまで持てますか ?"}});

const Step kLastStep{"key 0\nwait 300\n", "暗証番号の変更"};

struct StepCase {
  const char* what;
  std::string screen;
  StepEnd end;
  std::string wrong;  ///< what the step's verdict says; empty for a pass
};

class EditorStep : public testing::TestWithParam<StepCase> {};

TEST_P(EditorStep, AtItsEnd) {
  const StepCase& c = GetParam();
  EXPECT_EQ(stepEnd(c.screen, kLastStep), c.end);
  EXPECT_EQ(stepVerdict(c.end, 3, kLastStep), c.wrong);
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, EditorStep,
    testing::Values(StepCase{"on its screen", kEditorMenu, StepEnd::OnItsScreen, ""},
                    StepCase{"led astray by the damage", kOtherEditorScreen, StepEnd::Astray, ""},
                    StepCase{"thrown back to the top menu", kTopMenu, StepEnd::OutOfTheEditor,
                             "left the editor in step 3, which shows \"暗証番号の変更\""},
                    StepCase{"on the error screen", errorScreen(9), StepEnd::OutOfTheEditor,
                             "left the editor in step 3, which shows \"暗証番号の変更\""}),
    [](const testing::TestParamInfo<StepCase>& info) { return caseName(info.param.what); });

struct Case {
  const char* what;
  bool play;
  RunEnd end;
  std::string wrong;  ///< what the verdict says; empty for a pass
};

class Verdict : public testing::TestWithParam<Case> {};

TEST_P(Verdict, OnTheRunsEnd) {
  const Case& c = GetParam();
  EXPECT_EQ(verdict(c.end, c.play), c.wrong);
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, Verdict,
    testing::Values(
        Case{"an editor's route on a screen of its own", false, {"script", kEditorMenu}, ""},
        Case{"an editor's route on the error screen", false, {"script", errorScreen(9)},
             "ended on the error screen with error 9"},
        Case{"an editor's route that ended the program", false, {"exit", kTopMenu}, "ended with exit"},
        Case{"a play route on a screen of its own", true, {"script", kTopMenu}, ""},
        Case{"a play route outside a table", true, {"script", errorScreen(9)}, ""},
        Case{"a play route with an illegal function call", true, {"script", errorScreen(5)}, ""},
        Case{"a play route dividing by zero", true, {"script", errorScreen(11)}, ""},
        Case{"a play route overflowing", true, {"script", errorScreen(6)}, "ended on the error screen with error 6"},
        Case{"a play route whose program threw", true, {"threw subscript", kTopMenu}, "ended with threw subscript"},
        Case{"a play route that stalled", true, {"stalled", kTopMenu}, "ended with stalled"}),
    [](const testing::TestParamInfo<Case>& info) { return caseName(info.param.what); });

}  // namespace
}  // namespace tarno::test::sweep

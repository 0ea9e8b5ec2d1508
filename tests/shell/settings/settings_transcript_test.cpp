// The settings menu and two of its screens, kept byte for byte: the screen
// report and the picture compared with the stored ones in
// tests/data/golden/screens/ (TARNO_UPDATE_GOLDEN=1 rewrites them).

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/screen_report.hpp"
#include "shell/settings/settings_rig.hpp"
#include "support/golden.hpp"

namespace tarno::test {
namespace {

struct SettingsScreen {
  const char* name;
  const char* keys;  ///< typed at the menu before the script runs out
};

const SettingsScreen kScreens[] = {
    {"settings_menu", ""},
    {"settings_message_time", "1"},
    {"settings_display_mode", "2"},
};

class SettingsTranscript : public testing::TestWithParam<SettingsScreen> {};

TEST_P(SettingsTranscript, PrintsTheStoredScreen) {
  platform::Script script;
  for (const char* k = GetParam().keys; *k != '\0'; ++k) script.key(std::string(1, *k));
  SettingsRig r(std::move(script));
  EXPECT_FALSE(r.settings());
  expectTextMatchesGolden(platform::screenReport(r.screen()), std::string("screens/") + GetParam().name);
  expectMatchesGolden(r.screen().composed(), std::string("screens/") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsTranscript, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<SettingsScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno::test

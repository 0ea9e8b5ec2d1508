// The monster pictures of a battle: how many groups are shown with their
// picture (pb::kGroupsWithPictures), then whether a group's picture is one
// picture or split into one tile per monster (the units digit of the
// party's settings digits: 1 one picture, 0 split).

#include <array>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/settings/screens.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr std::array<ui::ClickArea, 5> kCountAreas{{
    {166, 398, 204, 431, "1"},
    {236, 398, 274, 431, "2"},
    {306, 398, 344, 431, "3"},
    {376, 398, 414, 431, "4"},
    {446, 398, 534, 431, "0"},
}};

/// The row above the first button, the gap and the second button's top
/// edge count for the first choice; everything below for the second.
constexpr std::array<ui::ClickArea, 2> kSplitAreas{{
    {196, 360, 492, 385, "1"},
    {196, 386, 492, 431, "2"},
}};

const std::string& monsterWord(const data::Tables& t) { return t.TermTable(data::terms::kMonster); }

void drawCountQuestion(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(7);
  ui::printAt(screen, 19, 20, "何番目までの"_sj + monsterWord(t) + "のグラフィックを表示しますか ?"_sj);
  screen.setColour(6);
  const double count = t.ParameterBlock(pb::kGroupsWithPictures);
  ui::printAt(screen, 29, 21,
          "( 現在は"_sj + (count > 0 ? data::singleLine(static_cast<float>(count)) + ")" : "表示しない )"_sj));
  for (int n = 1; n <= 4; ++n) {
    ui::drawButton(screen, 70 * n + 96, 398, 70 * n + 134, 431);
    const std::string digit = std::to_string(n);
    screen.graphicText(70 * n + 84, 406, digit, 13);
    screen.graphicText(70 * n + 108, 406, digit, 13, 2, 1);
  }
  ui::drawButton(screen, 446, 398, 534, 431);
  screen.graphicText(434, 406, "0 表示しない"_sj, 13);
}

int askCount(Context& ctx) {
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, kCountAreas);
    if (key == "0") return 0;
    const int count = ui::keyValue(key);
    if (count >= 1 && count <= 4) return count;
  }
}

void drawSplitQuestion(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(7);
  ui::printAt(screen, 19, 18, monsterWord(t) + "数の分のグラフィックを表示しますか ?"_sj);
  ui::drawButton(screen, 196, 361, 492, 383);
  screen.graphicText(184, 363, "1   常に１つだけのグラフィックを表示"_sj, 13);
  ui::drawButton(screen, 196, 385, 492, 407);
  screen.graphicText(184, 387, "2   "_sj + monsterWord(t) + "の数だけ分割して表示"_sj, 13);
}

/// Sets the split by the answer; "0" switches the pictures off instead and
/// keeps the split as it was.
void askSplit(Context& ctx) {
  data::Tables& t = ctx.tables;
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, kSplitAreas);
    if (key == "0") {
      t.ParameterBlock(pb::kGroupsWithPictures) = 0;
      return;
    }
    const int choice = ui::keyValue(key);
    if (choice != 1 && choice != 2) continue;
    const int onePicture = choice == 1 ? 1 : 0;
    Single& settingsDigits = t.PartyState(data::party::element::kSettingsDigits);
    settingsDigits = num::intFloor(settingsDigits / 10) * 10 + onePicture;
    return;
  }
}

}  // namespace

Next monsterPictures(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  drawCountQuestion(screen, ctx.tables);
  ctx.tables.ParameterBlock(pb::kGroupsWithPictures) = askCount(ctx);
  screen.filledBox(84, 398, 534, 431, 0);
  ui::printAt(screen, 19, 20, std::string(58, ' '));
  drawSplitQuestion(screen, ctx.tables);
  askSplit(ctx);
  screen.filledBox(184, 360, 534, 431, 0);
  return Next::Menu;
}

}  // namespace tarno::ui::settings

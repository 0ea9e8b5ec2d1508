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
#include "ui/menu.hpp"
#include "ui/settings/screens.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

const std::string& monsterWord(const data::Tables& t) { return t.TermTable(data::terms::kMonster); }

/// Picture counts 1 to 4 and "0", none.
std::array<ui::MenuEntry, 5> countEntries() {
  std::array<ui::MenuEntry, 5> entries;
  static constexpr std::array<std::string_view, 5> kKeys{"1", "2", "3", "4", "0"};
  for (int n = 1; n <= 4; ++n) {
    const int left = 70 * n + 96, right = 70 * n + 134;
    entries[n - 1] = {.left = left, .top = 398, .right = right, .bottom = 431, .area = {left, 398, right, 431, kKeys[n - 1]},
                      .label = std::to_string(n), .colour = 13,
                      .graphic = ui::GraphicLabel{.x = 70 * n + 108, .y = 406, .magnification = 2, .keyX = 70 * n + 84,
                                                  .keyY = 406, .downMagnification = 1}};
  }
  entries[4] = {.left = 446, .top = 398, .right = 534, .bottom = 431, .area = {446, 398, 534, 431, kKeys[4]},
                .label = "0 表示しない"_sj, .colour = 13,
                .graphic = ui::GraphicLabel{.x = 434, .y = 406, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false}};
  return entries;
}

/// One picture or one per monster. The row above the first button, the gap
/// and the second button's top edge count for the first choice; everything
/// below for the second.
std::array<ui::MenuEntry, 2> splitEntries(const data::Tables& t) {
  return {middleChoice(361, 383, {196, 360, 492, 385, "1"}, "1   常に１つだけのグラフィックを表示"_sj),
          middleChoice(385, 407, {196, 386, 492, 431, "2"}, "2   "_sj + monsterWord(t) + "の数だけ分割して表示"_sj)};
}

void drawCountQuestion(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(7);
  ui::printAt(screen, 19, 20, "何番目までの"_sj + monsterWord(t) + "のグラフィックを表示しますか ?"_sj);
  screen.setColour(6);
  const double count = t.ParameterBlock(pb::kGroupsWithPictures);
  ui::printAt(screen, 29, 21,
          "( 現在は"_sj + (count > 0 ? data::printedNumber(count) + ")" : "表示しない )"_sj));
  ui::drawMenu(screen, countEntries());
}

int askCount(Context& ctx) {
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, countEntries());
    if (key == "0") return 0;
    const int count = ui::keyValue(key);
    if (count >= 1 && count <= 4) return count;
  }
}

void drawSplitQuestion(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(7);
  ui::printAt(screen, 19, 18, monsterWord(t) + "数の分のグラフィックを表示しますか ?"_sj);
  ui::drawMenu(screen, splitEntries(t));
}

/// Sets the split by the answer; "0" switches the pictures off instead and
/// keeps the split as it was.
void askSplit(Context& ctx) {
  data::Tables& t = ctx.tables;
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, splitEntries(t));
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

// The editors of the monster rules that have a page: who may dispel undead
// monsters, and which monster groups may change their order in battle.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/system/combat_page_kit.hpp"
#include "editor/system/combat_rules.hpp"
#include "platform/platform.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
using namespace combat;
namespace settings = data::settings;

// Words a stored value of 0 to 9 as the least intelligence that allows reordering: 1 to 8 count
// down from 9, so 3 reads 10 − 3 = 7 or more. The ends 0 and 9 have no threshold and are caught
// first.
std::string reorderingWords(int v) {
  if (v == 0) return "変更しない"_sj;
  if (v == 9) return "すべて"_sj;
  return "知性度"_sj + data::printedNumber(10 - v) + "以上"_sj;
}

}  // namespace

// Shows and takes 1 to 3 but stores 0 to 2, hence the + 1 in the current value and the click, and
// the − 1 on storing. A key that is not a digit reads 0, falls outside 1 to 3 and waits again.
void editUndeadDispel(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 18, 4, "アンデッドモンスターの解呪はどうしますか ?"_sj);
  // Tops at 134, 206 and 278 go with the text on rows 8, 12 and 16, so the step and the rows must
  // change together.
  const std::vector<platform::Rect> boxes = boxColumn(172, 480, 134, 72, 37, 3);
  drawBoxes(screen, boxes);
  hint(screen, 20, 8, "1  神聖呪文使用可能クラスのみが可"_sj);
  ui::printAt(screen, 20, 12, "2  神聖呪文使用可能なキャラクターは可"_sj);
  ui::printAt(screen, 20, 16, "3  すべてのクラスが不可"_sj);
  ui::printAt(screen, 36, 20, "現在は"_sj + data::printedNumber(settings::undeadDispellers(t) + 1));
  const int choice = waitForNumberedChoice(ctx, 1, 3, [&](int x, int y) -> std::optional<int> {
    const std::optional<int> i = boxAt(boxes, x, y);
    return i ? std::optional(*i + 1) : std::nullopt;
  });
  settings::setUndeadDispellers(t, choice - 1);
}

void editGroupReordering(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  // Box i spans 30 rows from 49 + 36i; a click in the gap between two boxes chooses nothing.
  const std::vector<platform::Rect> boxes = boxColumn(232, 480, 49, 36, 30, 10);
  drawBoxes(screen, boxes);
  question(screen, 4, 4, "モンスターグループの"_sj);
  ui::printAt(screen, 4, 6, "戦闘時の順序変更は"_sj);
  ui::printAt(screen, 4, 8, "どれくらいの知性度が"_sj);
  ui::printAt(screen, 4, 10, "あれば行いますか？"_sj);
  // A label's index is the value stored for it, so the order must agree with reorderingWords:
  // index 3 is seven or more in both.
  static constexpr std::array<std::string_view, 10> kLabels{
      "変更しない",   "知性度９以上", "知性度８以上", "知性度７以上", "知性度６以上",
      "知性度５以上", "知性度４以上", "知性度３以上", "知性度２以上", "すべてのモンスター"};
  screen.setColour(6);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    ui::printAt(screen, 31, 2 * static_cast<int>(i) + 3, sjis::fromUtf8(kLabels[i]));
  }
  ui::printAt(screen, 32, 23, "現在は"_sj + reorderingWords(settings::groupReordering(t)));
  // Every key chooses: one that is not a digit reads 0, the first box.
  const int index = waitForNumberedChoice(ctx, 0, 9, [&](int x, int y) { return boxAt(boxes, x, y); });
  // The box index or digit is stored as it is, with no shift by one.
  settings::setGroupReordering(t, index);
}

}  // namespace tarno::editor::system

// The editors of how far attacks reach: the front rank and the monster
// groups that short-range weapons reach (numbered boxes at the foot of the
// composition (2) page, over its values), and which thieves may attack from
// the rear ranks.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "editor/system/combat_page_kit.hpp"
#include "editor/system/combat_rules.hpp"
#include "platform/platform.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
using namespace combat;
namespace settings = data::settings;
namespace cells = data::settings::cells;
namespace classes = data::classes;

// --- the boxes at the foot of the page -----------------------------------------

constexpr int kFootTop = 397, kFootBottom = 429;
/// Clicks on the foot boxes count from this row down, above their tops too.
constexpr int kFootClickTop = 395;
constexpr int kFootClickLeft = 480;
constexpr int kMostFrontRank = 8;

/// Draws the numbered boxes, each `width` wide starting at `left(n)` with
/// its number `digitOffset` further right, then fills the back button's
/// area and prints the prompt.
template <class Left>
void drawFoot(platform::Screen& screen, int count, Left left, int width, int digitOffset, std::string_view prompt) {
  for (int n = 1; n <= count; ++n) {
    ui::drawButton(screen, left(n), kFootTop, left(n) + width, kFootBottom);
    screen.graphicText(left(n) + digitOffset, 404, std::to_string(n), 13, 2, 1);
  }
  screen.filledBox(380, 414, 464, 431, 0);
  question(screen, 1, 23, prompt);
}

/// The foot box under a click, 1 to `count`: any row from 395 down.
template <class Left>
std::optional<int> footBoxAt(int x, int y, int count, Left left, int width) {
  if (y < kFootClickTop || x < kFootClickLeft) return std::nullopt;
  for (int n = 1; n <= count; ++n) {
    if (x >= left(n) && x <= left(n) + width) return n;
  }
  return std::nullopt;
}

// --- the rear attack's class lists -----------------------------------------------

constexpr int kThiefOnlyClass = 3;
constexpr double kFightingSkillFrom = 10000;
constexpr std::size_t kShownNameBytes = 8;

bool thief(const data::Tables& t, int cls) { return classes::hasSkill(t, cls, classes::Skill::Thief); }
bool thiefFighter(const data::Tables& t, int cls) {
  return thief(t, cls) && t.ClassTable(cls, classes::kUseAndSkillsField) >= kFightingSkillFrom;
}

/// A list of class names beside an option: name k at column 61 + 9 ×
/// INT(k / rows), row `firstRow` + k MOD rows, at most two columns of them.
struct NameList {
  int firstRow;
  int rows;
};

void printNames(platform::Screen& screen, const data::Tables& t, const std::vector<int>& listed, NameList where) {
  const int most = 2 * where.rows;
  for (int k = 0; k < std::min(static_cast<int>(listed.size()), most); ++k) {
    const int cls = listed[static_cast<std::size_t>(k)];
    screen.setColour(classes::inUse(t, cls) ? 6 : 2);
    ui::printAt(screen, 61 + 9 * (k / where.rows), where.firstRow + k % where.rows,
                sjis::cutToBytes(t.ClassNames(cls), kShownNameBytes));
  }
}

void printRearAttackClasses(platform::Screen& screen, const data::Tables& t) {
  std::vector<int> both, thiefOrBoth{kThiefOnlyClass}, thieves;
  for (int cls = 0; cls < data::kClassCount; ++cls) {
    if (thiefFighter(t, cls)) both.push_back(cls);
    if (cls != kThiefOnlyClass && thiefFighter(t, cls)) thiefOrBoth.push_back(cls);
    if (thief(t, cls)) thieves.push_back(cls);
  }
  printNames(screen, t, {kThiefOnlyClass}, {8, 1});
  printNames(screen, t, both, {11, 2});
  printNames(screen, t, thiefOrBoth, {15, 3});
  printNames(screen, t, thieves, {19, 4});
}

}  // namespace

void editFrontRank(Context& ctx) {
  data::Tables& t = ctx.tables;
  // A damaged largest party still offers a box to choose, and no more than
  // the screen holds.
  const int count = std::clamp(settings::maxPartySize(t), 1, kMostFrontRank);
  const auto left = [](int n) { return 20 * n + 460; };
  constexpr int kWidth = 19;
  drawFoot(ctx.io.screen(), count, left, kWidth, 2,
           cells::value(t, settings::kWeaponRangeCell) == 1
               ? "射程近距離の武器で攻撃が可能なのは前から何人目までですか ?"_sj
               : "直接攻撃が可能なキャラクターは前から何人目までですか ?"_sj);
  const int n = waitForNumberedChoice(ctx, 1, count, [&](int x, int y) { return footBoxAt(x, y, count, left, kWidth); });
  settings::setDirectAttackers(t, n);
}

void editShortReach(Context& ctx) {
  constexpr int kGroups = 4;
  const auto left = [](int n) { return 22 * n + 520; };
  constexpr int kWidth = 19;
  drawFoot(ctx.io.screen(), kGroups, left, kWidth, 3, "射程近距離の武器で攻撃可能なモンスターは何グループまでですか ?"_sj);
  const int n = waitForNumberedChoice(ctx, 1, kGroups, [&](int x, int y) { return footBoxAt(x, y, kGroups, left, kWidth); });
  settings::setShortRangeReach(ctx.tables, n);
}

void editRearAttack(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 26, 1, "後衛の直接攻撃はどうしますか ?"_sj);
  const std::vector<platform::Rect> boxes = boxColumn(172, 480, 62, 72, 37, 5);
  drawBoxes(screen, boxes);
  hint(screen, 20, 4, "1  すべてのクラスが不可"_sj);
  ui::printAt(screen, 20, 8, "2  盗賊技能のみを持つクラスが可"_sj);
  ui::printAt(screen, 20, 12, "3  盗賊技能と戦闘技能を持つクラスが可"_sj);
  ui::printAt(screen, 20, 16, "4  盗賊のみおよび盗賊と戦闘のクラスが可"_sj);
  ui::printAt(screen, 20, 20, "5  盗賊技能を持つクラスのすべてが可"_sj);
  printRearAttackClasses(screen, t);
  hint(screen, 36, 23, "現在は"_sj + data::printedNumber(settings::rearAttackers(t) + 1));
  // The first box's top rows take no click.
  constexpr int kFirstClickRow = 67;
  const int n = waitForNumberedChoice(ctx, 1, 5, [&](int x, int y) -> std::optional<int> {
    if (y < kFirstClickRow) return std::nullopt;
    const std::optional<int> i = boxAt(boxes, x, y);
    return i ? std::optional(*i + 1) : std::nullopt;
  });
  settings::setRearAttackers(t, n - 1);
}

}  // namespace tarno::editor::system

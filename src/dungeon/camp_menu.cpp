#include "dungeon/camp_menu.hpp"

#include <limits>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

constexpr int kBelowEverything = std::numeric_limits<int>::max();
constexpr int kRefusedColour = 5;
constexpr int kWayOutColour = 1;  ///< the way out's outline and caption
constexpr std::size_t kWayOutButton = 11;  ///< its place among the buttons

bool inTestPlay(const data::Tables& t) {
  return data::pb::test_play::inTestPlay(t.ParameterBlock(data::pb::kTestPlayState));
}

/// A button whose outline is also its click area; the bottom row's areas
/// reach down to the screen's edge.
ui::MenuEntry button(int left, int top, int right, int bottom, std::string_view key,
                     std::vector<std::string_view> otherKeys, bool openBelow = false) {
  return ui::MenuEntry{.left = left, .top = top, .right = right, .bottom = bottom,
                       .area = {left, top, right, openBelow ? kBelowEverything : bottom, key},
                       .label = {}, .refusedColour = kRefusedColour, .otherKeys = std::move(otherKeys)};
}

/// The buttons in the order of their entries 0-9, then the movement help,
/// the way out and the second button that resumes. In test play the first
/// button leads back to the editor and the keys of resuming move to the
/// second. The entries' keys are "0"-"9", "A" (help), "#" (way out) and
/// "B" (editor).
std::vector<ui::MenuEntry> buttons(bool testPlay) {
  using Keys = std::vector<std::string_view>;
  const Keys resumeKeys{"p", "P"};
  std::vector<ui::MenuEntry> list{
      button(18, 256, 187, 287, testPlay ? "B" : "0", testPlay ? Keys{"b"} : resumeKeys),
      button(242, 256, 403, 287, "1", {"l", "L"}),
      button(458, 256, 611, 287, "2", {"r", "R"}),
      button(18, 292, 187, 323, "3", {"d", "D"}),
      button(242, 292, 403, 323, "4", {"f", "F"}),
      button(458, 292, 611, 323, "5", {"j", "J"}),
      button(18, 328, 403, 359, "6", {"s", "S"}),
      button(458, 328, 611, 359, "7", {"t", "T"}),
      button(18, 364, 187, 395, "8", {"c", "C"}),
      button(242, 364, 403, 395, "9", {"v", "V"}),
      button(458, 364, 611, 395, "A", {"a", "m", "M"}),
      button(20, 402, 401, 429, "#", {}, true),
      button(458, 400, 611, 431, "0", testPlay ? resumeKeys : Keys{}, true),
  };
  list[kWayOutButton].outlineColour = kWayOutColour;
  return list;
}

/// The choice an entry's key stands for; nothing for no entry's key.
std::optional<int> choiceOfEntryKey(std::string_view key) {
  if (key.empty()) return std::nullopt;
  if (key == "#") return kCampQuit;
  if (key == "A") return kCampHelp;
  if (key == "B") return kCampEditor;
  return ui::keyValue(key);
}

/// The texts over the buttons, several running across two of them. A text
/// that names an entry the party may not be able to use names it by its
/// place among the buttons, which for entries 0-9 is the entry's number.
std::vector<ui::MenuCaption> captions(const data::Tables& t, bool testPlay) {
  std::vector<ui::MenuCaption> list;
  if (testPlay) {
    list.push_back({.x = 8, .y = 264, .text = "B シナリオ編集に戻る   (B)  1 キャラクターを見る  (L)"_sj});
  } else {
    list.push_back({.x = 8, .y = 264, .text = "0 行動を"_sj + terms::term(t, terms::kResume) + "する"_sj});
    list.push_back({.x = 192, .y = 264, .text = "(P)  1 "_sj + terms::term(t, terms::kAdventurer) + "を見る"_sj});
    list.push_back({.x = 408, .y = 264, .text = "(L)"});
  }
  list.push_back({.x = 448, .y = 264, .text = "2 順番を変える       (R)"_sj, .names = 2});
  list.push_back({.x = 8, .y = 300, .text = "3 "_sj + terms::term(t, terms::kParty) + "を"_sj + terms::term(t, terms::kDisband) + "する"_sj});
  list.push_back({.x = 192, .y = 300, .text = "(D)"});
  list.push_back({.x = 232, .y = 300, .text = "4 "_sj + terms::term(t, terms::kAdventurer) + "を探す"_sj, .names = 4});
  list.push_back({.x = 408, .y = 300, .text = "(F)"});
  list.push_back({.x = 448, .y = 300, .text = "5 "_sj + terms::term(t, terms::kSpell) + "の効果を見る"_sj});
  list.push_back({.x = 616, .y = 300, .text = "(J)"});
  list.push_back({.x = 8, .y = 336, .text = "6 現在の状態をＳＡＶＥしゲームを中断する"_sj});
  list.push_back({.x = 408, .y = 336, .text = "(S)  7 "_sj + terms::term(t, terms::kTrap) + "の効果を見る"_sj});
  list.push_back({.x = 616, .y = 336, .text = "(T)"});
  list.push_back({.x = 8, .y = 372, .text = "8 設定を変更する       (C)"_sj});
  list.push_back({.x = 232, .y = 372, .text = "9 "_sj + terms::term(t, terms::kGoldCarried) + "を分配する"_sj, .names = 9});
  list.push_back({.x = 408, .y = 372, .text = "(V)"});
  list.push_back({.x = 448, .y = 372, .text = "A 移動時のClick位置  (M)"_sj});
  list.push_back({.x = 8, .y = 408, .text = "# ＳＡＶＥしないで終了する"_sj, .colour = kWayOutColour});
  list.push_back({.x = 448, .y = 408, .text = "0 行動を"_sj + terms::term(t, terms::kResume) + "する"_sj});
  list.push_back({.x = 616, .y = 408, .text = "(P)"});
  return list;
}

/// The buttons as drawn: each refused while the party cannot use its entry.
std::vector<ui::MenuEntry> campEntries(const data::Tables& t) {
  std::vector<ui::MenuEntry> list = buttons(inTestPlay(t));
  for (ui::MenuEntry& e : list) e.enabled = campEntryUsable(t, *choiceOfEntryKey(e.area.key));
  return list;
}

}  // namespace

bool campEntryUsable(const data::Tables& t, int entry) {
  const int members = party::memberCount(t);
  switch (entry) {
    case 2:
    case 9: return members > 1;
    case 4: return members < data::settings::maxPartySize(t);
    default: return true;
  }
}

void drawCampMenu(platform::Screen& screen, const data::Tables& t) {
  ui::drawMenu(screen, campEntries(t), captions(t, inTestPlay(t)));
}

std::optional<int> campKeyChoice(const std::string& key, bool testPlay) {
  return choiceOfEntryKey(ui::entryKeyOf(buttons(testPlay), key));
}

std::optional<int> campClickChoice(int x, int y, bool testPlay) {
  return choiceOfEntryKey(ui::keyAt(buttons(testPlay), x, y));
}

}  // namespace tarno::dungeon

#include "dungeon/camp_menu.hpp"

#include "data/parameter_block.hpp"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

constexpr int kNone = -1;

/// A button: its outline, which is also its click area (the bottom row's
/// areas reach down to the screen's edge), and the entry it chooses in
/// ordinary play and in test play.
struct CampButton {
  int left, top, right, bottom;
  int entry;
  int testPlayEntry;
  bool openBelow = false;
  bool outlineOnly = false;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && (openBelow || y <= bottom); }
};

constexpr std::array<CampButton, 13> kButtons{{
    {18, 256, 187, 287, 0, kCampEditor},
    {242, 256, 403, 287, 1, 1},
    {458, 256, 611, 287, 2, 2},
    {18, 292, 187, 323, 3, 3},
    {242, 292, 403, 323, 4, 4},
    {458, 292, 611, 323, 5, 5},
    {18, 328, 403, 359, 6, 6},
    {458, 328, 611, 359, 7, 7},
    {18, 364, 187, 395, 8, 8},
    {242, 364, 403, 395, 9, 9},
    {458, 364, 611, 395, kCampHelp, kCampHelp},
    {20, 402, 401, 429, kCampQuit, kCampQuit, true, true},
    {458, 400, 611, 431, 0, 0, true},
}};

struct CampKeys {
  int entry;
  std::initializer_list<std::string_view> keys;
};

const std::array<CampKeys, 13> kKeys{{
    {0, {"0", "p", "P"}},
    {kCampEditor, {"b", "B"}},
    {1, {"1", "l", "L"}},
    {2, {"2", "r", "R"}},
    {3, {"3", "d", "D"}},
    {4, {"4", "f", "F"}},
    {5, {"5", "j", "J"}},
    {6, {"6", "s", "S"}},
    {7, {"7", "t", "T"}},
    {8, {"8", "c", "C"}},
    {9, {"9", "v", "V"}},
    {kCampHelp, {"a", "A", "m", "M"}},
    {kCampQuit, {"#"}},
}};

struct CampText {
  int x, y;
  std::string text;
  int entry;  ///< drawn in colour 5 while this entry cannot be used; kNone: always its colour
  int colour = 13;
};

std::vector<CampText> texts(const data::Tables& t, bool testPlay) {
  std::vector<CampText> list;
  if (testPlay) {
    list.push_back({8, 264, "B シナリオ編集に戻る   (B)  1 キャラクターを見る  (L)"_sj, kNone});
  } else {
    list.push_back({8, 264, "0 行動を"_sj + terms::term(t, terms::kResume) + "する"_sj, kNone});
    list.push_back({192, 264, "(P)  1 "_sj + terms::term(t, terms::kAdventurer) + "を見る"_sj, kNone});
    list.push_back({408, 264, "(L)", kNone});
  }
  list.push_back({448, 264, "2 順番を変える       (R)"_sj, 2});
  list.push_back({8, 300, "3 "_sj + terms::term(t, terms::kParty) + "を"_sj + terms::term(t, terms::kDisband) + "する"_sj, kNone});
  list.push_back({192, 300, "(D)", kNone});
  list.push_back({232, 300, "4 "_sj + terms::term(t, terms::kAdventurer) + "を探す"_sj, 4});
  list.push_back({408, 300, "(F)", kNone});
  list.push_back({448, 300, "5 "_sj + terms::term(t, terms::kSpell) + "の効果を見る"_sj, kNone});
  list.push_back({616, 300, "(J)", kNone});
  list.push_back({8, 336, "6 現在の状態をＳＡＶＥしゲームを中断する"_sj, kNone});
  list.push_back({408, 336, "(S)  7 "_sj + terms::term(t, terms::kTrap) + "の効果を見る"_sj, kNone});
  list.push_back({616, 336, "(T)", kNone});
  list.push_back({8, 372, "8 設定を変更する       (C)"_sj, kNone});
  list.push_back({232, 372, "9 "_sj + terms::term(t, terms::kGoldCarried) + "を分配する"_sj, 9});
  list.push_back({408, 372, "(V)", kNone});
  list.push_back({448, 372, "A 移動時のClick位置  (M)"_sj, kNone});
  list.push_back({8, 408, "# ＳＡＶＥしないで終了する"_sj, kNone, 1});
  list.push_back({448, 408, "0 行動を"_sj + terms::term(t, terms::kResume) + "する"_sj, kNone});
  list.push_back({616, 408, "(P)", kNone});
  return list;
}

}  // namespace

bool campEntryUsable(const data::Tables& t, int entry) {
  const int members = shell::party::memberCount(t);
  switch (entry) {
    case 2:
    case 9: return members > 1;
    case 4: return members < data::settings::maxPartySize(t);
    default: return true;
  }
}

void drawCampMenu(platform::Screen& screen, const data::Tables& t) {
  for (const CampButton& b : kButtons) {
    if (!campEntryUsable(t, b.entry)) continue;
    if (b.outlineOnly) {
      screen.box(b.left, b.top, b.right, b.bottom, 1);
    } else {
      ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
    }
  }
  const bool testPlay = data::pb::test_play::inTestPlay(t.ParameterBlock(data::pb::kTestPlayState));
  for (const CampText& text : texts(t, testPlay)) {
    const bool usable = text.entry == kNone || campEntryUsable(t, text.entry);
    screen.graphicText(text.x, text.y, text.text, usable ? text.colour : 5);
  }
}

std::optional<int> campKeyChoice(const std::string& key, bool testPlay) {
  for (const CampKeys& k : kKeys) {
    if (k.entry == kCampEditor && !testPlay) continue;
    for (std::string_view candidate : k.keys) {
      if (candidate == key) return k.entry;
    }
  }
  return std::nullopt;
}

std::optional<int> campClickChoice(int x, int y, bool testPlay) {
  for (const CampButton& b : kButtons) {
    if (b.holds(x, y)) return testPlay ? b.testPlayEntry : b.entry;
  }
  return std::nullopt;
}

}  // namespace tarno::dungeon

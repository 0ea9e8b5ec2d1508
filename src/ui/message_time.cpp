#include "ui/message_time.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr double kEndless = 10000;
constexpr int kScaleColumns = 17;
constexpr int kScaleValues = 100;

struct Rect {
  int x1, y1, x2, y2;
};

/// Where one of the two dialogs puts its parts.
struct Layout {
  int firstBlankFrom, firstBlankTo;
  Rect firstArea;
  int top, pitch, height;  ///< the scale's top, its row pitch, a box's height less one
  int numberOffset, endlessOffset;
  bool gridQuestion;  ///< the question on the text grid (colour 7) or as graphic text (colour 15)
  int questionX, questionY;
  int currentColumn, currentRow;
  int hintY, keyLineY;
  Rect lastArea;
  int lastBlankFrom, lastBlankTo;
};

constexpr Layout kBattle{6, 14, {1, 100, 639, 285}, 159, 21, 20, 1, 2, false, 96, 100, 66, 6, 121, 140,
                         {1, 100, 639, 285}, 6, 6};
constexpr Layout kTownAndDungeon{8, 23, {1, 144, 639, 431}, 222, 36, 24, 3, 3, true, 12, 9, 56, 9, 182, 201,
                                 {13, 140, 630, 431}, 9, 11};

int boxLeft(int column) { return 36 * column + 16; }

/// The keys that choose a value: key d the box d × d for d 0-8, key 9 "無限".
constexpr std::array<std::string_view, 10> kValueKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr int kEndlessKey = 9;
constexpr std::size_t kEndlessEntry = kScaleValues;

/// The scale described once: box n (0-99) chooses n × 100 and the entry after
/// it "無限". A box takes clicks across between its sides, the sides left out,
/// and down the whole band of its row, so that a click on a side or in the
/// gap beside a box chooses nothing while one between two rows chooses the
/// row above; the last row's band ends with its boxes, and "無限" takes its
/// box whole.
std::vector<MenuEntry> scaleEntries(const Layout& l) {
  const int lastRowTop = l.top + (kScaleValues - 1) / kScaleColumns * l.pitch;
  std::vector<MenuEntry> entries;
  entries.reserve(kEndlessEntry + 1);
  for (int n = 0; n < kScaleValues; ++n) {
    const int x = boxLeft(n % kScaleColumns);
    const int y = l.top + l.pitch * (n / kScaleColumns);
    const int bandBottom = y == lastRowTop ? y + l.height : y + l.pitch - 1;
    const int indent = n < 10 ? 4 : 0;
    entries.push_back({.left = x, .top = y, .right = x + 30, .bottom = y + l.height,
                       .area = {x + 1, y, x + 29, bandBottom, {}},
                       .label = std::string(1, ' ').append(std::to_string(n)), .colour = 13,
                       .graphic = GraphicLabel{.x = x + indent, .y = y + l.numberOffset, .magnification = 1,
                                               .keyX = 0, .keyY = 0, .keyShown = false}});
  }
  for (int d = 0; d < kEndlessKey; ++d) entries[std::size_t(d * d)].area.key = kValueKeys[std::size_t(d)];
  entries.push_back({.left = 556, .top = lastRowTop, .right = 622, .bottom = lastRowTop + l.height,
                     .area = {556, lastRowTop, 622, lastRowTop + l.height, kValueKeys[kEndlessKey]},
                     .label = "無限"_sj, .colour = 13,
                     .graphic = GraphicLabel{.x = 573, .y = lastRowTop + l.endlessOffset, .magnification = 1,
                                             .keyX = 0, .keyY = 0, .keyShown = false}});
  return entries;
}

double valueOfEntry(std::size_t entry) { return entry == kEndlessEntry ? kEndless : double(entry) * 100; }

std::string currentSetting(double time) {
  if (time == kEndless) return "(現在 無限)"_sj;
  return "(現在 "_sj + data::printedNumber(num::intFloor(time / 100)) + ")";
}

void draw(Context& ctx, const Layout& l, std::span<const MenuEntry> scale) {
  platform::Screen& screen = ctx.io.screen();
  blankRows(screen, l.firstBlankFrom, l.firstBlankTo);
  screen.filledBox(l.firstArea.x1, l.firstArea.y1, l.firstArea.x2, l.firstArea.y2, 0);
  drawMenu(screen, scale);
  const std::string question = "メッセージ表示時間はいくらにしますか ?"_sj;
  if (l.gridQuestion) {
    screen.setColour(7);
    screen.locate(l.questionX, l.questionY);
    screen.print(question);
  } else {
    screen.graphicText(l.questionX, l.questionY, question, 15);
  }
  screen.setColour(6);
  screen.locate(l.currentColumn, l.currentRow);
  screen.print(currentSetting(ctx.tables.ParameterBlock(pb::kMessageTime)));
  screen.graphicText(128, l.hintY, "20 で 1 秒  （「無限」では Click するまで停止）"_sj, 13);
  screen.graphicText(32, l.keyLineY, "[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"_sj, 13);
}

void run(Context& ctx, const Layout& l) {
  const std::vector<MenuEntry> scale = scaleEntries(l);
  draw(ctx, l, scale);
  const std::size_t chosen = waitForMeaning(
      ctx, [&](const std::string& key) { return entryOfKey(scale, key); },
      [&](Click c) { return entryAt(scale, c.x, c.y); });
  ctx.tables.ParameterBlock(pb::kMessageTime) = valueOfEntry(chosen);
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(l.lastArea.x1, l.lastArea.y1, l.lastArea.x2, l.lastArea.y2, 0);
  blankRows(screen, l.lastBlankFrom, l.lastBlankTo);
  screen.setColour(6);
}

}  // namespace

void chooseMessageTimeInBattle(Context& ctx) { run(ctx, kBattle); }

void chooseMessageTime(Context& ctx) { run(ctx, kTownAndDungeon); }

}  // namespace tarno::ui

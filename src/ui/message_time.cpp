#include "ui/message_time.hpp"

#include <cmath>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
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

void drawScale(platform::Screen& screen, const Layout& l) {
  for (int n = 0; n < kScaleValues; ++n) {
    const int k = n % kScaleColumns;
    const int y = l.top + l.pitch * (n / kScaleColumns);
    drawButton(screen, boxLeft(k), y, boxLeft(k) + 30, y + l.height);
    const int indent = n < 10 ? 4 : 0;
    screen.graphicText(boxLeft(k) + indent, y + l.numberOffset, std::string(1, ' ').append(std::to_string(n)), 13);
  }
  const int y5 = l.top + 5 * l.pitch;
  drawButton(screen, 556, y5, 622, y5 + l.height);
  screen.graphicText(573, y5 + l.endlessOffset, "無限"_sj, 13);
}

std::string currentSetting(double time) {
  if (time == kEndless) return "(現在 無限)"_sj;
  return "(現在 "_sj + data::printedNumber(num::intFloor(time / 100)) + ")";
}

void draw(Context& ctx, const Layout& l) {
  platform::Screen& screen = ctx.io.screen();
  blankRows(screen, l.firstBlankFrom, l.firstBlankTo);
  screen.filledBox(l.firstArea.x1, l.firstArea.y1, l.firstArea.x2, l.firstArea.y2, 0);
  drawScale(screen, l);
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

/// The value a click at (x, y) chooses, or -1 when it chooses none.
double valueOfClick(const Layout& l, int x, int y) {
  const int y5 = l.top + 5 * l.pitch;
  if (y < l.top || y > y5 + l.height || x < 16 || x > 622) return -1;
  if (x > 555 && y > y5 - 1) return kEndless;
  const int row = (y - l.top) / l.pitch;
  for (int k = 0; k < kScaleColumns; ++k) {
    if (boxLeft(k) < x && x < boxLeft(k) + 30) return (kScaleColumns * row + k) * 100;
  }
  return -1;
}

/// The value a key chooses, or -1 when it chooses none.
double valueOfKey(const std::string& key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return -1;
  const int v = key[0] - '0';
  if (v == 9) return kEndless;
  return v * v * 100;
}

void run(Context& ctx, const Layout& l) {
  draw(ctx, l);
  double value = -1;
  while (value < 0) {
    const Input input = waitForInput(ctx);
    if (input.clicked) {
      value = valueOfClick(l, static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX)),
                           static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY)));
    } else {
      value = valueOfKey(input.key);
    }
  }
  ctx.tables.ParameterBlock(pb::kMessageTime) = value;
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(l.lastArea.x1, l.lastArea.y1, l.lastArea.x2, l.lastArea.y2, 0);
  blankRows(screen, l.lastBlankFrom, l.lastBlankTo);
  screen.setColour(6);
}

}  // namespace

void chooseMessageTimeInBattle(Context& ctx) { run(ctx, kBattle); }

void chooseMessageTime(Context& ctx) { run(ctx, kTownAndDungeon); }

}  // namespace tarno::ui

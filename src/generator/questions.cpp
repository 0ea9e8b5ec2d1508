/*
 * Shows two pickers one after the other and turns a key or a click into a number. Drawing and hit
 * tests share the same pitch and outline constants, so a box and the area that answers for it move
 * together. The four lookup functions give nullopt for input that means nothing;
 * askDepthAndDifficulty hands them to ui::waitForMeaning and writes the results to the caller's
 * Choices, the depth also to the tables.
 */
#include "generator/questions.hpp"

#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::generator {
namespace {

constexpr int kNumberColour = 13;
constexpr int kTitleColour = 4;
constexpr int kKeyLabelColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kNumberHmag = 4;
constexpr int kNumberVmag = 2;

// The depth boxes: rows of 8, box k at column k MOD 8 and row INT(k / 8).
constexpr int kDepthBoxesPerRow = 8;
constexpr int kDepthPitchX = 80;
constexpr int kDepthPitchY = 54;
// Offsets of the outline from the box's origin, both ends part of the box. With the pitch of 80 by
// 54 they leave 20 pixels across and 8 down between neighbours that belong to no depth.
constexpr int kDepthLeft = 19, kDepthRight = 78, kDepthTop = 110, kDepthBottom = 155;
constexpr int kDepthNumberY = 115;
constexpr int kWideNumberShift = 16;   ///< two digits start one cell further left
constexpr int kFirstLetterDepth = 10;  ///< "A"

// The difficulty boxes: box k stands for k + 1.
constexpr int kDifficultyBoxes = 9;
constexpr int kDifficultyPitch = 64;
constexpr int kDifficultyLeft = 52, kDifficultyRight = 97, kDifficultyTop = 373, kDifficultyBottom = 418;
constexpr int kDifficultyNumberX = 27, kDifficultyNumberY = 378;
// The first box starts at 52, so x 50 and 51 mean neither 0 nor 1.
constexpr int kLeftOfTheRow = 50;  ///< a click left of this gives 0

int x0Of(int k) { return kDepthPitchX * (k % kDepthBoxesPerRow); }
int y0Of(int k) { return kDepthPitchY * (k / kDepthBoxesPerRow); }

void printAt(Context& ctx, int column, int row, int colour, std::string_view utf8) {
  ctx.io.screen().setColour(colour);
  ui::printAt(ctx.io.screen(), column, row, sjis::fromUtf8(utf8));
}

std::string numberLabel(int n) { return std::string(1, ' ').append(std::to_string(n)); }

void drawDepthPicker(Context& ctx) {
  for (int k = 0; k < kMaxDepth; ++k) {
    const int x = x0Of(k), y = y0Of(k);
    ui::drawButton(ctx.io.screen(), x + kDepthLeft, y + kDepthTop, x + kDepthRight, y + kDepthBottom);
    const int depth = k + 1;
    // The key label is placed in text cells, 10 columns and 3 rows a box, so these factors must
    // change together with the pixel pitch.
    printAt(ctx, 10 * (k % kDepthBoxesPerRow) + 1, 3 * (k / kDepthBoxesPerRow) + 7, kKeyLabelColour,
            ui::keyOfNumber(depth));
    // Depths 17 and 25 stand in the leftmost column, where the shift gives a start of -16.
    const int numberX = depth < kFirstLetterDepth ? x : x - kWideNumberShift;
    ctx.io.screen().graphicText(numberX, y + kDepthNumberY, numberLabel(depth), kNumberColour, kNumberHmag,
                                kNumberVmag);
  }
}

void drawDifficultyPicker(Context& ctx) {
  for (int k = 0; k < kDifficultyBoxes; ++k) {
    const int x = kDifficultyPitch * k;
    ui::drawButton(ctx.io.screen(), x + kDifficultyLeft, kDifficultyTop, x + kDifficultyRight, kDifficultyBottom);
    ctx.io.screen().graphicText(x + kDifficultyNumberX, kDifficultyNumberY, numberLabel(k + 1), kNumberColour,
                                kNumberHmag, kNumberVmag);
  }
}

}  // namespace

std::optional<int> depthForKey(std::string_view key) {
  const int depth = ui::numberOfKey(key);
  if (depth >= 1 && depth <= kMaxDepth) return depth;
  return std::nullopt;
}

std::optional<int> difficultyForKey(std::string_view key) {
  // The size test comes first, so an empty key is refused before key[0] is read.
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
  return key[0] - '0';
}

std::optional<int> depthAtClick(int x, int y) {
  for (int k = 0; k < kMaxDepth; ++k) {
    const int bx = x0Of(k), by = y0Of(k);
    if (x >= bx + kDepthLeft && x <= bx + kDepthRight && y >= by + kDepthTop && y <= by + kDepthBottom) return k + 1;
  }
  return std::nullopt;
}

std::optional<int> difficultyAtClick(int x, int y) {
  // Checked before the zero zone, so a click far left counts as 0 only at the height of the boxes,
  // 373 to 418.
  if (y < kDifficultyTop || y > kDifficultyBottom) return std::nullopt;
  if (x < kLeftOfTheRow) return 0;
  for (int d = 1; d <= kDifficultyBoxes; ++d) {
    const int left = kDifficultyPitch * (d - 1) + kDifficultyLeft;
    if (x >= left && x <= left + kDifficultyRight - kDifficultyLeft) return d;
  }
  return std::nullopt;
}

void askDepthAndDifficulty(Context& ctx, Choices& choices) {
  ctx.io.screen().clear();
  printAt(ctx, 15, 1, kTitleColour, "ＴＡＲＮＯ シナリオメーカー  for WINDOWS 95以降");
  drawDepthPicker(ctx);
  printAt(ctx, 25, 4, kQuestionColour, "迷宮は地下何階までですか ?");
  choices.depth = ui::waitForMeaning(ctx, depthForKey, [](ui::Click c) { return depthAtClick(c.x, c.y); });
  data::settings::setDungeonDepth(ctx.tables, choices.depth);
  drawDifficultyPicker(ctx);
  printAt(ctx, 32, 19, kQuestionColour, "難易度は ?");
  // 0 is a real answer here, told from a refused one by the optional and not by its value.
  choices.difficulty = ui::waitForMeaning(ctx, difficultyForKey, [](ui::Click c) { return difficultyAtClick(c.x, c.y); });
}

}  // namespace tarno::generator

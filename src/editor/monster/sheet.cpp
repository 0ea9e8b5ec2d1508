// The sheet as a whole: its size and picture rows with the notes of the
// scenario's settings, the pictures themselves, and the prompt area's clear.

#include "editor/monster/sheet.hpp"

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/monster/sheet_columns.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;
namespace settings = data::settings;

// Builds the sheet as a flat list of coloured text items, then prints them in list order and draws
// the pictures afterwards. The left and right columns come from their own functions and the size
// and picture rows are added last. Scenario settings decide both the colour of a row and whether
// its picture is drawn, so the two places that read them must agree. Because later items print
// over earlier ones, the order in which items are added matters.
constexpr int kLabelColumn = 40;
constexpr int kSheetColour = 6;
// This colour and the sheet colour are defined again in sheet_left.cpp, so a change has to be made
// in both.
constexpr int kRefusedColour = 2;
constexpr int kNoteColour = 3;
constexpr int kSizeRow = 21;
constexpr int kTruePictureRow = 22;
constexpr int kUnidentifiedPictureRow = 23;
constexpr int kPictureSide = 120;
constexpr int kPictureLeft = 518;
constexpr int kTruePictureTop = 58;
// The upper picture spans 58 to 177 and this one starts at 237, so the two do not overlap.
constexpr int kUnidentifiedPictureTop = 237;

// The widths go with the columns used below: 66 + 3 and 67 + 2 are both 69, so the file names of
// the two rows line up.
std::string pictureValue(int picture, int width) {
  return ui::rightAligned(picture, width) + " (" + mon::pictureFile(picture) + ")";
}

/// Loads, draws, closes and frees one picture. A failure of any of these
/// steps leaves the picture out and the object empty: the sheet goes on
/// without it, and no error reaches the editor's handler, which would take a
/// missing file for a missing scenario.
void drawPicture(Context& ctx, int picture, int top) {
  platform::Picture& object = ctx.io.picture();
  try {
    object.load(ctx.io.files(), mon::pictureFile(picture));
    object.draw(ctx.io.screen(), kPictureLeft, top, kPictureSide, kPictureSide);
  } catch (const RuntimeError&) {
  }
  // This stands after the try block, so it runs whether or not the picture loaded; the object is
  // shared by both pictures and must be emptied before the next load.
  ctx.io.files().closeAll();
  object.free();
}

}  // namespace

void addSizeAndPictureRows(const data::Tables& t, int monster, std::vector<SheetItem>& items) {
  const bool sizes = settings::weaponRangeUsed(t);
  const bool pictures = settings::monsterPicturesShown(t);
  const bool trueNames = settings::monstersShowTrueNames(t);
  const int sizeColour = sizes ? kSheetColour : kRefusedColour;
  items.push_back({kLabelColumn, kSizeRow, sizeColour, "$ サイズ        "_sj});
  if (sizes) {
    items.push_back({56, kSizeRow, sizeColour, mon::isLarge(t, monster) ? "大型"_sj : "普通"_sj});
  } else {
    // The label's trailing blanks reach column 55, so this note, starting at 51, prints over them
    // and takes the place of the value.
    items.push_back({51, kSizeRow, kNoteColour, "シナリオ構成(2)５変更で設定可"_sj});
  }
  const int trueColour = pictures ? kSheetColour : kRefusedColour;
  // The unidentified picture needs pictures switched on and true names switched off; with both
  // settings on, the true row is in the sheet colour and this row in the refused one.
  const int unidentifiedColour = pictures && !trueNames ? kSheetColour : kRefusedColour;
  const int n = mon::truePicture(t, monster);
  const int u = mon::unidentifiedPicture(t, monster);
  items.push_back({kLabelColumn, kTruePictureRow, trueColour, "! 確定時のグラフィック"_sj});
  items.push_back(n == 0 ? SheetItem{68, kTruePictureRow, trueColour, "表示しない"_sj}
                         : SheetItem{66, kTruePictureRow, trueColour, pictureValue(n, 3)});
  items.push_back({kLabelColumn, kUnidentifiedPictureRow, unidentifiedColour, "? 不確定時のグラフィック"_sj});
  items.push_back(u == 0 ? SheetItem{68, kUnidentifiedPictureRow, unidentifiedColour, "表示しない"_sj}
                         : SheetItem{67, kUnidentifiedPictureRow, unidentifiedColour, pictureValue(u, 2)});
  // The notes are added after the values so that they cover them: a note at 65 fills columns 65 to
  // 78, over the words at 68 to 77. Pictures being off is tested first, as both notes for row 23
  // use the same cells.
  if (!pictures) {
    items.push_back({64, kTruePictureRow, kNoteColour, "シナリオ構成(2)"_sj});
    items.push_back({65, kUnidentifiedPictureRow, kNoteColour, "Ｐ変更で設定可"_sj});
  } else if (trueNames) {
    items.push_back({65, kUnidentifiedPictureRow, kNoteColour, "不確定名不使用"_sj});
  }
}

std::vector<SheetItem> sheetItems(const data::Tables& t, int monster) {
  std::vector<SheetItem> items;
  addLeftColumn(t, monster, items);
  addRightColumn(t, monster, items);
  addSizeAndPictureRows(t, monster, items);
  return items;
}

void drawSheet(Context& ctx, int monster, PictureShow pictures) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (const SheetItem& item : sheetItems(t, monster)) {
    screen.setColour(item.colour);
    ui::printAt(screen, item.column, item.row, item.text);
  }
  if (pictures == PictureShow::Without || !settings::monsterPicturesShown(t)) return;
  if (const int n = mon::truePicture(t, monster); n != 0) drawPicture(ctx, n, kTruePictureTop);
  // Same condition as the refused colour of the unidentified row, so that row's picture is left
  // out as well.
  if (settings::monstersShowTrueNames(t)) return;
  if (const int u = mon::unidentifiedPicture(t, monster); u != 0) drawPicture(ctx, u, kUnidentifiedPictureTop);
}

void clearPrompt(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 22, 23);
  screen.setColour(kSheetColour);
  // Text and graphics are cleared separately; at 18 pixels a text row, rows 22 and 23 are exactly
  // pixels 396 to 431.
  screen.filledBox(0, 396, 639, 431, 0);
}

}  // namespace tarno::editor::monster

// The words of the cell information line: what a square's event in one
// setting does, with its parameters in readable form.

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/names.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_info.hpp"
#include "editor/map/cell_marks.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

constexpr int kFirstColumn = 2;
constexpr int kAltarNameBytes = 16;

/// Row 1 as it is written from column 2: each piece goes at the text
/// cursor, which a piece may first move to a column of its own.
class Line {
 public:
  // Column 2 is offset 0, so at(14) moves the cursor to byte 12 and pads a shorter text with
  // blanks up to it. A longer text is not cut: the cursor moves back and the next piece writes
  // over what stands there. The column must be at least 2, since the offset is unsigned.
  Line& at(int column) {
    const std::size_t offset = static_cast<std::size_t>(column - kFirstColumn);
    if (text_.size() < offset) text_.append(offset - text_.size(), ' ');
    cursor_ = offset;
    return *this;
  }
  // Overwrites in place and grows the text only when the piece runs past its end; bytes beyond the
  // piece stay. The piece must already be CP932, because the cursor counts bytes and a full-width
  // character takes two of them, the same as its two columns.
  Line& operator<<(const std::string& piece) {
    if (text_.size() < cursor_ + piece.size()) text_.resize(cursor_ + piece.size(), ' ');
    text_.replace(cursor_, piece.size(), piece);
    cursor_ += piece.size();
    return *this;
  }
  // Literals in this source are UTF-8 and are converted here, so that their length in bytes agrees
  // with the columns. Names from the tables and formatted numbers go to the string overload
  // unconverted.
  Line& operator<<(const char* utf8) { return *this << sjis::fromUtf8(utf8); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::size_t cursor_ = 0;
};

// Goes through a float, which holds whole numbers exactly only up to 16777216. Prices and fees
// therefore use longNumber, which keeps 32-bit integers.
std::string number(std::int64_t v) { return data::singleLine(static_cast<float>(v)); }
std::string longNumber(std::int64_t v) { return data::longLine(static_cast<std::int32_t>(v)); }

// Upper-case hexadecimal without padding: 26 gives "1A", so picture 26 is listed with the file
// name "1AG.BMP". An int needs at most eight digits here, well within the buffer.
std::string hex(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

using data::names::itemName;
using data::names::monsterName;

/// A text a damaged floor points past the table is empty.
std::string floorText(const data::Tables& t, int text) {
  return text >= 0 && text < data::kFloorTextCount ? t.FloorTextStrings(text) : std::string();
}

// Only 0 and 1 are tested, so any other value, negative ones included, reads as the third wording.
const char* longVisibility(int v) {
  return v == 0 ? "表示しない" : v == 1 ? "迷宮表示優先時のみ" : "重ね合わせ時も表示";
}
const char* shortVisibility(int v) { return v == 0 ? "表示しない" : v == 1 ? "迷宮表示優先時" : "重ね合わせ時も"; }

// Codes 1 to 4 are one direction, 5 to 8 two neighbours, 9 and 10 two opposites, 11 to 14 three in
// a row; anything else, 0 included, reads as all directions. The remainder by 4 closes the circle:
// 8 joins names 3 and 0, and 13 joins names 2, 3 and 0.
std::string facingWords(const data::Tables& t, int d) {
  auto name = [&](int k) { return t.DirectionNames(k % 4); };
  const std::string to = "と"_sj;
  if (d >= 1 && d <= 4) return name(d - 1);
  if (d >= 5 && d <= 8) return name(d - 5) + to + name(d - 4);
  if (d == 9) return name(0) + to + name(2);
  if (d == 10) return name(1) + to + name(3);
  if (d >= 11 && d <= 14) return name(d - 11) + to + name(d - 10) + to + name(d - 9);
  return "全方向"_sj;
}

const char* pictureSize(int v) { return v == 3 ? "631X397" : v == 2 ? "289X289" : v == 1 ? "145X145" : "120X120"; }

std::string fountainWords(const data::Tables& t, int effect) {
  // Effects count from 1 and the ability names from 0, so effect 3 takes AbilityNames(2).
  if (effect >= 1 && effect <= 8) return t.AbilityNames(effect - 1) + "度が変化する"_sj;
  switch (effect) {
    case 9: return "クラスが変化する"_sj;
    case 10: return "年齢が変化する"_sj;
    case 11: return "性格が変化する"_sj;
    case 12: return "ＨＰが回復する"_sj;
    case 13: return "ＭＰが回復する"_sj;
    case 14: return "状態が変化する"_sj;
    default: return {};  // an effect only a damaged floor holds shows nothing
  }
}

const char* surpriseWords(int v) {
  switch (v) {
    case 0: return "常に不意打ち";
    case 1: return "透明以外は不意打ち";
    case 2: return "浮遊以外は不意打ち";
    case 3: return "透明または浮遊以外は不意打ち";
    default: return "透明および浮遊以外は不意打ち";
  }
}

/// A question's text digit: 0 names the tenth text and shows as "10".
std::string textDigit(int digit) { return digit == 0 ? std::string("10") : number(digit); }

// Adds the facing words after a message or picture, then a number for the codes that depend on an
// item. That number is parameter 2 for messages but parameter 3 for pictures, where parameter 2
// already holds the size.
void showCondition(const data::Tables& t, Line& line, int code, int p1, int p2, int p3) {
  // Pads the text out to column 31. For pictures the cursor then goes back to column 20 for the
  // size and on to 29 for the facing words, writing over those blanks.
  line.at(31);
  if (code == floor::kPicture || code == floor::kPictureWithItem) {
    line.at(20) << pictureSize(p2);
    line.at(29);
  }
  line << facingWords(t, p1);
  if (code == floor::kMessageWithItem || code == floor::kMessageFileWithItem) line.at(41) << number(p2);
  else if (code == floor::kPictureWithItem) line.at(39) << number(p3);
}

// The town has no floor number of its own: a destination whose floor, east and north are all 0
// stands for it. Square (0, 0) of a numbered floor is still an ordinary destination, because its
// floor is not 0.
bool isTown(int p0, int p1, int p2) { return p0 == 0 && p1 == 0 && p2 == 0; }

/// "n階 北へ y 東へ x " of a destination.
std::string destination(int p0, int p1, int p2) {
  return number(p0) + "階 北へ"_sj + number(p2) + " 東へ"_sj + number(p1);
}

/// The stairs: the town from floor 1's up stairs, else the arrival square;
/// then the short visibility words at column 29.
void describeStairs(Line& line, int code, int p0, int p1, int p2, int editFloor) {
  if (code == floor::kUpStairs && editFloor == 1) {
    line << "街へ戻る";
  } else {
    line.at(8) << "北へ" << number(p2);
    line.at(18) << "東へ" << number(p1);
  }
  line.at(29) << shortVisibility(p0);
}

}  // namespace

// Reads the code and four parameters once, then lets the code decide what each parameter means.
// Warps to the town return early, before floor and coordinates are written. A code without a case
// adds nothing, so the result is empty.
std::string describeSquare(const data::Tables& t, int x, int y, int setting, int editFloor) {
  const int code = shownEventCode(t, x, y, setting);
  int p[4];
  for (int j = 0; j < 4; ++j) p[j] = floor::parameter(t, x, y, setting, j);
  const int p0 = p[0], p1 = p[1], p2 = p[2], p3 = p[3];
  Line line;
  // Offset 0 needs no padding, so the text stays empty until a case writes to it.
  line.at(kFirstColumn);
  const bool town = isTown(p0, p1, p2);
  switch (code) {
    case floor::kWarp:
    case floor::kChute:
      if (town) return (line << "街へ戻る").text();
      line << number(p0) << "階";
      line.at(14) << "北へ" << number(p2);
      line.at(22) << "東へ" << number(p1);
      break;
    case floor::kWarpWithoutItem:
    case floor::kWarpWithItem: {
      const bool with = code == floor::kWarpWithItem;
      // In the conditional warps parameter 3 holds the condition (item, fee or level), while 0 to
      // 2 hold the destination as in a plain warp.
      line << itemName(t, p3);
      if (town) return (line << (with ? " 有ると 街へ戻る" : " 無いと 街へ戻る")).text();
      line << (with ? " 有 " : " 無 ") << destination(p0, p1, p2);
      break;
    }
    case floor::kPaidWarp:
      // The fee is kept in thousands: 5 is shown as 5000. The product is formed in 64 bits and
      // narrowed only for printing.
      line << longNumber(std::int64_t(p3) * 1000);
      if (town) return (line << "GOLD    街へ戻る").text();
      line << "GOLD   " << destination(p0, p1, p2);
      break;
    case floor::kWarpIfTwoOrMore:
      if (town) return (line << "二人以上で街へ戻る").text();
      line << "二人以上で " << number(p0) << "階" << "北へ" << number(p2) << " 東へ" << number(p1);
      break;
    case floor::kWarpIfHighestLevelShort:
    case floor::kWarpIfLowestLevelShort:
      line << (code == floor::kWarpIfHighestLevelShort ? "最高" : "最低") << number(p3);
      if (town) return (line << "レベ ル    街へ戻る").text();
      line << "レベ ル " << destination(p0, p1, p2);
      break;
    case floor::kUpStairs:
    case floor::kDownStairs: describeStairs(line, code, p0, p1, p2, editFloor); break;
    case floor::kElevator: line << number(p0) << "階  - " << number(p1) << "階"; break;
    case floor::kMonsterOnEntry:
    case floor::kMonsterOnSearch:
    case floor::kMonsterReappearing:
    case floor::kMonsterOnce:
      line << monsterName(t, p0) << "  " << number(p1) << number(p2) << number(p3);
      if (code == floor::kMonsterOnce) line << " 一度";
      break;
    case floor::kFreeItem: line << itemName(t, p0); break;
    case floor::kBoughtItemNameHidden:
    case floor::kBoughtItemTrueName:
    case floor::kBoughtItemUnidentifiedName:
      // The price is spread over three parameters in steps of a hundred: 12, 34 and 56 make 120000
      // + 3400 + 56 = 123456. The casts keep the sum in 64 bits until longNumber.
      line << itemName(t, p0) << "  " << longNumber(std::int64_t(p1) * 10000 + std::int64_t(p2) * 100 + p3);
      line << (code == floor::kBoughtItemNameHidden ? "  非表示" : code == floor::kBoughtItemTrueName ? "  確定名" : "  不確定名");
      break;
    case floor::kMessage:
    case floor::kMessageWithItem:
      // Texts are numbered 1 to 9 with 0 for the tenth, so 1 reads index 0 and 0 reads index 9.
      // Other values go through the range test in floorText.
      line << floorText(t, p0 == 0 ? 9 : p0 - 1);
      showCondition(t, line, code, p1, p2, p3);
      break;
    case floor::kAltar:
      // Each name is cut to 16 bytes, so both with the two blanks between them take at most 34
      // columns. A shorter or empty name is left as it is.
      line << itemName(t, p1).substr(0, kAltarNameBytes) << "  " << itemName(t, p2).substr(0, kAltarNameBytes);
      break;
    case floor::kPicture:
    case floor::kPictureWithItem:
      line << number(p0) << "  (" << hex(p0) << "G.BMP)";
      showCondition(t, line, code, p1, p2, p3);
      break;
    case floor::kAntiMagic:
      line << (p0 == 0 ? "その階すべて" : "その地点のみ");
      line.at(18) << longVisibility(p1);
      break;
    case floor::kFountain: line.at(10) << fountainWords(t, p0); break;
    case floor::kSwamp:
      line << number(floor::swampEscapeFall(t, x, y, setting));
      line.at(10) << longVisibility(p1);
      break;
    case floor::kRiddle:
      // Two tenth texts stand apart by two blanks; a number form brings its own.
      line << textDigit(p0 % 10) << (p0 % 10 == 0 && p1 % 10 == 0 ? "  " : "") << textDigit(p1 % 10);
      // Parameters 0 and 1 each pack two values: the units digit picks a text and the rest is a
      // number. With 23 and 40 the texts are 3 and 10, followed by 4 and then 2. The second
      // parameter's number comes first, and likewise parameter 3 before parameter 2.
      line << number(p1 / 10) << number(p0 / 10) << number(p3) << number(p2);
      break;
    case floor::kPit: line.at(10) << "落とし穴    " << longVisibility(p0); break;
    case floor::kCaveIn: line.at(10) << "落盤    " << longVisibility(p0); break;
    case floor::kPoisonPool: line.at(10) << "毒の池    " << longVisibility(p0); break;
    case floor::kPoisonMist: line.at(10) << "毒の霧    " << longVisibility(p0); break;
    case floor::kRotatingFloor:
    case floor::kRock: line.at(10) << longVisibility(p0); break;
    case floor::kMonsterWithoutItem:
    case floor::kMonsterWithItem:
      line << monsterName(t, p0) << "  " << number(p1) << number(p3);
      line << (code == floor::kMonsterWithoutItem ? " 無" : " 有");
      break;
    case floor::kMessageFile:
    case floor::kMessageFileWithItem:
      line << number(p0) << "  (" << hex(p0) << "C.DAT)";
      showCondition(t, line, code, p1, p2, p3);
      break;
    case floor::kAlarm:
      line << surpriseWords(p0);
      line.at(31) << shortVisibility(p1);
      break;
    default: break;
  }
  return line.text();
}

}  // namespace tarno::editor::map

// The sheet's left column, the race rows that head the middle column, the
// carry markers and the drawing of the whole sheet.

#include "editor/item/sheet.hpp"

#include <array>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;
namespace settings = data::settings;

// Colour 6 marks a rule or name in use and 2 one that the settings switch off; it tells nothing
// about the item's own limits.
constexpr int kInForce = 6;
constexpr int kDimmed = 2;
constexpr int kHeaderColour = 7;
constexpr int kCarryDigitColour = 3;
constexpr int kClassRows = 15;
// Fifteen class rows from 7 fill rows 7 to 21, and alignment and sex take 22 and 23, the last rows
// of the grid.
constexpr int kFirstClassRow = 7;
constexpr int kRaceRows = 8;
constexpr int kRaceColumn = 31;
constexpr int kRaceValueColumn = 45;
constexpr int kValueColumn = 14;
// Counted in bytes, which are also columns: with the two of the row's key a name ends before
// column 12, clear of the value at 14.
constexpr std::size_t kClassNameBytes = 10;
constexpr std::size_t kTypeWordBytes = 16;
// The suffix "(大型)" takes 6 bytes, so a large kind's word also stays within 16.
constexpr std::size_t kLargeWordBytes = 10;

std::string notEquipment() { return "装備非対象品"_sj; }

/// The word after a limit: what happens to a character outside it.
std::string penaltyWord(bool curses) { return curses ? "装備で呪"_sj : "装備不可"_sj; }

// Limit 1 reads 善以外 followed by the penalty word, 装備で呪 when the alignment bit is clear and 装備不可
// when it is set. A limit outside 0-6 gives an empty text.
std::string alignmentText(const data::Tables& t, int item) {
  static const std::array<const char*, 7> kTexts{"制限なし", "善以外", "中立以外", "悪以外", "善中以外", "悪中以外", "善悪以外"};
  const int limit = items::alignmentRule(t, item);
  if (limit < 0 || limit >= static_cast<int>(kTexts.size())) return {};
  if (limit == 0) return sjis::fromUtf8(kTexts[0]);
  // The alignment bit runs the other way from the sex and race bits.
  return sjis::fromUtf8(kTexts[limit]) + penaltyWord((items::penaltyBits(t, item) & items::kAlignmentPenalty) == 0);
}

// Any value other than the two tested constants falls to the 女性以外 wording.
std::string sexText(const data::Tables& t, int item) {
  const int limit = items::sexRule(t, item);
  if (limit == items::kAnySex) return "制限なし"_sj;
  const std::string who = limit == items::kMenOnly ? "男性以外"_sj : "女性以外"_sj;
  return who + penaltyWord((items::penaltyBits(t, item) & items::kSexPenalty) != 0);
}

// A set bit bars the race: mask 5 bars races 0 and 2 and leaves race 1 at 装備可. The penalty bit is
// one for all races of the item.
std::string raceText(const data::Tables& t, int item, int race) {
  if (((items::raceMask(t, item) >> race) & 1) == 0) return "装備可"_sj;
  return penaltyWord((items::penaltyBits(t, item) & items::kRacePenalty) != 0);
}

void putLimits(SheetWriter& w, const data::Tables& t, int item) {
  const bool belonging = items::isBelonging(t, item);
  for (int c = 0; c < kClassRows; ++c) {
    w.colour(data::classes::useDigit(t, c) == 1 ? kInForce : kDimmed);
    w.at(0, kFirstClassRow + c);
    w.put("9 "_sj + std::string(sjis::cutToBytes(t.ClassNames(c), kClassNameBytes)));
    w.at(kValueColumn, kFirstClassRow + c);
    // Blanks the place first because the sheet is printed without clearing: 装備可, 6 bytes, would
    // leave the tail of an earlier 8-byte 装備不可.
    w.put(std::string(8, ' '));
    w.at(kValueColumn, kFirstClassRow + c);
    // A class limit has no curse variant, so any digit but 0 reads 装備不可. Belongings show the same
    // word on every row, whatever limits are stored.
    w.put(belonging ? notEquipment() : items::classBarDigit(t, item, c) == 0 ? "装備可"_sj : "装備不可"_sj);
  }
  const std::array<std::pair<const char*, bool>, 2> rows{{{"A 性格　  　  ", settings::alignmentUsed(t)},
                                                          {"B 性別　  　  ", settings::sexesUsed(t)}}};
  for (int k = 0; k < 2; ++k) {
    const int row = kFirstClassRow + kClassRows + k;
    w.colour(rows[k].second ? kInForce : kDimmed);
    w.at(0, row);
    w.put(sjis::fromUtf8(rows[k].first));
    w.at(kValueColumn, row);
    w.put(std::string(8, ' '));
    w.at(kValueColumn, row);
    w.put(belonging ? notEquipment() : k == 0 ? alignmentText(t, item) : sexText(t, item));
  }
  for (int r = 0; r < kRaceRows; ++r) {
    // A race row is lit only when races are in use at all and this race is too.
    w.colour(!settings::noRaces(t) && data::races::useDigit(t, r) == 1 ? kInForce : kDimmed);
    w.at(kRaceColumn, r);
    w.put("C "_sj + t.RaceNames(r));
    w.at(kRaceValueColumn, r);
    w.put(belonging ? notEquipment() : raceText(t, item, r));
  }
}

}  // namespace

void SheetWriter::put(std::string_view text) {
  // A value wider than its place (a damaged one) pushes what follows it past
  // the row's end; the text goes where the grid's cursor stands.
  const int first = text.empty() ? 1 : static_cast<int>(sjis::charLength(text, 0));
  // Settles the starting place before anything is recorded; a text that finds no place left is
  // dropped whole. An empty text counts as one byte wide, as it has no first character to measure.
  if (!platform::placeCharacter(column_, row_, first)) return;
  texts.push_back({column_, row_, std::string(text), colour_});
  // Moves the cursor on for the next text, one character at a time so that a two-byte character is
  // placed as a whole. The text stays a single entry even when it runs on to the next row.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = sjis::charLength(text, pos);
    if (!platform::placeCharacter(column_, row_, static_cast<int>(length))) return;
    column_ += static_cast<int>(length);
    pos += length;
  }
}

void SheetWriter::carryDigit(const data::Tables& t, int item, int effect) {
  colour(kCarryDigitColour);
  put(items::worksWhenCarried(t, item, effect) ? "1" : "0");
  colour(kInForce);
}

std::string fieldOf(long long v, int width) { return ui::fixedWidth(v, width, ui::Overflow::SignAndDigits); }

std::string typeWord(const data::Tables& t, int kind) {
  namespace terms = data::terms;
  if (kind == items::kLargeWeapon || kind == items::kLargeShield) {
    const int term = kind == items::kLargeWeapon ? terms::kWeapon : terms::kShield;
    return std::string(sjis::cutToBytes(t.TermTable(term), kLargeWordBytes)) + "(大型)"_sj;
  }
  if (kind < items::kWeapon || kind > items::kBoots) return {};
  // The kind serves as an offset from the weapon term, so kinds 0-7 must keep the order of terms
  // 6-13.
  return std::string(sjis::cutToBytes(t.TermTable(terms::kWeapon + kind), kTypeWordBytes));
}

std::vector<SheetText> leftColumn(const data::Tables& t, int item) {
  SheetWriter w;
  w.colour(kHeaderColour);
  w.at(0, 0);
  w.put("Item  No ");
  w.put(fieldOf(item, 3));
  w.colour(kInForce);
  w.at(0, 3);
  w.put("5 名称        "_sj);
  w.put(t.ItemNames(item, items::kTrueName));
  // The unidentified name is dimmed while the settings show true names for items.
  w.colour(settings::itemsShowTrueNames(t) ? kDimmed : kInForce);
  w.at(0, 4);
  w.put("6 不確定名    "_sj);
  w.put(t.ItemNames(item, items::kUnidentifiedName));
  w.colour(kInForce);
  // Returns only after both names are in, as the broken item has them but no further rows.
  if (item == items::kBrokenItem) return w.texts;
  w.at(0, 5);
  w.put("7 ＴＹＰＥ　 "_sj);
  w.at(kValueColumn + 1, 5);
  w.put(std::string(8, ' '));
  w.at(kValueColumn + 1, 5);
  w.put(typeWord(t, items::kind(t, item)));
  w.at(0, 6);
  w.put("8 価格        "_sj);
  w.put(std::string(10, ' '));
  w.at(kValueColumn, 6);
  // The highest price the editor takes, 50,000,000, has eight digits and just fills the field.
  w.put(fieldOf(items::price(t, item), 8));
  putLimits(w, t, item);
  return w.texts;
}

void drawSheet(Context& ctx, int item) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const auto print = [&screen](const std::vector<SheetText>& texts) {
    for (const SheetText& s : texts) {
      screen.setColour(s.colour);
      ui::printAt(screen, s.column, s.row, s.text);
    }
  };
  print(leftColumn(t, item));
  // The middle and right columns are defined from item 2 on, so they must not be asked for the
  // broken item.
  if (item != items::kBrokenItem) {
    print(middleColumn(t, item));
    // Comes after the middle column's texts so that the graphic texts lie over them; each brings
    // its own colour and leaves the text colour alone.
    for (const SheetGraphic& g : middleGraphics(t, item)) screen.graphicText(g.x, g.y, g.text, g.colour);
    print(rightColumn(t, item));
  }
  screen.setColour(kInForce);
}

}  // namespace tarno::editor::item

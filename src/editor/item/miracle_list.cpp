/*
 * Lays out the miracle list and answers which miracle a key or a click means. Drawing, row areas
 * and buttons all take their position from rowOf and onTheRight, and both the printed keys and the
 * key lookup use kKeys, so what is shown and what is accepted stay in step. Nothing is kept
 * between calls: the words and colours are worked out from the tables at each drawing.
 */
#include "editor/item/miracle_list.hpp"

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/miracles.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace mir = data::miracles;

constexpr int kFirstRight = 19;  ///< miracles 1-18 on the left, 19-38 on the right
constexpr int kRightColumn = 40;
constexpr int kLastLeftX = 320;
constexpr int kOfferedColour = 6, kRefusedColour = 2;

// Position counts: the key of miracle n is entry n - 1, so inserting or reordering entries changes
// which miracle a key chooses.
constexpr std::array<std::string_view, mir::kCount> kKeys{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "^", "@", "\\"};

constexpr std::array<const char*, 4> kSkillSuffixes{" (スキル１つ)", " (スキル２つ)", " (スキル３つ)", " (スキル４つ)"};
constexpr std::array<const char*, 3> kGroupWords{"スキル１つのクラスになる", "スキル２つのクラスになる", "スキル３つのクラスになる"};
// The highest class of each suffix, in step with kSkillSuffixes; it must stay ascending for the
// search in skillSuffix.
constexpr std::array<int, 4> kLastClassOfSuffix{3, 9, 13, 14};

bool onTheRight(int miracle) { return miracle >= kFirstRight; }
// Each column counts from row 0: miracle 18 is on row 17, miracle 19 on row 0 and miracle 38 on
// row 19.
int rowOf(int miracle) { return onTheRight(miracle) ? miracle - kFirstRight : miracle - 1; }

/// The suffix of class 0-14: one skill for classes 0-3, two for 4-9, three
/// for 10-13, four for 14.
std::string skillSuffix(int cls) {
  // Stops at the first group whose last class is not below cls: class 5 passes 3, stops at 9 and
  // gets the two-skill suffix. A class above 14 runs off the array, and at() throws.
  std::size_t group = 0;
  while (cls > kLastClassOfSuffix.at(group)) ++group;
  return sjis::fromUtf8(kSkillSuffixes.at(group));
}

/// The words after the key and its three blanks.
std::string wordsOf(const data::Tables& t, int miracle) {
  // The tests climb through the number ranges, so each relies on the earlier ones having returned;
  // reordering them would give miracles the wrong words.
  if (miracle <= mir::kLastTermMiracle) return data::miracleTermWords(t, miracle);
  if (miracle <= mir::kLastAbility) return "一人の"_sj + t.AbilityNames(miracle - mir::kFirstAbility) + "度を増加させる"_sj;
  if (miracle <= mir::kLastClass) {
    const int cls = miracle - mir::kFirstClass;
    return t.ClassNames(cls) + "になる"_sj + skillSuffix(cls);
  }
  if (miracle <= mir::kLastClassGroup)
    return sjis::fromUtf8(kGroupWords.at(static_cast<std::size_t>(miracle - mir::kFirstClassGroup)));
  return miracle == mir::kCasterDies ? "本人を死亡させる"_sj : "本人を消失させる"_sj;
}

int colourOf(const data::Tables& t, int miracle, bool battleMiraclesOffered) {
  // Battle miracles are settled before availability is looked at, so the caller's choice can turn
  // an available one red.
  if (mir::actsOnBattle(miracle) && !battleMiraclesOffered) return kRefusedColour;
  return mir::available(t, miracle) ? kOfferedColour : kRefusedColour;
}

}  // namespace

void drawMiracleList(Context& ctx, bool battleMiraclesOffered) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The left column first: the right one stands over a long left line.
  for (int miracle = 1; miracle <= mir::kCount; ++miracle) {
    screen.setColour(colourOf(t, miracle, battleMiraclesOffered));
    ui::printAt(screen, onTheRight(miracle) ? kRightColumn : 0, rowOf(miracle),
                std::string(miracleKey(miracle)) + "   " + wordsOf(t, miracle));
  }
  if (data::settings::spellSchoolsUsed(t))
    screen.graphicText(40, 364, "呪文に系統がある場合はクラスは変更できません"_sj, 7);
  screen.setColour(kOfferedColour);
}

// Miracle 0 has no key: the index would wrap round to a huge value and at() would throw.
std::string_view miracleKey(int miracle) { return kKeys.at(static_cast<std::size_t>(miracle - 1)); }

std::optional<int> miracleOfKey(std::string_view key) {
  // "0" is not in kKeys, so it is answered before the search.
  if (key == "0") return 0;
  for (int miracle = 1; miracle <= mir::kCount; ++miracle) {
    if (key == miracleKey(miracle)) return miracle;
  }
  // A letter of the other case.
  const int n = ui::numberOfKey(key);
  // The table has been searched first, so a key printed on a line always means that line; a result
  // below 1 counts as no key.
  if (n >= 1) return n;
  return std::nullopt;
}

ui::ClickArea miracleRow(int miracle) {
  const int top = platform::kCellHeight * rowOf(miracle);
  // One pixel short of the next row's top, so that rows meet without sharing a pixel: miracle 1
  // covers y 0-17 and miracle 2 covers 18-35.
  const int bottom = top + platform::kCellHeight - 1;
  if (onTheRight(miracle)) return {kLastLeftX + 1, top, platform::kSurfaceWidth - 1, bottom, miracleKey(miracle)};
  return {0, top, kLastLeftX, bottom, miracleKey(miracle)};
}

std::optional<int> miracleOfClick(int x, int y) {
  for (int miracle = 1; miracle <= mir::kCount; ++miracle) {
    // The areas do not overlap, so the first hit is the only one.
    if (miracleRow(miracle).holds(x, y)) return miracle;
  }
  return std::nullopt;
}

platform::Rect miracleButton(int miracle) {
  const int top = platform::kCellHeight * rowOf(miracle);
  const int bottom = top + platform::kCellHeight - 1;
  // Narrower than miracleRow on both sides, so a click beside the button still chooses the
  // miracle.
  return onTheRight(miracle) ? platform::Rect{340, top, 616, bottom} : platform::Rect{20, top, 296, bottom};
}

}  // namespace tarno::editor::item

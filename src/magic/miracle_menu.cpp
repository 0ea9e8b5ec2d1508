/*
 * Turns a miracle spell's three parameters into one effect number and leaves it in the parameter
 * block. The first parameter selects the mode, and the other two mean different things in each: a
 * fixed effect, the ends of a range, or a menu's highest effect and its number of entries. The
 * menu path gathers or draws the effects, records them in the parameter block, draws the boxes and
 * waits for a choice. Both random paths first list what is available and redraw until they hit
 * that list.
 */
#include "magic/miracle_menu.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/miracles.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace sp = data::spells;
namespace mir = data::miracles;

// Any other mode value leads to the menu.
enum Mode { kFixed = 1, kDrawnFromRange = 2 };
constexpr int kModeParameter = 1, kFirstParameter = 2, kSecondParameter = 3;

constexpr int kEntryPitch = 23;
constexpr int kBoxLeft = 184, kBoxRight = 440;
constexpr int kQuestionColumn = 21, kQuestionRow = 7;
constexpr std::array<std::string_view, kMostMenuEntries> kEntryKeys{"1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, kMostMenuEntries> kEntryNumbers{" 1", " 2", " 3", " 4", " 5"};

/// The effects from `first` to `last` that a draw may give, in rising order.
std::vector<int> availableBetween(const data::Tables& t, int first, int last) {
  std::vector<int> effects;
  // The bounds are cut to 1 and kCount, so available is asked only about real effect numbers,
  // whatever the spell's parameters hold.
  for (int e = std::max(first, 1); e <= std::min(last, mir::kCount); ++e)
    if (mir::available(t, e)) effects.push_back(e);
  return effects;
}

bool listed(const std::vector<int>& effects, int e) { return std::find(effects.begin(), effects.end(), e) != effects.end(); }

/// A draw from a range, made again until it gives an effect the range offers.
int drawFromRange(Context& ctx, int first, int last) {
  const std::vector<int> offered = availableBetween(ctx.tables, first, last);
  // With nothing on offer the loop below could never end, so an empty range gives 0 here.
  if (offered.empty()) return 0;
  for (;;) {
    // For the range 3 to 6, a draw of 0.6 gives 3 + floor(2.4) = 5. A number that is unavailable
    // or outside the real effects is drawn again.
    const int e = first + num::intFloor(ctx.random.next() * (last - first + 1));
    if (listed(offered, e)) return e;
  }
}

/// The effects a menu offers: 1 to n when the highest is n itself; all the
/// effects available when there are no more of them than entries; else n
/// different effects drawn one by one from 1 to the highest.
std::vector<int> menuEffects(Context& ctx, int top, int entries) {
  if (entries < 1) return {};
  // This case skips the availability test: a highest effect of 4 with 4 entries lists 1 to 4 as
  // they are.
  if (top == entries && entries <= kMostMenuEntries) {
    std::vector<int> effects;
    for (int e = 1; e <= entries; ++e) effects.push_back(e);
    return effects;
  }
  entries = std::min(entries, kMostMenuEntries);
  const std::vector<int> offered = availableBetween(ctx.tables, 1, top);
  // Past this point more effects are on offer than entries to fill, so the loop below can always
  // find another different one. With top 10, a draw of 0.25 gives floor(3.5) = 3. The effects stay
  // in the order drawn, not sorted.
  if (static_cast<int>(offered.size()) <= entries) return offered;
  std::vector<int> effects;
  while (static_cast<int>(effects.size()) < entries) {
    const int e = num::intFloor(ctx.random.next() * top + 1);
    if (listed(offered, e) && !listed(effects, e)) effects.push_back(e);
  }
  return effects;
}

// Needs at least one effect, since the loop accepts only a key from 1 to n; menuMode returns
// before the call when the list is empty.
int menuChoice(Context& ctx, const std::vector<int>& effects) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> entries = miracleMenuEntries(t, effects);
  ui::drawMenu(screen, entries);
  screen.setColour(7);
  ui::printAt(screen, kQuestionColumn, kQuestionRow, t.TermTable(data::terms::kSpell) + "の効果はどれにしますか ?"_sj);
  const int n = static_cast<int>(effects.size());
  int chosen = 0;
  while (chosen < 1 || chosen > n) chosen = ui::keyValue(ui::waitForEntry(ctx, entries));
  // The lower edge 276 is the bottom of a fifth entry, 5 * 23 + 161, so the one box covers a menu
  // of any length.
  screen.filledBox(172, 161, kBoxRight, 276, 0);
  return effects[static_cast<std::size_t>(chosen - 1)];
}

int menuMode(Context& ctx, int top, int entries) {
  data::Tables& t = ctx.tables;
  // All five places are zeroed first, so a shorter or empty menu leaves no entries of an earlier
  // one behind.
  for (int i = 0; i < kMostMenuEntries; ++i) t.ParameterBlock(pb::kFirstMiracleEntry + i) = 0;
  const std::vector<int> effects = menuEffects(ctx, top, entries);
  if (effects.empty()) return 0;
  ui::blankRows(ctx.io.screen(), 7, 15, 0, 80);
  for (std::size_t i = 0; i < effects.size(); ++i) t.ParameterBlock(pb::kFirstMiracleEntry + static_cast<int>(i)) = effects[i];
  return menuChoice(ctx, effects);
}

}  // namespace

// The tests run upwards through adjoining ranges, each relying on the ones before it to have taken
// the lower numbers; their order must not change.
std::string miracleWords(const data::Tables& t, int effect) {
  if (effect < 1 || effect > mir::kCount) return {};
  if (effect <= mir::kLastTermMiracle) return data::miracleTermWords(t, effect);
  if (effect <= mir::kLastAbility) return t.AbilityNames(effect - mir::kFirstAbility) + "度を増加させる"_sj;
  if (effect <= mir::kLastClass) return t.ClassNames(effect - mir::kFirstClass) + "になる"_sj;
  if (effect <= mir::kLastClassGroup) {
    static constexpr std::array<const char*, 3> kSkills{"スキル１つの", "スキル２つの", "スキル３つの"};
    // The literals in kSkills are UTF-8 and are converted before joining, so that the whole string
    // is CP932.
    return sjis::fromUtf8(kSkills[static_cast<std::size_t>(effect - mir::kFirstClassGroup)]) +
           t.TermTable(data::terms::kClass) + "になる"_sj;
  }
  return effect == mir::kCasterDies ? "本人を死亡させる"_sj : "本人を消失させる"_sj;
}

std::vector<ui::MenuEntry> miracleMenuEntries(const data::Tables& t, std::span<const int> effects) {
  std::vector<ui::MenuEntry> entries;
  for (std::size_t k = 0; k < effects.size() && k < kEntryKeys.size(); ++k) {
    // The first entry spans y 163 to 184 and the second 186 to 207. The hit area repeats the box's
    // own corners, so the two have to be changed together.
    const int y = kEntryPitch * static_cast<int>(k + 1);
    entries.push_back({.left = kBoxLeft,
                       .top = y + 140,
                       .right = kBoxRight,
                       .bottom = y + 161,
                       .area = {kBoxLeft, y + 140, kBoxRight, y + 161, kEntryKeys[k]},
                       .label = miracleWords(t, effects[k]),
                       .colour = 13,
                       .graphic = ui::GraphicLabel{.x = 200, .y = y + 143, .magnification = 1, .keyX = 164,
                                                   .keyY = y + 143, .keyText = std::string(kEntryNumbers[k])}});
  }
  return entries;
}

void chooseMiracle(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int spell = num::whole(t.ParameterBlock(pb::kMiracleSpell));
  const int mode = sp::parameter(t, spell, kModeParameter);
  const int first = sp::parameter(t, spell, kFirstParameter);
  const int second = sp::parameter(t, spell, kSecondParameter);
  int effect = 0;
  if (mode == kFixed) {
    // A fixed effect is checked only for being a real number, not for being available.
    effect = first >= 1 && first <= mir::kCount ? first : 0;
  } else if (mode == kDrawnFromRange) {
    effect = drawFromRange(ctx, first, second);
  } else {
    // Here the parameters are the highest effect and the number of entries, not the ends of a
    // range.
    effect = menuMode(ctx, first, second);
  }
  t.ParameterBlock(pb::kMiracleEffect) = effect;
}

}  // namespace tarno::magic

// The character editor's abilities, experience, gold and spell points.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/character/field_editors.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace settings = data::settings;
namespace epb = data::epb;

/// The maximum an ability maximum setting gives: below 40 the setting
/// itself, from 40 up relative to the race's base value (50 = the base).
/// It stays within 1-99: an ability's two digits hold no more, and a larger
/// value would run into the one-time marks above them.
int abilityLimit(const data::Tables& t, int row, int setting, int ability) {
  constexpr int kFirstRelative = 40;
  constexpr int kRelativeZero = 50;
  constexpr int kHighest = 99;
  int limit = setting;
  if (setting >= kFirstRelative) {
    const int race = adv::race(t, row);
    const int base = race < data::kRaceCount ? data::races::baseAbility(t, race, ability) : 0;
    limit = base + setting - kRelativeZero;
  }
  return std::clamp(limit, 1, kHighest);
}


/// A counter asked after `hint` at (23, 23): the typed value rounded to the
/// nearest whole number, asked again while outside 0 to `high`.
void askCounter(Context& ctx, int row, int counter, const char* hint, const char* prompt, int high) {
  ui::printAt(ctx.io.screen(), 23, 23, hint);
  for (;;) {
    const double v = std::round(askNumber(ctx, 19, 21, sjis::fromUtf8(prompt)));
    if (v >= 0 && v <= high) {
      ctx.tables.CharacterCounters(row, counter) = v;
      return;
    }
  }
}

}  // namespace

void editAbility(Context& ctx, int row, int ability, bool chosenByKey) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int maximum = abilityLimit(t, row, settings::specialAbilityMaximum(t), ability);
  const int current = adv::ability(t, row, ability);
  int chosen = 0;
  if (!chosenByKey) {
    screen.clear();
    screen.setColour(7);
    ui::printAt(screen, 19, 5, "能力値をいくつにしますか ?"_sj);
    screen.setColour(6);
    ui::printAt(screen, 19, 7, "（キーボード入力はできません）"_sj);
    ui::printAt(screen, 19, 9, "現在は "_sj + data::printedNumber(current));
    chosen = pickNumberAt(ctx, 1, maximum, std::nullopt);
  } else {
    for (;;) {
      screen.setColour(6);
      ui::printAt(screen, 23, 21, "Input 1 -" + data::printedNumber(maximum));
      ui::printAt(screen, 19, 23, "現在は "_sj + data::printedNumber(current));
      const double v = std::floor(askNumber(ctx, 19, 19, "能力値をいくつにしますか ?  "_sj));
      if (v >= 1 && v <= maximum) {
        chosen = static_cast<int>(v);
        break;
      }
    }
  }
  adv::setAbility(t, row, ability, chosen);
}

void fillAbilities(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    adv::setAbility(t, row, a, abilityLimit(t, row, settings::normalAbilityMaximum(t), a));
  }
}

void editExperience(Context& ctx, int row) {
  askCounter(ctx, row, adv::counter::kExperience, "0 - 1999999999", "経験値をいくつにしますか ?  ", adv::kExperienceCap);
}

void editGold(Context& ctx, int row) {
  constexpr int kMostGold = 999999999;
  askCounter(ctx, row, adv::counter::kGold, "0 - 999999999", "所持金をいくらにしますか ?  ", kMostGold);
}

void editSpellPoints(Context& ctx, int row, int school) {
  data::Tables& t = ctx.tables;
  drawButtonRow(ctx, 23, 21, "ＭＰを増加させますか ?", {{256, 312}, {328, 384}}, "Yes      No", 272);
  const bool yes = waitForChoice(
      ctx,
      [](Click c) {
        if (c.y < 398 || c.x < 256 || c.x > 384) return kNothing;
        return c.x > 312 ? 0 : 1;
      },
      [](char c) {
        if (c == '5' || c == '+' || c == 'Y') return 1;
        return c == '0' || c == '-' || c == 'N' ? 0 : kNothing;
      });
  if (!yes) return;
  // Every level of the school full: nine points a level, as a total or as
  // one nine per level digit (nine digits at most, whatever the setting).
  constexpr int kMostLevels = 9;
  const int levels = school == 0 ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
  const int points = adv::spellPointsAreTotals(t) ? 9 * levels * (levels + 1) / 2
                                                  : static_cast<int>(std::pow(10, std::clamp(levels, 0, kMostLevels))) - 1;
  t.CharacterCounters(row, adv::counter::kHolyPointsLeft + 2 * school) = points;
  t.CharacterCounters(row, adv::counter::kHolyPointsMax + 2 * school) = points;
}

}  // namespace tarno::editor::character

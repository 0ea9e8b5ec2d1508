/*
 * Retires a member whose age in years has passed its limit: the message goes on a cleared screen,
 * the record is marked lost, and the party slot is closed up after the wait for a key or click.
 */
#include "town/age_check.hpp"

#include <cmath>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace adv = data::adventurers;
namespace rules = data::settings;

int lifeSpan(const data::Tables& t, int row) {
  if (rules::noRaces(t)) return 80;
  return data::races::lifeSpan(t, adv::race(t, row));
}

}  // namespace

bool checkAge(Context& ctx, int chosenSlot, int& promptBlink) {
  data::Tables& t = ctx.tables;
  // The record comes from the kCharacter cell, not from `chosenSlot`, so the caller must have set
  // that cell to the slot's member.
  const int row = static_cast<int>(std::lround(t.ParameterBlock(pb::kCharacter).value()));
  if (rules::ageNotUsed(t)) return false;
  // An age equal to the life span is still allowed.
  if (adv::ageYears(t, row) <= lifeSpan(t, row)) return false;

  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.locate(23, 12);
  screen.print(t.CharacterNames(row) + " は高齢のため"_sj);
  screen.locate(27, 14);
  screen.print("引退しました"_sj);
  t.CharacterTable(row, adv::field::kCondition) = adv::condition::kLost;

  // Zeroed before clicks are switched on, so that the test after the wait sees only what this wait
  // left; at 0, clicks are switched off again here.
  t.ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(6);
  ctx.io.clickEvent(true);
  ui::waitKey(ctx, 16, promptBlink);
  if (t.ParameterBlock(pb::kClickFlag) == 0) ctx.io.clickEvent(false);

  party::removeSlot(t, chosenSlot);
  return true;
}

}  // namespace tarno::town

/*
 * Lets the user pick a party member, retires a member who is too old, and leaves a facility.
 * checkAge takes the roster row from ParameterBlock and the slot from the shell state, so both
 * must name the same member before it is called. Once it returns true, slot numbers taken earlier
 * may no longer fit the party.
 */
#include "shell/town_routines.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "load/danger_targets.hpp"
#include "platform/platform.hpp"
#include "shell/party/gold.hpp"
#include "shell/party/rosters.hpp"
#include "shell/party/slots.hpp"
#include "ui/music.hpp"
#include "ui/waits.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace adv = data::adventurers;
namespace rules = data::settings;

constexpr std::array<std::string_view, 9> kSlotKeys{"", "1", "2", "3", "4", "5", "6", "7", "8"};

void drawChooser(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  screen.locate(28, 5);
  screen.print("誰が入りますか ?"_sj);
  party::drawFacilityRoster(screen, ctx.tables);
  ui::drawButton(screen, 414, 79, 482, 119);
  screen.setColour(6);
  screen.locate(50, 5);
  screen.print("0   戻る"_sj);
  ui::drawButton(screen, 510, 79, 610, 119);
  screen.locate(62, 5);
  screen.print("9  " + data::terms::term(ctx.tables, data::terms::kGold) + "を分配"_sj);
}

/// The buttons with their borders: leave, share the gold, then one name box
/// per member; a click anywhere else is ignored.
std::vector<ui::ClickArea> chooserAreas(int members) {
  std::vector<ui::ClickArea> areas{{414, 79, 482, 119, "0"}, {510, 79, 610, 119, "9"}};
  // Slot 1 covers y 139 to 166 and each further slot lies 36 lower. kSlotKeys ends at index 8, so
  // members must not exceed 8.
  for (int s = 1; s <= members; ++s) areas.push_back({86, 36 * s + 103, 218, 36 * s + 130, kSlotKeys[s]});
  return areas;
}

int lifeSpan(const data::Tables& t, int row) {
  if (rules::noRaces(t)) return 80;
  return data::races::lifeSpan(t, adv::race(t, row));
}

}  // namespace

std::optional<int> chooseMember(Context& ctx) {
  drawChooser(ctx);
  for (;;) {
    // Counted anew on each turn, so the areas and the range test below agree.
    const int members = party::memberCount(ctx.tables);
    const std::string key = ui::waitForKeyOrArea(ctx, chooserAreas(members));
    if (key == "0") return std::nullopt;
    if (key == "9") {
      party::shareGold(ctx.tables);
      // The chooser is not drawn again after the sharing; only the wait is repeated.
      continue;
    }
    const int v = ui::keyValue(key);
    // A digit beyond the party, such as 5 with four members, is ignored.
    if (v >= 1 && v <= members) return v;
  }
}

bool checkAge(Context& ctx, ShellState& state) {
  data::Tables& t = ctx.tables;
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

  // Cleared before clicks are switched on, so that an older click is not taken for an answer.
  // After the wait, clicks are switched off only if the flag is still 0.
  t.ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(6);
  ctx.io.clickEvent(true);
  ui::waitKey(ctx, 16, state.promptBlink);
  if (t.ParameterBlock(pb::kClickFlag) == 0) ctx.io.clickEvent(false);

  // Removal goes by slot, while the condition above was set by roster row.
  party::removeSlot(t, state.chosenMember);
  return true;
}

Step leaveFacility(Context& ctx) {
  ui::closePlaceMusic(ctx);
  // Covers the whole roster, not just the party.
  for (int row = 0; row < data::kRosterSize; ++row) {
    load::setDangerTargets(ctx.tables, row, load::dangerLuck(ctx.tables, row));
  }
  return Step::TownHub;
}

}  // namespace tarno::shell

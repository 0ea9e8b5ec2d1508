// The change of weapon as steps under the driver. A pass that took nothing
// up leaves the member as light as it can be, so when even that pass is too
// heavy the change says so once and the battle goes on, rather than asking
// again for ever.

#include "character/weapon_change.hpp"

#include <string>
#include <vector>

#include "character/equip_listing.hpp"
#include "character/item_choice.hpp"
#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/equipping_rules.hpp"
#include "party/item_list.hpp"
#include "party/slot_stats.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;

// One change of weapon for one roster row. Start lists the weapons, Choice takes one or none, and
// End refits armour class and checks the load. Each step returns the next, so a repeated change
// loops in drive instead of nesting calls.
class WeaponChange {
 public:
  WeaponChange(Context& ctx, int row) : ctx_(ctx), row_(row) {}

  // The step's value becomes the site of an error that has none yet. No resume function is given,
  // so errors leave run.
  void run() {
    drive(WeaponStep::Start, WeaponStep::Done,
          [this](WeaponStep step) { return atSite(static_cast<int>(step), [&] { return runStep(step); }); });
  }

 private:
  WeaponStep runStep(WeaponStep step) {
    switch (step) {
      case WeaponStep::Start: return start();
      case WeaponStep::Choice: return choice();
      case WeaponStep::End: return end();
      case WeaponStep::Done: break;
    }
    return WeaponStep::Done;
  }

  data::Tables& t() { return ctx_.tables; }
  platform::Screen& screen() { return ctx_.io.screen(); }

  void clearArea() { screen().filledBox(134, 107, 606, 285, 0); }

  WeaponStep start() {
    // Reset on every pass, so that End judges this pass alone and not an earlier one.
    tookUp_ = false;
    const int power = party::holdingPower(t(), row_);
    const bool large = largeWeaponsAllowed(t(), row_, power);
    ui::blankRows(screen(), 6, 15);
    screen().setColour(6);
    clearArea();
    ui::printAt(screen(), 40, 6, "保持力"_sj + data::printedNumber(power));
    listing_ = listWeapons(t(), row_, power, large);
    if (listing_.cursedSlot != 0) {
      curse(listing_.cursedSlot);
      // Goes through End rather than Done, because the armour class refit and the load check are
      // still due.
      return WeaponStep::End;
    }
    return listing_.offered.empty() ? WeaponStep::End : WeaponStep::Choice;
  }

  WeaponStep choice() {
    std::vector<ChoiceLine> lines;
    for (const int slot : listing_.offered) {
      // Offered slots count from 1, while shownSlot is given an index one lower.
      const party::ShownSlot shown = party::shownSlot(t(), row_, slot - 1);
      const bool trueName = party::showsTrueName(t(), shown);
      // The large mark is given only when the true name shows, so a name with "?" doesn't reveal
      // the weapon's kind.
      lines.push_back({party::shownName(t(), shown) + (trueName ? "" : "?"),
                       trueName && data::items::kind(t(), shown.item) == data::items::kLargeWeapon});
    }
    screen().setColour(7);
    ui::printAt(screen(), 17, 6, "どれを使用しますか ?"_sj);
    drawChoice(ctx_, weaponChangeLayout(), lines);
    const int n = waitForChoice(ctx_, weaponChangeLayout(), static_cast<int>(lines.size()));
    if (n == 0) return WeaponStep::End;
    // Line n of the choice is element n - 1: with slots 2 and 5 offered, answer 2 takes slot 5.
    const int slot = listing_.offered[n - 1];
    tookUp_ = true;
    // A curse met here still counts as a weapon taken up, since tookUp_ is already set.
    if (takeWeapon(t(), row_, slot)) curse(slot);
    return WeaponStep::End;
  }

  void curse(int slot) {
    ui::blankRows(screen(), 6, 15);
    clearArea();
    showCurse(ctx_, row_, slot);
  }

  WeaponStep end() {
    // One member's change must not undo the party's armour spells.
    party::refitArmourClass(t());
    if (!party::overWeightLimit(t(), row_)) {
      clearArea();
      return WeaponStep::Done;
    }
    clearArea();
    ui::blankRows(screen(), 7, 15);
    showOverweight(ctx_);
    // Too heavy after taking a weapon starts a new pass with a fresh listing; otherwise the change
    // finishes.
    return tookUp_ ? WeaponStep::Start : WeaponStep::Done;
  }

  Context& ctx_;
  int row_;
  // Filled by start and read by choice, so the slots belong to the current pass.
  Listing listing_;
  bool tookUp_ = false;
};

}  // namespace

void changeWeapon(Context& ctx, int row) {
  ctx.tables.ParameterBlock(data::pb::kCharacter) = row;
  WeaponChange(ctx, row).run();
}

}  // namespace tarno::character

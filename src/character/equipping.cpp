// The equipping command as steps under the driver: the holding power, the
// seven kinds, the weight test. A pass that put nothing on leaves the member
// as light as it can be, so when even that pass is too heavy the command
// says so once and ends rather than asking again for ever.

#include "character/equipping.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "character/equip_listing.hpp"
#include "character/item_choice.hpp"
#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/equipping_rules.hpp"
#include "party/item_list.hpp"
#include "party/slot_stats.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

class Equipping {
 public:
  Equipping(Context& ctx, Member member) : ctx_(ctx), row_(member.row) {}

  void run() {
    drive(EquipStep::Start, EquipStep::Done,
          [this](EquipStep step) { return atSite(static_cast<int>(step), [&] { return runStep(step); }); });
  }

 private:
  EquipStep runStep(EquipStep step) {
    switch (step) {
      case EquipStep::Start: return start();
      case EquipStep::Kind: return kind();
      case EquipStep::Weight: return weight();
      case EquipStep::Done: break;
    }
    return EquipStep::Done;
  }

  data::Tables& t() { return ctx_.tables; }
  platform::Screen& screen() { return ctx_.io.screen(); }

  EquipStep start() {
    power_ = party::holdingPower(t(), row_);
    step_ = 1;
    putOnInPass_ = false;
    return EquipStep::Kind;
  }

  EquipStep kind() {
    runKindStep();
    return ++step_ > kEquipSteps ? EquipStep::Weight : EquipStep::Kind;
  }

  void runKindStep() {
    ui::blankRows(screen(), 9, 23);
    screen().setColour(6);
    screen().filledBox(140, 243, 496, 419, 0);
    ui::printAt(screen(), 30, 12,
                stepUsesHoldingPower(step_) ? "保持力"_sj + data::printedNumber(power_) : std::string(10, ' '));
    const Listing listing = listEquipStep(t(), row_, step_, power_);
    if (listing.cursedSlot != 0) return curse(listing.cursedSlot);
    if (listing.offered.empty()) return;
    std::vector<ChoiceLine> lines;
    for (const int slot : listing.offered) lines.push_back(lineOf(slot));
    screen().setColour(7);
    ui::printAt(screen(), 17, 11, terms::term(t(), stepWord(step_)) + " はどれを使用しますか ?"_sj);
    drawChoice(ctx_, equippingLayout(), lines);
    const int n = waitForChoice(ctx_, equippingLayout(), static_cast<int>(lines.size()));
    if (n == 0) return;
    const int slot = listing.offered[n - 1];
    const Taken taken = takeEquipChoice(t(), row_, step_, slot, power_);
    if (!taken.putOn) return;
    putOnInPass_ = true;
    markOnSheet(slot);
    if (taken.curses) curse(slot);
  }

  ChoiceLine lineOf(int slot) {
    const party::ShownSlot shown = party::shownSlot(t(), row_, slot - 1);
    const bool trueName = party::showsTrueName(t(), shown);
    return {party::shownName(t(), shown) + (trueName ? "" : "?"),
            trueName && data::items::isLarge(t(), shown.item)};
  }

  /// The "*" before the item's name in the sheet's item list.
  void markOnSheet(int slot) {
    const int n = party::itemSlotCount(t());
    const int s = slot - 1;
    const int perRow = std::max(1, n / 2);  // a slot count below 2 comes only from a damaged file
    const int column = n == data::adventurers::kItemSlotCount ? 16 * (s % 5) : 6 + 18 * (s % perRow);
    screen().setColour(6);
    ui::printAt(screen(), column, 7 + 2 * s / n, "*");
  }

  void curse(int slot) {
    ui::blankRows(screen(), 9, 23);
    screen().filledBox(140, 189, 606, 419, 0);
    showCurse(ctx_, row_, slot);
  }

  EquipStep weight() {
    party::rebuildSlotStats(t());
    if (!party::overWeightLimit(t(), row_)) return EquipStep::Done;
    ui::blankRows(screen(), 9, 23);
    showOverweight(ctx_);
    return putOnInPass_ ? EquipStep::Start : EquipStep::Done;
  }

  Context& ctx_;
  int row_;
  int power_ = 0;
  int step_ = 1;
  bool putOnInPass_ = false;
};

}  // namespace

void equip(Context& ctx, Member member) { Equipping(ctx, member).run(); }

}  // namespace tarno::character

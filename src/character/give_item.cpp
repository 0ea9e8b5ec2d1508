// Giving items: the receiver is chosen once (fixed in a party of two), then
// items go over one at a time until the receiver is full, nothing that may
// be given is left, or the user goes back.

#include <optional>
#include <string>
#include <vector>

#include "character/commands.hpp"
#include "character/item_grid.hpp"
#include "character/sheet.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/item_list.hpp"
#include "party/member_picker.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kRefusalPauseMs = 600;
constexpr ui::ClickArea kReceiverBack{356, 226, 441, 260, "0"};

std::string plain(int v) { return data::longLine(v); }

/// The receiver's place, or 0 for back. The giver and a full member cannot
/// be chosen; the others show how many items they carry.
int receiverPlace(Context& ctx, Member giver) {
  const data::Tables& t = ctx.tables;
  const int members = party::memberCount(t);
  if (members == 2) return 3 - giver.place;
  const int slots = rules::itemSlots(t);
  std::vector<party::PickerPlace> lines;
  for (int p = 1; p <= members; ++p) {
    const int row = party::memberRow(t, p);
    const bool full = isFull(t, row);
    const int count = full ? slots : party::carriedCount(t, row);
    lines.push_back({p != giver.place && !full, p == giver.place ? "" : plain(count) + " / " + plain(slots)});
  }
  const party::Picker picker{.look = party::PickerLook::Receiver, .back = kReceiverBack, .places = lines};
  party::drawPicker(ctx, picker);
  return party::waitForPick(ctx, picker);
}

void refuse(Context& ctx, const std::string& message) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(3);
  ui::printAt(screen, 17, 11, message);
  screen.setColour(6);
  ctx.io.sleep(kRefusalPauseMs);
}

/// The giver's pick of an item that may go to `receiver`: its slot, or
/// nothing for back. Refused picks say why and ask again.
std::optional<int> pickGift(Context& ctx, Member giver, int receiver, int drawn) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::string& item = terms::term(t, terms::kItem);
  for (;;) {
    ui::printAt(screen, 17, 11, std::string(36, ' '));
    screen.setColour(7);
    ui::printAt(screen, 19, 11, "どの"_sj + item + "を渡しますか ?"_sj);
    const std::optional<int> slot = pickItem(ctx, giver.row, drawn);
    if (!slot) return std::nullopt;
    if (adv::itemState(t, giver.row, *slot) != adv::ItemState::kCarried) {
      refuse(ctx, terms::term(t, terms::kEquipping) + "している"_sj + item + "は渡せません"_sj);
    } else if (!party::mayCarry(t, receiver, adv::itemNumber(t, giver.row, *slot))) {
      refuse(ctx, "所持可能重量オーバーのため渡せません"_sj);
    } else {
      return slot;
    }
  }
}

}  // namespace

bool isFull(const data::Tables& t, int row) { return party::firstFreeSlot(t, row) == 0; }

void giveItem(Context& ctx, Member giver) {
  data::Tables& t = ctx.tables;
  const int place = receiverPlace(ctx, giver);
  if (place == 0) return;
  const int receiver = party::memberRow(t, place);
  for (;;) {
    ctx.io.screen().filledBox(128, 226, 492, 422, 0);
    const GridCount grid = drawItemGrid(ctx, giver.row, true);
    if (grid.drawn == 0 || grid.drawn == grid.equipped) return;
    const std::optional<int> slot = pickGift(ctx, giver, receiver, grid.drawn);
    if (!slot) return;
    const int free = party::firstFreeSlot(t, receiver);
    if (free == 0) return;
    t.CharacterTable(receiver, adv::field::kFirstItemSlot + free - 1) =
        t.CharacterTable(giver.row, adv::field::kFirstItemSlot + *slot - 1).value();
    party::takeOutItem(t, giver.row, *slot);
    party::showItemList(ctx);
    ctx.io.screen().setColour(6);
    if (rules::weightLimitRule(t) == rules::kWeightLimitLowersAbility5 &&
        rules::itemWeightRule(t) == rules::kWeightOfEverything) {
      drawSheet(ctx, giver.row);  // the agility the weight takes away changes with each gift
    }
    if (isFull(t, receiver)) return;
  }
}

}  // namespace tarno::character

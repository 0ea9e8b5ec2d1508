// Giving gold: the receiver (fixed in a party of two), then all the gold or
// a typed amount. A typed amount never raises the receiver above the gold
// cap; giving all has no cap but stops at the largest counter a save keeps.

#include <cstdint>
#include <string>
#include <vector>

#include "character/commands.hpp"
#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "party/member_picker.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;

constexpr std::int64_t kPurseLimit = data::adventurers::kLargestCounter;
constexpr ui::ClickArea kReceiverBack{354, 226, 443, 260, "0"};
constexpr ui::ClickArea kAllGold{162, 332, 350, 375, "1"};
constexpr ui::ClickArea kTypedAmount{162, 376, 350, 424, "2"};

Long& gold(data::Tables& t, int row) { return t.CharacterCounters(row, adv::counter::kGold); }

/// The receiver's place, or 0 for back; the giver cannot be chosen.
int receiverPlace(Context& ctx, Member giver) {
  const int members = party::memberCount(ctx.tables);
  if (members == 2) return 3 - giver.place;
  std::vector<party::PickerPlace> lines;
  for (int p = 1; p <= members; ++p) lines.push_back({p != giver.place, ""});
  const party::Picker picker{.look = party::PickerLook::Receiver, .back = kReceiverBack, .places = lines};
  party::drawPicker(ctx, picker);
  return party::waitForPick(ctx, picker);
}

/// Whether the user wants to type an amount rather than give all.
bool askTypedAmount(Context& ctx, int receiverRow) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(128, 226, 480, 422, 0);
  ui::printAt(screen, 0, 13, std::string(80, ' '));
  screen.filledBox(100, 280, 610, 431, 0);
  screen.setColour(7);
  ui::printAt(screen, 23, 14, "どちらにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 23, 17, adv::name(t, receiverRow) + "に"_sj);
  ui::drawButton(screen, 162, 332, 350, 370);
  ui::drawButton(screen, 162, 386, 350, 424);
  ui::printAt(screen, 19, 19, "1   "_sj + data::terms::term(t, data::terms::kGoldCarried) + "の全額を渡す"_sj);
  ui::printAt(screen, 19, 22, "2   渡す額を指定する"_sj);
  const std::vector<ui::ClickArea> areas{kAllGold, kTypedAmount};
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "1") return false;
    if (key == "2") return true;
  }
}

/// Asks until the typed amount is one the giver has and the receiver may
/// take; 0 (an empty line, or one with no number first) gives nothing.
std::int32_t askAmount(Context& ctx, std::int32_t giverGold, std::int32_t receiverGold) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    for (int r = 13; r <= 22; ++r) ui::printAt(screen, 10, r, std::string(65, ' '));
    screen.filledBox(100, 280, 610, 431, 0);
    screen.setColour(7);
    screen.locate(21, 15);
    const double typed = ui::typedValue(ctx.io.lineInput("いくら渡しますか ?  "_sj));
    // Tested before it is made whole: a number beyond a purse is more than any gold.
    if (!(typed > -1 && typed < static_cast<double>(kPurseLimit))) continue;
    const std::int32_t amount = num::toInt32Cell(typed);
    if (amount > giverGold || amount < 0) continue;
    if (amount == 0) return 0;
    if (static_cast<std::int64_t>(receiverGold) + amount > adv::kGoldCap) continue;
    return amount;
  }
}

}  // namespace

void giveGold(Context& ctx, Member giver) {
  data::Tables& t = ctx.tables;
  const int place = receiverPlace(ctx, giver);
  if (place == 0) return;
  const int receiver = party::memberRow(t, place);
  const bool typed = askTypedAmount(ctx, receiver);
  const std::int64_t g = gold(t, giver.row).value();
  const std::int64_t r = gold(t, receiver).value();
  std::int64_t amount = g;
  if (typed) {
    amount = askAmount(ctx, static_cast<std::int32_t>(g), static_cast<std::int32_t>(r));
  } else if (r + g > kPurseLimit) {
    amount = kPurseLimit - r;  // what does not fit stays with the giver
  }
  gold(t, receiver) = static_cast<double>(r + amount);
  gold(t, giver.row) = static_cast<double>(g - amount);
}

}  // namespace tarno::character

// The pub's two pickers that change the party: who joins it from the
// waiting list, and who leaves it. Both draw over the pub's screen.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "town/party_forming.hpp"
#include "town/pub_parts.hpp"
#include "town/visit_parts.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

// Index 0 is a blank filler, so member n finds its key at index n. The last index is 8, which
// bounds the count pickMember can work with.
constexpr std::array<std::string_view, 9> kSlotKeys{"", "1", "2", "3", "4", "5", "6", "7", "8"};

/// The waiting list as buttons with their keys; returns how many there are.
int drawWaitingButtons(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  const std::vector<int> rows = waitingRows(t);
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    // Each entry is 18 dots high: entry 1 covers y 18 to 35 and entry 2 covers 36 to 53.
    // pickWaiting repeats these numbers for its click areas, so the two must change together.
    ui::drawButton(screen, 12, 18 * n, 116, 18 * n + 17);
    ui::printAt(screen, 0, n, waitingKey(n));
    ui::printAt(screen, 2, n, t.CharacterNames(rows[n - 1]));
  }
  return static_cast<int>(rows.size());
}

/// The question on row 22 and the back button beside it.
void drawQuestion(Context& ctx, int column, const std::string& question, int backLeft, int backRight) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, column, 22, question);
  ui::drawButton(screen, backLeft, 390, backRight, 420);
  screen.setColour(6);
  ui::printAt(screen, 52, 22, "0  戻る"_sj);
}

/// The back button's click area: inside its border.
constexpr ui::ClickArea kBack{432, 390, 480, 420, "0"};

/// The waiting entry chosen (1 to `count`), or 0 for back.
int pickWaiting(Context& ctx, int count) {
  std::vector<ui::ClickArea> areas{kBack};
  for (int n = 1; n <= count; ++n) areas.push_back({12, 18 * n, 116, 18 * n + 17, waitingKey(n)});
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    const std::optional<int> n = waitingEntryOfKey(key);
    // A key may name no entry, or one beyond the end of the list. Both go back to waiting, so the
    // caller can index the list with the result less one.
    if (n && *n <= count) return *n;
  }
}

/// The member chosen (1 to `count`), or 0 for back.
int pickMember(Context& ctx, int count) {
  std::vector<ui::ClickArea> areas{kBack};
  // The same box as the button pubRemove draws: member 1 takes y 68 to 92, member 2 takes 104 to
  // 128.
  for (int n = 1; n <= count; ++n) areas.push_back({372, 36 * n + 32, 476, 36 * n + 56, kSlotKeys[n]});
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    const int n = ui::keyValue(key);
    if (n >= 1 && n <= count) return n;
  }
}

/// The party's names without their buttons.
void drawPartyNames(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  for (int k = 1; k <= party::memberCount(t); ++k) {
    // The fill starts at x 363, left of the button's edge at 372, so the border goes too. The two
    // blanks before the name put it at column 47, where pubRemove printed it.
    screen.filledBox(363, 36 * k + 32, 476, 36 * k + 56, 0);
    ui::printAt(screen, 45, 2 * k + 2, "  " + t.CharacterNames(party::memberRow(t, k)));
  }
}

}  // namespace

TownStep pubAdd(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  // A full party, like an empty waiting list below, ends the step before the question is drawn and
  // goes back to the pub's wait.
  if (partyFull(t)) return TownStep::PubWait;
  const int count = drawWaitingButtons(v.ctx);
  if (count == 0) return TownStep::PubWait;
  screen.filledBox(16, 382, 618, 430, 0);
  screen.filledBox(370, 352, 630, 372, 0);
  ui::blankRows(screen, 21, 23);
  drawQuestion(v.ctx, 19, "誰を"_sj + t.TermTable(terms::kParty) + "に加えますか ?"_sj, 428, 484);

  const int n = pickWaiting(v.ctx, count);
  // The names lose their buttons whatever the answer was, before the way back and the joining
  // part.
  drawWaitingNames(v.ctx);
  if (n == 0) {
    screen.filledBox(428, 390, 484, 420, 0);
    // The 55 blanks cover columns 19 to 73, which takes in both the question and the back label at
    // column 52.
    ui::printAt(screen, 19, 22, std::string(55, ' '));
    drawNameHint(v.ctx);
    return TownStep::PubMenu;
  }
  // Entries count from 1 and the list from 0, so entry 3 is element 2. The row has to be read
  // before joinParty changes the party.
  const int row = waitingRows(t)[n - 1];
  // A refused entry starts this step again, with the buttons and the question drawn afresh.
  if (!mayJoin(t, row)) return TownStep::PubAdd;
  joinParty(t, row);
  party::markRegeneration(t);
  return TownStep::PubStart;
}

TownStep pubRemove(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int count = party::memberCount(t);
  if (count < 1) return TownStep::PubWait;
  screen.filledBox(16, 382, 618, 431, 0);
  for (int n = 1; n <= count; ++n) {
    ui::drawButton(screen, 372, 36 * n + 32, 476, 36 * n + 56);
    screen.graphicText(355, 36 * n + 36, std::string(1, ' ').append(std::to_string(n)), 13);
    screen.setColour(6);
    ui::printAt(screen, 47, 2 * n + 2, t.CharacterNames(party::memberRow(t, n)));
  }
  ui::blankRows(screen, 21, 23);

  // A lone member is not asked about: n stays 1, pickMember is skipped and the member leaves at
  // once.
  int n = 1;
  if (count > 1) {
    screen.filledBox(370, 352, 630, 372, 0);
    drawQuestion(v.ctx, 18, "誰を"_sj + t.TermTable(terms::kParty) + "からはずしますか ?"_sj, 432, 480);
    n = pickMember(v.ctx, count);
  }
  if (n == 0) {
    // Going back undoes the picker's drawing piece by piece: the member buttons, the back button's
    // box, then columns 10 to 77 of row 22, before the hint returns.
    drawPartyNames(v.ctx);
    screen.filledBox(432, 390, 480, 420, 0);
    ui::printAt(screen, 10, 22, std::string(68, ' '));
    drawNameHint(v.ctx);
    return TownStep::PubMenu;
  }
  leaveParty(t, n);
  party::markRegeneration(t);
  return TownStep::PubStart;
}

}  // namespace tarno::town

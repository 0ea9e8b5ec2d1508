// The camp's entries 3 to 10: the screens behind the reference and settings
// entries, the gold sharing, and the question before disbanding, suspending
// and quitting.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "data/files/scenario_files.hpp"
#include "dungeon/camp_menu.hpp"
#include "dungeon/lying_adventurers.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/settings/settings.hpp"
#include "ui/music.hpp"
#include "ui/trap_kinds.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;

// These match the entry numbers of the camp menu, which `camp` passes on unchanged.
constexpr int kDisband = 3;
constexpr int kSuspend = 6;

constexpr ui::YesNoPlace kButtons{.yesLeft = 220, .yesRight = 288, .noLeft = 308, .noRight = 376, .top = 400, .bottom = 428,
                                  .yesLabelX = 230, .noLabelX = 326, .labelY = 405};

// Asks the question for disbanding, suspending or quitting and returns true for yes.
bool ask(Walk& w, int entry) {
  platform::Screen& screen = w.ctx.io.screen();
  ui::printAt(screen, 20, 18, std::string(40, ' '));
  screen.setColour(7);
  ui::printAt(screen, 25, 20,
                 entry == kCampQuit ? "ＳＡＶＥしなくていいですか ?"_sj : "本当に中断してよろしいですか ?"_sj);
  // The suspend question is printed first and its verb then overwritten: 本当に takes six columns
  // from column 25, so 中断 starts at column 31, where the disband term goes.
  if (entry == kDisband) ui::printAt(screen, 31, 20, terms::term(w.t(), terms::kDisband));
  const auto buttons = ui::yesNoButtons(kButtons);
  ui::drawMenu(screen, buttons);
  const ui::YesNoAnswer answer = ui::waitForYesNo(w.ctx, buttons);
  // A click clears both buttons; a key leaves them.
  if (answer.clicked) screen.filledBox(kButtons.yesLeft, kButtons.top, kButtons.noRight, kButtons.bottom, 0);
  return answer.yes;
}

/// Every member lies, by its record, on the party's floor and square.
void recordWhereMembersLie(Walk& w) {
  // Needs the member count and the member list, so it must run before `disband` clears them.
  data::Tables& t = w.t();
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    leaveLying(t, party::memberRow(t, slot), w.state.currentFloor);
  }
}

// The order matters: the armour bonus is reached through the member list, which the last loop
// wipes along with the member count. That loop clears every element from `kMemberCount` through
// `kTimedLight`, so an element numbered between them is cleared too.
void disband(data::Tables& t) {
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    t.CharacterTable(party::memberRow(t, slot), data::adventurers::field::kAcBonus) = 0;
  }
  for (int row = 0; row < data::party::kMaxMembers; ++row) {
    for (int f = 0; f < party::kMemberFields; ++f) t.PartySlotStats(row, f) = 0;
  }
  for (int e = pe::kMemberCount; e <= pe::kTimedLight; ++e) t.PartyState(e) = 0;
}

}  // namespace

// An empty result sends `camp` round its loop to draw the menu again; a filled one leaves the
// dungeon.
Detour confirmCampEntry(Walk& w, int entry) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  ui::printAt(screen, 20, 12, std::string(50, ' '));
  screen.filledBox(1, 256, 639, 431, 0);
  switch (entry) {
    case 4: findAdventurers(w); return std::nullopt;
    case 5: w.handovers.spells.reference(w.ctx); return std::nullopt;
    case 7: ui::showTrapKinds(w.ctx); return std::nullopt;
    case 8: ui::runSettings(w.ctx); return std::nullopt;
    case 9: shareCampGold(t); return std::nullopt;
    default: break;
  }
  // Only entries 3, 6 and quitting get this far. A no returns before anything has changed, with
  // the camp's music still open.
  if (!ask(w, entry)) return std::nullopt;
  ui::closePlaceMusic(w.ctx);
  recordWhereMembersLie(w);
  // Quitting leaves before `saveGame`, so the records just written stay in memory only.
  if (entry == kCampQuit) return leave(w, Outcome::End);
  if (entry == kDisband) disband(t);
  // Saving comes after disbanding, so the stored game already has the empty party. Suspending
  // stores the party as it stands and ends the program, while disbanding goes on to the town.
  data::files::saveGame(w.ctx);
  return leave(w, entry == kSuspend ? Outcome::End : Outcome::Town);
}

}  // namespace tarno::dungeon

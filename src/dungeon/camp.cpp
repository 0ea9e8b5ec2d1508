// The camp: its music, the party panel, the menu and the dispatch of the
// choice. Only resuming returns to the walk; the screens behind the other
// entries come back to the camp's start or leave the dungeon.

#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "dungeon/camp_menu.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/panel.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/music.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;

void drawCampScreen(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  t.ParameterBlock(data::pb::kPanelRow) = 2;
  party::drawPartyPanel(screen, t);
  screen.setColour(6);
  ui::printAt(screen, 23, 1, terms::term(t, terms::kParty) + "は"_sj + terms::term(t, terms::kRest) + "しています"_sj);
  screen.setColour(7);
  ui::printAt(screen, 29, 12, "何をしますか ?"_sj);
  drawCampMenu(screen, t);
}

int readCampChoice(Walk& w) {
  const bool testPlay = pb::test_play::inTestPlay(w.t().ParameterBlock(pb::kTestPlayState));
  return ui::waitForMeaning(
      w.ctx, [testPlay](const std::string& key) { return campKeyChoice(key, testPlay); },
      [testPlay](ui::Click c) { return campClickChoice(c.x, c.y, testPlay); });
}

/// Entry 1: the character screen in full, and where it leaves the party.
Detour lookAtMembers(Walk& w) {
  data::Tables& t = w.t();
  // A cast's out-code left from before must not be taken for this call's.
  t.ParameterBlock(pb::kSpellOrItem) = 0;
  switch (w.handovers.characterScreen(w.ctx, {character::ScreenMode::Full, 0})) {
    case character::ScreenEnd::InRock: return DungeonStep::InRock;
    case character::ScreenEnd::AboveSurface: return DungeonStep::PartyFallen;
    case character::ScreenEnd::InTown:
      ui::closePlaceMusic(w.ctx);
      return leave(w, Outcome::Town);
    case character::ScreenEnd::Left:
    case character::ScreenEnd::Moved: break;
  }
  w.state.currentFloor = num::intFloor(t.PartyState(pe::kFloorAndFacing) / 100);
  return std::nullopt;
}

}  // namespace

Detour camp(Walk& w) {
  data::Tables& t = w.t();
  bool music = true;
  for (;;) {
    if (music) ui::startPlaceMusic(w.ctx, "CAMP");
    music = true;
    drawCampScreen(w);
    const int choice = readCampChoice(w);
    if (choice == kCampEditor) return leave(w, Outcome::Editor);
    if (choice == kCampHelp) {
      showMovementHelp(w);
      continue;
    }
    platform::Screen& screen = w.ctx.io.screen();
    ui::printAt(screen, 20, 12, std::string(50, ' '));
    screen.filledBox(2, 256, 638, 431, 0);
    if (choice == 0) {
      for (int row = 0; row < party::memberCount(t); ++row) t.PartySlotStats(row, data::battle::slot::kPendingDrain) = 0;
      screen.clear();
      ui::closePlaceMusic(w.ctx);
      return std::nullopt;
    }
    if (!campEntryUsable(t, choice)) {
      music = false;
      continue;
    }
    if (choice >= 3) {
      if (Detour d = confirmCampEntry(w, choice)) return d;
      continue;
    }
    if (choice == 2) {
      reorderParty(w);
      continue;
    }
    if (Detour d = lookAtMembers(w)) return d;
  }
}

}  // namespace tarno::dungeon

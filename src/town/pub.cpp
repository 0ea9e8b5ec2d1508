// The pub: its screen from the start, its menu and its input wait, and the
// entries that lead away from it and back to its start.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/geometry.hpp"
#include "platform/platform.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "town/click_tokens.hpp"
#include "town/party_forming.hpp"
#include "town/pub_parts.hpp"
#include "town/screen_text.hpp"
#include "town/visit_parts.hpp"
#include "ui/menu.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/settings/settings.hpp"
#include "ui/waits.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kGraphicMenuColour = 13;
constexpr int kRefusedGraphicColour = 5;
/// The lower row of entries takes clicks down to the screen's edge.
constexpr int kScreenBottom = platform::kSurfaceHeight - 1;

std::string classNameCut(const data::Tables& t, int row, std::size_t bytes) {
  return std::string(sjis::cutToBytes(t.ClassNames(adv::classRow(t, row)), bytes));
}

/// HP in four positions, " / ", then the maximum as a plain number.
void printHitPoints(platform::Screen& screen, const data::Tables& t, int row, int column, int textRow) {
  // 25 hit points make seven bytes, and the maximum starts 6 columns on, over the last blank.
  // 12345 makes eight bytes and moves it to 7.
  const std::string hitPoints = ui::rightAligned(num::whole(t.CharacterTable(row, adv::field::kHitPoints)), 4) + " / ";
  ui::printAt(screen, column, textRow, hitPoints);
  // A value past its four positions pushes the maximum on, so the "/" stands.
  const int maxOffset = std::max(6, static_cast<int>(hitPoints.size()) - 1);
  ui::printAt(screen, column + maxOffset, textRow, plainNumber(num::whole(t.CharacterTable(row, adv::field::kMaxHitPoints))));
}

void drawFixedParts(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.box(0, 17, 360, 380, 9);
  // The frame grows with the party limit: for six places it ends at y 36 * 6 + 58 = 274.
  screen.box(361, 65, 639, 36 * partyLimit(t) + 58, 11);
  screen.setColour(7);
  ui::printAt(screen, 3, 0, "待機中の"_sj + t.TermTable(terms::kAdventurer));
  ui::printAt(screen, 49, 1, t.TermTable(terms::kParty) + "参加の"_sj + t.TermTable(terms::kAdventurer));
  screen.graphicText(376, 42, "名前"_sj, 7);
  screen.graphicText(480, 42, t.TermTable(terms::kClass), 7);
  screen.graphicText(576, 42, t.TermTable(terms::kHitPoints), 7);
  if (rules::alignmentUsed(t)) screen.graphicText(536, 42, "性格"_sj, 7);
  screen.setColour(6);
  const std::string& name = t.TermTable(terms::kPub);
  ui::printAt(screen, sjis::centredColumn(40, name), 0, name);
  drawNameHint(ctx);
}

/// Returns how many waiting adventurers it listed.
int drawWaitingList(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const bool alignments = rules::alignmentUsed(t);
  screen.setColour(6);
  const std::vector<int> rows = waitingRows(t);
  // Entry n stands on text row n, which is the row that pubAreas covers with its click box from y
  // 18 * n.
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    const int row = rows[n - 1];
    ui::printAt(screen, 2, n, t.CharacterNames(row));
    // The class name gets two bytes more when no alignment column follows it.
    ui::printAt(screen, 15, n, classNameCut(t, row, alignments ? 8 : 10));
    if (alignments) ui::printAt(screen, 24, n, t.AlignmentNames(adv::alignment(t, row)));
    ui::printAt(screen, 27, n, "LV." + ui::rightAligned(adv::level(t, row), 3));
    printHitPoints(screen, t, row, 34, n);
  }
  return static_cast<int>(rows.size());
}

void drawParty(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const bool alignments = rules::alignmentUsed(t);
  screen.setColour(6);
  for (int k = 1; k <= party::memberCount(t); ++k) {
    const int row = party::memberRow(t, k);
    // Member k stands on text row 2k + 2, so member 1 is on row 4, inside the click box from y 67
    // to 95 that pubAreas gives that place.
    ui::printAt(screen, 47, 2 * k + 2, t.CharacterNames(row));
    ui::printAt(screen, 60, 2 * k + 2, classNameCut(t, row, alignments ? 4 : 6));
    if (alignments) ui::printAt(screen, 65, 2 * k + 2, t.AlignmentNames(adv::alignment(t, row)));
    printHitPoints(screen, t, row, 68, 2 * k + 2);
  }
}

ui::MenuEntry menuEntry(int key, int left, int top, int bottom, int clickBottom, std::string label, bool enabled) {
  static constexpr std::array<std::string_view, 6> kKeys{"0", "1", "2", "3", "4", "5"};
  // The middle column's buttons are wider: from 226 they reach 414, while the outer ones run from
  // 26 to 198 and from 442 to 614.
  const int right = left + (left == 226 ? 188 : 172);
  const int textX = left - 10;
  const int textY = top + 3;
  // The drawn box ends at the bottom and the click area at its own lower edge. The text column and
  // row stay 0 because the label is placed in pixels.
  ui::MenuEntry entry{left, top, right, bottom,
                      {left, top, right, clickBottom, kKeys[key]},
                      0, 0, std::move(label), kGraphicMenuColour, enabled,
                      ui::GraphicLabel{textX + 24, textY, 1, textX, textY}};
  entry.refusedColour = kRefusedGraphicColour;
  return entry;
}

/// The six entries; entries 4 and 5 are drawn as one line of text over two
/// buttons, each its own part of that line.
std::vector<ui::MenuEntry> pubEntries(const data::Tables& t) {
  // pubMenu draws these entries and pubAreas takes its click areas from them, so both follow the
  // party and the waiting list as they stand at the call.
  const int members = party::memberCount(t);
  const bool someoneWaits = !waitingRows(t).empty();
  const std::string& party = t.TermTable(terms::kParty);
  return {
      menuEntry(1, 26, 382, 405, 405, party + "に加える"_sj, !partyFull(t) && someoneWaits),
      menuEntry(2, 226, 382, 405, 405, party + "からはずす"_sj, members > 0),
      menuEntry(3, 442, 382, 405, 405, t.TermTable(terms::kAdventurer) + "を見る"_sj, members > 0),
      menuEntry(4, 26, 407, 430, kScreenBottom, "設定を変更する"_sj, true),
      menuEntry(5, 226, 407, 430, kScreenBottom, t.TermTable(terms::kSpell) + "の効果を見る"_sj, true),
      menuEntry(0, 442, 407, 430, kScreenBottom, "外に出る"_sj, true),
  };
}

/// The entries' areas, then the members' names, then the waiting names.
std::vector<ui::ClickArea> pubAreas(const data::Tables& t, int waitingCount) {
  // The names carry tokens because the digit keys belong to the menu: a click on the first waiting
  // name must not read as key 1, which starts an add.
  std::vector<ui::ClickArea> areas = ui::menuAreas(pubEntries(t));
  for (int k = 1; k <= party::memberCount(t); ++k) areas.push_back({372, 36 * k + 31, 476, 36 * k + 59, memberToken(k)});
  for (int n = 1; n <= waitingCount; ++n) areas.push_back({12, 18 * n, 116, 18 * n + 17, listToken(n)});
  return areas;
}

void openCharacterScreen(Visit& v, int place) {
  // pubWait goes back to PubStart after this, which rebuilds the slot stats and draws the whole
  // pub again.
  v.handovers.characterScreen(v.ctx, {character::ScreenMode::Full, place});
}

/// A waiting adventurer's sheet until a key or a click.
void showWaitingSheet(Visit& v, int row) {
  data::Tables& t = v.ctx.tables;
  v.ctx.io.screen().clear();
  t.ParameterBlock(pb::kCharacter) = row;
  v.handovers.sheet(v.ctx, row);
  // The flag is set to 0 before click events are switched on, so the wait starts without an old
  // click noted in it.
  t.ParameterBlock(pb::kClickFlag) = 0;
  v.ctx.io.screen().setColour(4);
  v.ctx.io.clickEvent(true);
  // A key that ends the wait leaves the click event switched on, so it is switched off here; an
  // empty answer skips that.
  if (!ui::waitKey(v.ctx, 22, v.promptBlink).empty()) v.ctx.io.clickEvent(false);
}

}  // namespace

int drawWaitingNames(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  const std::vector<int> rows = waitingRows(t);
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    screen.filledBox(12, 18 * n, 116, 18 * n + 17, 0);
    // The two leading blanks wipe columns 0 and 1 beside the name and bring it to column 2, where
    // drawWaitingList puts it. Class, level and hit points on the row are left standing.
    ui::printAt(screen, 0, n, "  " + t.CharacterNames(rows[n - 1]));
  }
  return static_cast<int>(rows.size());
}

void drawNameHint(Context& ctx) { ctx.io.screen().graphicText(372, 354, "名前クリックでデータ確認できます"_sj, 13); }

TownStep pubStart(Visit& v) {
  data::Tables& t = v.ctx.tables;
  // joinParty and leaveParty leave the slots' derived rows as they were, so each fresh start
  // rebuilds them before anything is drawn.
  party::rebuildSlotStats(t);
  v.ctx.io.screen().clear();
  ui::startPlaceMusic(v.ctx, "PUB");
  drawFixedParts(v.ctx);
  v.values.waitingCount = drawWaitingList(v.ctx);
  drawParty(v.ctx);
  return TownStep::PubMenu;
}

TownStep pubMenu(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  // With no members and nobody waiting the pub closes at once, before a menu is drawn.
  if (party::memberCount(t) == 0 && waitingRows(t).empty()) return TownStep::PubLeave;
  // The count is kept for pubWait, whose click boxes have to match the names just drawn.
  v.values.waitingCount = drawWaitingNames(v.ctx);
  ui::drawMenu(v.ctx.io.screen(), pubEntries(t));
  return TownStep::PubWait;
}

// Waits until a key or a click leads somewhere, and ignores the rest. Adding, removing and leaving
// hand over to steps of their own. The character screen, the settings, the spell reference and a
// waiting adventurer's sheet run from here and return to PubStart, since they draw over the pub.
TownStep pubWait(Visit& v) {
  data::Tables& t = v.ctx.tables;
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(v.ctx, pubAreas(t, v.values.waitingCount));
    if (key == "0") return TownStep::PubLeave;
    if (key == "1") return TownStep::PubAdd;
    if (key == "2") return TownStep::PubRemove;
    if (key == "3") {
      // The menu shows this entry as refused without members, but the key still arrives here and
      // has to be turned away.
      if (party::memberCount(t) < 1) continue;
      openCharacterScreen(v, 0);
      return TownStep::PubStart;
    }
    if (key == "4") {
      // The lower part of the screen, menu included, is blanked before the settings run; PubStart
      // later draws the frames again.
      v.ctx.io.screen().filledBox(1, 320, 638, 430, 0);
      ui::runSettings(v.ctx);
      return TownStep::PubStart;
    }
    if (key == "5") {
      v.handovers.spells.reference(v.ctx);
      return TownStep::PubStart;
    }
    // memberNumber gives 0 for a key that is no member token, so such a key falls through to the
    // list test below.
    if (const int k = memberNumber(key)) {
      openCharacterScreen(v, k);
      return TownStep::PubStart;
    }
    if (const int n = listNumber(key)) {
      // The list is found again by its one rule: entry n is the same adventurer.
      const std::vector<int> rows = waitingRows(t);
      // The click boxes were made from the stored count, so an entry past the end of the list
      // found now is ignored instead of being read out of range.
      if (n > static_cast<int>(rows.size())) continue;
      showWaitingSheet(v, rows[n - 1]);
      return TownStep::PubStart;
    }
  }
}

}  // namespace tarno::town

/*
 * Draws the party in three layouts, and computes the boxes of two of them from the member number
 * alone. The picker calls the same box functions for its hit tests, so drawing and clicks move
 * together. The facility and character rosters rebuild the slot stats before printing through
 * printMemberLine, which reads them. The party picture needs only names and box colours, so it
 * leaves the tables untouched.
 */
#include "party/rosters.hpp"

#include <string>

#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "party/member_line.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace rules = data::settings;

// Hit points with " /" fill columns 43 to 48, so the maximum starts at 49 and must end before the
// experience at 56.
constexpr LineColumns kCharacterColumns{2, 17, 21, 36, 42, 43, 49};

/// The abilities in use side by side from column 13, two positions each.
void printAbilities(platform::Screen& screen, const data::Tables& t, int row, int textRow) {
  // Counts only abilities in use, so an unused one leaves no gap: with ability 2 off, ability 3
  // moves up to column 16.
  int shown = 0;
  for (int k = 1; k <= 8; ++k) {
    if (!rules::abilityUsed(t, k)) continue;
    ui::printAt(screen, 13 + 3 * shown, textRow, ui::rightAligned(adv::ability(t, row, k), 2));
    ++shown;
  }
}

/// The spell points left: one digit per level of each school, or one
/// five-position total per school under the point system.
void printSpellPoints(platform::Screen& screen, const data::Tables& t, int row, int textRow) {
  namespace counter = adv::counter;
  if (adv::spellPointsAreTotals(t)) {
    ui::printAt(screen, 46, textRow, ui::rightAligned(adv::spellPointTotal(t, row, counter::kHolyPointsLeft), 5));
    ui::printAt(screen, 61, textRow, ui::rightAligned(adv::spellPointTotal(t, row, counter::kMagicPointsLeft), 5));
    return;
  }
  for (int level = 1; level <= rules::highestHolySpellLevel(t); ++level) {
    const int count = adv::spellLevelPoints(t, row, counter::kHolyPointsLeft, level);
    // One digit and a blank per level: level 1 at column 40, level 7 at 52. A count of two digits
    // would fill the blank, and an eleventh level would reach column 60, right beside the magic
    // points.
    ui::printAt(screen, 40 + 2 * (level - 1), textRow, std::to_string(count));
  }
  for (int level = 1; level <= rules::highestMagicSpellLevel(t); ++level) {
    const int count = adv::spellLevelPoints(t, row, counter::kMagicPointsLeft, level);
    ui::printAt(screen, 61 + 2 * (level - 1), textRow, std::to_string(count));
  }
}

}  // namespace

void drawFacilityRoster(platform::Screen& screen, data::Tables& t) {
  screen.setColour(6);
  rebuildSlotStats(t);
  for (int m = 1; m <= memberCount(t); ++m) {
    const int textRow = 2 * m + 6;
    ui::printAt(screen, 0, textRow, std::string(70, ' '));
    ui::printAt(screen, 8, textRow, data::singleText(static_cast<float>(m)));
    const ui::ClickArea box = facilityNameBox(m);
    // The button is drawn before the member's line, so the name is printed on top of it.
    ui::drawButton(screen, box.left, box.top, box.right, box.bottom);
    printMemberLine(screen, t, m, textRow, kPanelColumns);
  }
}

// Member 1's box spans pixel rows 139 to 166, member 2's 175 to 202. The step of 36 pixels goes
// with the roster's two text rows per member; change both together.
ui::ClickArea facilityNameBox(int m) { return {86, 36 * m + 103, 218, 36 * m + 130, ""}; }

void drawCharacterRoster(platform::Screen& screen, data::Tables& t) {
  screen.setColour(6);
  screen.clear();
  rebuildSlotStats(t);
  for (int m = 1; m <= memberCount(t); ++m) {
    const int row = memberRow(t, m);
    // Three text rows per member match the 54 pixels between boxes. Member 2 starts on row 3 with
    // a box from 54 to 88, and the row below the line holds abilities and spell points.
    const int textRow = 3 * m - 3;
    ui::printAt(screen, 0, textRow, ui::rightAligned(m, 1));
    screen.box(12, 54 * m - 54, 638, 54 * m - 20, 15);
    // The fill reaches the outline's right edge: the box is open on the right.
    screen.filledBox(13, 54 * m - 53, 638, 54 * m - 21, 1);
    printMemberLine(screen, t, m, textRow, kCharacterColumns);
    ui::printAt(screen, 56, textRow, ui::rightAligned(t.CharacterCounters(row, adv::counter::kExperience).value(), 10));
    ui::printAt(screen, 69, textRow, ui::rightAligned(t.CharacterCounters(row, adv::counter::kGold).value(), 10));
    printAbilities(screen, t, row, textRow + 1);
    printSpellPoints(screen, t, row, textRow + 1);
  }
}

void drawPartyPicture(platform::Screen& screen, const data::Tables& t, std::span<const int> boxColours) {
  for (int i = 0; i < memberCount(t); ++i) {
    const ui::ClickArea b = partyPictureBox(i + 1);
    const std::size_t k = static_cast<std::size_t>(i);
    // A member past the end of the list gets the usual colour, so an empty list draws the whole
    // party as usual.
    const int colour = k < boxColours.size() ? boxColours[k] : kUsualMemberBox;
    const bool usual = colour == kUsualMemberBox;
    screen.box(b.left, b.top, b.right, b.bottom, colour);
    // Inset by one pixel to keep the outline. Without this fill, whatever was on the screen inside
    // an unusual box stays there.
    if (usual) screen.filledBox(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1, 1);
    const int textColour = usual ? 13 : colour;
    // The number stands 22 pixels left of the box, outside the area that answers clicks.
    screen.graphicText(b.left - 22, b.top + 6, data::singleText(static_cast<float>(i + 1)), textColour);
    screen.graphicText(b.left + 10, b.top + 6, t.CharacterNames(memberRow(t, i + 1)), textColour);
  }
}

ui::ClickArea partyPictureBox(int m) {
  // Member 6 gives dx = 145 and dy = 30, a box from (359, 174) to (480, 202).
  const int dx = 145 * ((m - 1) / 4);
  const int dy = 30 * ((m - 1) % 4);
  return {214 + dx, 144 + dy, 335 + dx, 172 + dy, ""};
}

}  // namespace tarno::party

// The character editor's choice screen: which entries it offers, how a key
// or a click names one, the refusals, and the editor each entry leads to.

#include "editor/character/character_editor.hpp"

#include <cctype>
#include <string>

#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/character/field_editors.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace settings = data::settings;
using namespace character;

// Runs the choice screen as a loop: draw the buttons and the sheet, wait for a key or click, turn
// it into one entry number, and run the editor of that entry. Both kinds of input meet in that
// number, where left row r is entry r and right row r is entry r + 18, so 18 itself names no row.
// One test decides both whether a button is drawn and whether its entry is accepted, which keeps
// screen and input in step. The editors change the tables in place, and the next turn of the loop
// draws the result.
constexpr int kLeave = 0;
constexpr int kNoEntry = -1;
constexpr int kRows = 17;                 ///< button rows of each column
constexpr int kRightColumnOffset = 18;    ///< right row r is entry r + 18
constexpr int kFirstAbilityEntry = 10;
constexpr int kLastAbilityEntry = 17;
constexpr int kExperienceEntry = 19;
constexpr int kGoldEntry = 20;
constexpr int kHolyPointsEntry = 21;
constexpr int kMagicPointsEntry = 22;
constexpr int kSpellMemoryEntry = 23;
constexpr int kFirstItemEntry = 24;
constexpr int kLastItemEntry = 33;
constexpr int kFillAbilitiesEntry = 34;
constexpr int kTownEntry = 35;

/// Whether the choice screen offers entry 1-35 (the town entry aside).
bool offered(const data::Tables& t, int row, int entry) {
  // Answered before the bound below, which ends at the last item slot: with 10 slots that is 33,
  // and entry 34 would be refused.
  if (entry == kFillAbilitiesEntry) return true;
  // Entries up to 23 are fixed and the item slots follow them, so with 6 slots the last entry is
  // 29.
  if (entry < 1 || entry > settings::itemSlots(t) + kSpellMemoryEntry) return false;
  if (entry == 3) return settings::alignmentUsed(t);
  if (entry == 4) return settings::sexesUsed(t);
  if (entry == 5) return !settings::noRaces(t);
  if (entry >= kFirstAbilityEntry && entry <= kLastAbilityEntry) {
    return settings::abilityUsed(t, entry - kFirstAbilityEntry + 1);
  }
  // An item slot from the second on waits for the slot before it.
  if (entry > kFirstItemEntry) return adv::itemNumber(t, row, entry - kFirstItemEntry) != 0;
  return true;
}

// The party lists adventurers by row + 1, so row 4 is looked up as 5.
bool inParty(const data::Tables& t, int row) {
  namespace element = data::party::element;
  const int count = static_cast<int>(t.PartyState(element::kMemberCount));
  // The second bound keeps the reads inside the member cells when the stored count is larger than
  // a party can be.
  for (int member = 0; member < count && member < data::party::kMaxMembers; ++member) {
    if (t.PartyState(element::kFirstMember + member).value() == row + 1) return true;
  }
  return false;
}

// Rows 1-9 take their digit and rows 10-17 the letters A-H: row 12 gives "C", which `entryOfKey`
// turns back into 12.
std::string leftKey(int r) { return std::string(1, r <= 9 ? static_cast<char>('0' + r) : static_cast<char>('A' + r - 10)); }
// Right rows 1-17 give I-Y: row 1 gives "I", which is entry 19.
std::string rightKey(int r) { return std::string(1, static_cast<char>('I' + r - 1)); }

/// Draws the whole screen; returns whether the town row is offered.
bool drawChoiceScreen(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  for (int r = 1; r <= kRows; ++r) {
    if (offered(t, row, r)) {
      ui::printAt(screen, 0, r, leftKey(r));
      ui::drawButton(screen, 12, 18 * r, 84, 18 * r + 17);
    }
    // The last right row is left out here, because the town entry has a condition of its own
    // below.
    if (r < kRows && offered(t, row, r + kRightColumnOffset)) {
      ui::printAt(screen, 39, r, rightKey(r));
      ui::drawButton(screen, 324, 18 * r, 396, 18 * r + 17);
    }
  }
  const bool townRow = adv::inDungeon(t, row) && !inParty(t, row);
  if (townRow) {
    ui::drawButton(screen, 324, 306, 396, 323);
    ui::printAt(screen, 39, 17, "Y 街に戻す"_sj);
  }
  ui::drawButton(screen, 494, 386, 562, 423);
  ui::printAt(screen, 60, 22, "0   戻る"_sj);
  // The sheet leaves text colour 6 set, and the hint after it relies on that. The hint continues
  // the label the sheet prints on row 16, the row of entry 34.
  printSheet(ctx, row);
  ui::printAt(screen, 52, 16, "(能力値をＦＵＬＬにします)"_sj);
  return townRow;
}

void printQuestion(platform::Screen& screen) {
  screen.setColour(7);
  ui::printAt(screen, 25, 22, "どれを変更しますか ?"_sj);
}

int entryOfClick(Click c) {
  // Tested first, since the bounds of the two columns below would refuse this button.
  if (c.x > 493 && c.x < 563 && c.y > 385 && c.y < 424) return kLeave;
  // The columns answer four pixels beyond each side of their buttons; the gap between them names
  // nothing.
  if (c.y < 18 || c.y > 341 || c.x < 8 || c.x > 400 || (c.x > 88 && c.x < 320)) return kNoEntry;
  // A click at (360, 100) gives row 5 and, in the right column, entry 23. The lowest 18 pixels let
  // through above give row 18, which the next test refuses.
  const int r = c.y / 18;
  if (r > kRows) return kNoEntry;
  return c.x > 300 ? r + kRightColumnOffset : r;
}

int entryOfKey(const std::string& key) {
  if (key.size() != 1) return kNoEntry;
  // The cast to unsigned char matters: `toupper` is undefined for the negative values a Shift-JIS
  // byte can have as a plain char.
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (c == '0') return kLeave;
  if (c >= 'A' && c <= 'H') return c - 'A' + kFirstAbilityEntry;
  if (c >= 'I' && c <= 'Y') return c - 'I' + kExperienceEntry;
  const int digit = ui::keyValue(key);
  return digit >= 1 && digit <= 9 ? digit : kNoEntry;
}

void runIdentityEditor(Context& ctx, int row, int entry) {
  switch (entry) {
    case 1: editName(ctx, row); break;
    case 2: editClass(ctx, row); break;
    case 3: editAlignment(ctx, row); break;
    case 4: editSex(ctx, row); break;
    case 5: editRace(ctx, row); break;
    case 6: editLevel(ctx, row); break;
    case 7: editHitPoints(ctx, row); break;
    case 8: editAge(ctx, row); break;
    case 9: editCondition(ctx, row); break;
    default: break;
  }
}

/// The editor of an entry that starts from the sheet alone.
void runSheetEditor(Context& ctx, int row, int entry, bool chosenByKey) {
  platform::Screen& screen = ctx.io.screen();
  // The sheet prints over what is there, so the buttons have to be cleared away first.
  screen.clear();
  printSheet(ctx, row);
  if (entry >= kFirstAbilityEntry && entry <= kLastAbilityEntry) {
    editAbility(ctx, row, entry - kFirstAbilityEntry + 1, chosenByKey);
  } else if (entry == kExperienceEntry) {
    editExperience(ctx, row);
  } else if (entry == kGoldEntry) {
    editGold(ctx, row);
  } else if (entry == kHolyPointsEntry || entry == kMagicPointsEntry) {
    // Entry 21 becomes school 0 (holy), entry 22 school 1 (magic).
    editSpellPoints(ctx, row, entry - kHolyPointsEntry);
  } else {
    runIdentityEditor(ctx, row, entry);
  }
}

}  // namespace

void editCharacter(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int row = static_cast<int>(t.EditorParameterBlock(data::epb::kFloorOrUserKey));
  // Once offered, the town entry stays allowed for the rest of the call.
  bool townRowShown = false;
  for (;;) {
    // The call stands left of `||` so that the screen is drawn on every turn; the other way round,
    // a true flag would skip the drawing.
    townRowShown = drawChoiceScreen(ctx, row) || townRowShown;
    printQuestion(ctx.io.screen());
    int entry = kNoEntry;
    bool chosenByKey = false;
    for (;;) {
      const ui::Input input = ui::waitForInput(ctx);
      chosenByKey = !input.clicked;
      entry = input.clicked ? entryOfClick(lastClick(ctx)) : entryOfKey(input.key);
      if (entry == kLeave) return;
      if (entry == kNoEntry) continue;
      // The town entry passes even when its row is not shown; the flag is tested after the loop,
      // and a refusal then only redraws the screen.
      if (entry == kTownEntry || entry == kSpellMemoryEntry || offered(t, row, entry)) break;
      printQuestion(ctx.io.screen());
    }
    if (entry == kTownEntry) {
      if (townRowShown) adv::setStayFloor(t, row, 0);
    } else if (entry == kFillAbilitiesEntry) {
      fillAbilities(ctx, row);
    } else if (entry == kSpellMemoryEntry) {
      editSpellMemory(ctx, row);
    } else if (entry >= kFirstItemEntry && entry <= kLastItemEntry) {
      // Entry 24 is slot 1, entry 33 slot 10.
      editItemSlot(ctx, row, entry - kSpellMemoryEntry);
    } else {
      runSheetEditor(ctx, row, entry, chosenByKey);
    }
  }
}

}  // namespace tarno::editor

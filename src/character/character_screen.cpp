// The screen's states as steps under the driver: the member choice, the
// sheet, the sheets-only wait, the command menu and the commands. Every
// command comes back to the sheet and the menu of the same member.

#include "character/character_screen.hpp"

#include <optional>
#include <string>
#include <vector>

#include "character/casting.hpp"
#include "character/casting_rules.hpp"
#include "character/command_menu.hpp"
#include "character/commands.hpp"
#include "character/equipping.hpp"
#include "character/identifying.hpp"
#include "character/item_use.hpp"
#include "character/sheet.hpp"
#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/rosters.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;

constexpr int kPartyInDungeonFrom = 100;  // PartyState 9 from here up: a floor
constexpr int kPromptCycle = 80;
constexpr int kFirstPromptAt = 39;
constexpr int kSecondPromptAt = 79;
constexpr int kLongestCount = 400;
constexpr ui::ClickArea kChoiceBack{0, 413, 639, 431, "0"};

bool partyBelow(const data::Tables& t) { return t.PartyState(pe::kFloorAndFacing) >= kPartyInDungeonFrom; }

class Screen {
 public:
  Screen(Context& ctx, ScreenRequest request, const magic::Spells& spells)
      : ctx_(ctx), request_(request), spells_(spells), startedBelow_(partyBelow(ctx.tables)) {}

  ScreenEnd run() {
    drive(ScreenStep::Entry, ScreenStep::Done,
          [this](ScreenStep step) { return atSite(static_cast<int>(step), [&] { return runStep(step); }); });
    if (end_ != ScreenEnd::Left) return end_;
    // A cast that left the party in rock or above the surface without
    // ending the screen (its caster was lost by the price) ends it so now.
    if (const std::optional<ScreenEnd> fromCode = endOfLastCode(lastCode_)) return *fromCode;
    if (startedBelow_ && !partyBelow(ctx_.tables)) return ScreenEnd::InTown;
    return end_;
  }

 private:
  ScreenStep runStep(ScreenStep step) {
    switch (step) {
      case ScreenStep::Entry: return entry();
      case ScreenStep::Choice: return choice();
      case ScreenStep::Sheet: return sheet();
      case ScreenStep::SheetsOnlyWait: return sheetsOnlyWait();
      case ScreenStep::Menu: return menu();
      case ScreenStep::Command: return command();
      case ScreenStep::Back: return back();
      case ScreenStep::Done: break;
    }
    return ScreenStep::Done;
  }

  data::Tables& t() { return ctx_.tables; }
  platform::Screen& screen() { return ctx_.io.screen(); }
  int members() { return party::memberCount(t()); }

  ScreenStep entry() {
    direct_ = request_.place >= 1 && request_.place <= members();
    if (direct_) {
      show(request_.place);
      return ScreenStep::Sheet;
    }
    if (members() == 1) {
      show(1);
      return ScreenStep::Sheet;
    }
    return ScreenStep::Choice;
  }

  ScreenStep choice() {
    party::drawCharacterRoster(screen(), t());
    screen().setColour(7);
    ui::printAt(screen(), 22, 23, "誰を見ますか ?"_sj);
    ui::drawButton(screen(), 396, 413, 636, 430);
    screen().setColour(6);
    ui::printAt(screen(), 48, 23, "0   戻る"_sj);
    static constexpr std::string_view kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // The bottom strip ends the screen at any x; a member's band at any x chooses it.
    std::vector<ui::ClickArea> areas{kChoiceBack};
    for (int k = 1; k <= members(); ++k) areas.push_back({0, 54 * k - 54, 639, 54 * k - 20, kKeys[k - 1]});
    for (;;) {
      const std::string key = ui::waitForKeyOrArea(ctx_, areas);
      if (key == "0") return ScreenStep::Done;
      const int k = ui::numberOfKey(key);
      if (k >= 1 && k <= 9 && k <= members()) {
        show(k);
        return ScreenStep::Sheet;
      }
    }
  }

  ScreenStep sheet() {
    t().ParameterBlock(pb::kCharacter) = member_.row;
    drawSheet(ctx_, member_.row);
    return request_.mode == ScreenMode::Full ? ScreenStep::Menu : ScreenStep::SheetsOnlyWait;
  }

  /// The sheet stays until a key or a click, the two prompts taking turns
  /// on row 23 by a count of its own polls.
  ScreenStep sheetsOnlyWait() {
    screen().setColour(4);
    t().ParameterBlock(pb::kClickFlag) = 0;
    ctx_.io.clickEvent(true);
    int count = 0;
    for (;;) {
      if (count > kLongestCount) count = 0;
      if (count % kPromptCycle == kFirstPromptAt) ui::printAt(screen(), 30, 23, "   Hit Any Key   ");
      if (count % kPromptCycle == kSecondPromptAt) ui::printAt(screen(), 30, 23, "Click Left Button");
      const std::string key = ctx_.io.inkey();
      if (!key.empty() || t().ParameterBlock(pb::kClickFlag) != 0) break;
      if (ctx_.io.idle(1) > 0) ++count;
    }
    ctx_.io.clickEvent(false);
    return members() == 1 ? ScreenStep::Done : ScreenStep::Choice;
  }

  ScreenStep menu() {
    ui::dropWaitingKeys(ctx_);
    ui::blankRows(screen(), 21, 23);
    const std::vector<ui::MenuEntry> entries = commandMenu(t(), member_, direct_ || members() <= 1);
    ui::drawMenu(screen(), entries);
    for (;;) {
      const std::string key = ui::waitForEntry(ctx_, entries);
      if (key == "0") return ScreenStep::Back;
      const int k = ui::numberOfKey(key);
      if (k < 1 || k > kCommandCount) continue;
      if (!entries[k - 1].enabled) continue;
      command_ = k;
      return ScreenStep::Command;
    }
  }

  ScreenStep command() {
    screen().filledBox(16, 377, 638, 430, 0);
    // The cast keeps the text: the spellbook clears only its own rows, and
    // the spell points on rows 9-11 stay in view while a spell is chosen.
    if (command_ != kCastCommand) {
      ui::blankRows(screen(), 9, 23);
      ui::printAt(screen(), 79, 21, " ");
    }
    const ScreenStep next = runCommand();
    // A miracle may have taken the member out of the party, or moved it up.
    member_.place = party::slotOfRow(t(), member_.row).value_or(0);
    return next;
  }

  ScreenStep runCommand() {
    switch (command_) {
      case kCastCommand: return afterSpell(castFromSpellbook(ctx_, member_, spells_));
      case 5: return afterSpell(useItem(ctx_, member_, ItemUseKind::Spell, spells_));
      case 6: return afterSpell(useItem(ctx_, member_, ItemUseKind::Power, spells_));
      case 2: giveGold(ctx_, member_); break;
      case 3: giveItem(ctx_, member_); break;
      case 4: equip(ctx_, member_); break;
      case 7: dropItem(ctx_, member_); break;
      case kIdentifyCommand: identify(ctx_, member_); break;
      default: break;
    }
    return ScreenStep::Sheet;
  }

  /// The member in marching place `place` becomes the one shown.
  void show(int place) { member_ = {place, party::memberRow(t(), place)}; }

  /// A cast or a use: its code is kept for the end, and a party it moved
  /// may end the screen at once.
  ScreenStep afterSpell(const SpellCommandEnd& result) {
    lastCode_ = result.code;
    if (!result.end) return ScreenStep::Sheet;
    end_ = *result.end;
    return ScreenStep::Done;
  }

  ScreenStep back() {
    if (direct_ || members() <= 1) return ScreenStep::Done;
    return ScreenStep::Choice;
  }

  Context& ctx_;
  ScreenRequest request_;
  const magic::Spells& spells_;
  bool startedBelow_;
  bool direct_ = false;
  Member member_{1, 0};
  int command_ = 0;
  int lastCode_ = 0;
  ScreenEnd end_ = ScreenEnd::Left;
};

}  // namespace

ScreenEnd runCharacterScreen(Context& ctx, ScreenRequest request, const magic::Spells& spells) {
  return Screen(ctx, request, spells).run();
}

}  // namespace tarno::character

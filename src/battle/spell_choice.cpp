/*
 * Walks a party member through a spell or item command as a chain of steps, each returning the
 * next until Done. The spell path goes from school to points, prompt and wait; the item path draws
 * a grid and waits on it; both meet at the cost step and then the record, which stores the spell
 * and asks for its target. The steps share one run object: the school must be set before points or
 * entries are read, and the spell before cost and record. The outcome stays "back" unless the
 * record step is reached.
 */
#include "battle/spell_choice.hpp"

#include <optional>
#include <string>
#include <vector>

#include "battle/command_menu.hpp"
#include "battle/item_choice.hpp"
#include "battle/target_choice.hpp"
#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "magic/cost_question.hpp"
#include "magic/spellbook.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace sp = data::spells;
namespace terms = data::terms;
using magic::School;

constexpr magic::SpellbookPlace kBattleList{154, 8};
constexpr int kPromptRow = 6;
constexpr int kPanelWordColumn = 69;
constexpr std::size_t kPanelNameBytes = 10;
// Spell numbers up to this one are holy and higher ones are magic; the battle refusal below
// depends on that split.
constexpr int kLastHoly = 40;
constexpr int kOutsideBattleKinds = 16;  ///< kinds above it, and magic's own 16, serve outside battle only
// Pixel bounds of the clickable list: eight rows of 18 pixels, the first taking y 126 to 142 and
// the last y 252 to 268.
constexpr int kGridTop = 126, kGridBottom = 268;
constexpr int kEntriesPerColumn = 8;
constexpr int kItemPromptColumn = 19;
constexpr int kNotEquippedPauseMs = 200;

/// The spell list's back button.
const ui::MenuEntry& listBack() {
  // The same entry supplies the drawn button and the click area tested in `entryAt`, so both move
  // together. It is static because the menu receives a span over it rather than a copy.
  static const ui::MenuEntry kBack{.left = 396, .top = 106, .right = 452, .bottom = 124,
                                   .area = {396, 106, 452, 124, "0"}, .column = 48, .row = kPromptRow,
                                   .label = "0  戻る"_sj};
  return kBack;
}

// State of one choice, made afresh for each command. `slot` counts from 1, while the battle arrays
// count from 0, hence the `slot - 1` in every slot access.
struct CastingChoiceRun {
  Context& ctx;
  BattleState& state;
  int slot;
  School school = School::Holy;
  int spell = 0;
  std::vector<ui::MenuEntry> itemGrid = {};
  CastingChoice outcome = CastingChoice::kBack;

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }
  int row() { return party::memberRow(t(), slot); }

  // Also the place a declined cost question returns to, so it first wipes what earlier steps may
  // have left. Leaving the spellbook here ends the run directly with the outcome still `kBack`,
  // without passing through `back`.
  CastingStep chooseSchool() {
    screen().filledBox(10, 140, 135, 270, 0);
    screen().filledBox(510, 1, 638, 276, 0);
    screen().filledBox(20, 246, 604, 276, 0);
    t().ParameterBlock(pb::kCharacter) = row();
    const std::optional<magic::SpellbookList> list = magic::chooseSchoolAndList(ctx, row(), kBattleList);
    if (!list) {
      screen().filledBox(0, 142, 639, 206, 0);
      return CastingStep::Done;
    }
    school = list->school;
    return CastingStep::Points;
  }

  /// The points left of the school: the plain points, or one digit per
  /// level up to the scenario's highest and the class's own limit.
  CastingStep points() {
    screen().setColour(4);
    ui::printAt(screen(), 58, kPromptRow, t().TermTable(terms::kSpellPoints));
    screen().setColour(7);
    const int pool = school == School::Holy ? adv::counter::kHolyPointsLeft : adv::counter::kMagicPointsLeft;
    if (adv::spellPointsAreTotals(t())) {
      ui::printAt(screen(), 65, kPromptRow, data::printedNumber(adv::spellPointTotal(t(), row(), pool)));
      return CastingStep::Prompt;
    }
    // The lowest of three limits decides how many levels are shown: the scenario's, the class's
    // and `kHighestSpellLevel`. A class limit of 0 sets no bound; taken as a number it would hide
    // every level.
    int top = school == School::Holy ? data::settings::highestHolySpellLevel(t())
                                     : data::settings::highestMagicSpellLevel(t());
    const int classLimit = data::classes::spellLevelLimit(t(), adv::classRow(t(), row()), school);
    if (classLimit != 0) top = std::min(top, classLimit);
    for (int level = 1; level <= std::min(top, magic::kHighestSpellLevel); ++level) {
      // Each level takes two columns: level 1 prints its points at column 63, level 2 puts the
      // slash at 64 and its points at 65.
      if (level >= 2) ui::printAt(screen(), 60 + 2 * level, kPromptRow, "/");
      ui::printAt(screen(), 61 + 2 * level, kPromptRow,
                  std::to_string(adv::spellLevelPoints(t(), row(), pool, level)));
    }
    return CastingStep::Prompt;
  }

  // Entered again after a refused entry while the list is still on screen, so it redraws only the
  // prompt row and the back button. The second text tells what the green figures mean: the points
  // needed where points are totals, otherwise the spell level.
  CastingStep prompt() {
    ui::blankText(screen(), 1, kPromptRow, 57);
    screen().setColour(7);
    ui::printAt(screen(), 3, kPromptRow, "どの"_sj + t().TermTable(terms::kSpell) + "を唱えますか ?"_sj);
    screen().setColour(6);
    ui::printAt(screen(), 29, kPromptRow,
                adv::spellPointsAreTotals(t()) ? "緑字は必要"_sj + t().TermTable(terms::kSpellPoints)
                                               : "緑字は"_sj + t().TermTable(terms::kSpell) + "レベル"_sj);
    ui::drawMenu(screen(), std::span(&listBack(), 1));
    return CastingStep::SpellWait;
  }

  /// The entry a click names on the list's grid, as the list lays it out.
  std::optional<int> entryAt(ui::Click c) {
    if (listBack().area.holds(c.x, c.y)) return 0;
    if (c.y > kGridBottom || c.y < kGridTop) return std::nullopt;
    const int inUse =
        num::whole(t().ParameterBlock(school == School::Holy ? pb::kHolySpellsInUse : pb::kMagicSpellsInUse));
    const magic::ListCells cells = magic::listCells(inUse);
    for (int n = 1; n <= inUse; ++n) {
      // Entries run down a column of eight before starting the next. Entry 10 has n - 1 = 9, so it
      // lies in column 1, row 1, and answers to y 144 to 160. The comparisons are strict, so y 143
      // between two rows names no entry.
      const int x0 = 8 * cells.pitch * ((n - 1) / kEntriesPerColumn);
      const int r = (n - 1) % kEntriesPerColumn;
      if (c.x > x0 + 9 && c.x < x0 + 8 * cells.width + 16 && c.y > 125 + 18 * r && c.y < 143 + 18 * r) return n;
    }
    return std::nullopt;
  }

  // Entry 0 means back for keys and clicks alike, so a key that names no entry must become an
  // empty result, or it would leave the list.
  CastingStep spellWait() {
    const int n = ui::waitForMeaning(
        ctx,
        [](const std::string& key) -> std::optional<int> {
          if (key == "0") return 0;
          const int entry = magic::entryOfKey(key);
          return entry == 0 ? std::nullopt : std::optional(entry);
        },
        [this](ui::Click c) { return entryAt(c); });
    if (n == 0) {
      screen().filledBox(0, 106, 639, 283, 0);
      return CastingStep::Back;
    }
    // The entry is a place on the list, not a spell number. A result of 0, or a spell that battle
    // refuses, returns to the prompt with nothing recorded; items do not come this way and are
    // judged by `itemUse`.
    const int chosen = magic::castableSpell(t(), row(), school, n);
    if (chosen == 0 || refusedInBattle(t(), chosen)) return CastingStep::Prompt;
    spell = chosen;
    return CastingStep::Cost;
  }

  /// A spell whose cast costs a level or the spell itself asks first; only
  /// the per-level counts know those costs, and an item never asks.
  CastingStep cost() {
    // The last digit is the command itself; for an item the digits before it hold the item slot,
    // so 34 is still an item command. Comparing the whole value would make items ask the cost
    // question.
    const int command = num::mod(ba::slotValue(t(), slot - 1, ba::slot::kCommand), 10);
    const int code = sp::costCode(t(), spell);
    if (command == command::kItem || code == sp::kKeepSpell || adv::spellPointsAreTotals(t())) {
      return CastingStep::Record;
    }
    ui::blankRows(screen(), 6, 15, 10, 70);
    // The list goes before the question is drawn. A refusal then wipes the question and starts
    // over at the school, where a new spell will replace the one held in `spell`.
    screen().filledBox(0, 106, 639, 283, 0);
    const bool yes = magic::confirmCastCost(ctx, code);
    if (yes) return CastingStep::Record;
    screen().filledBox(0, 106, 639, 283, 0);
    ui::blankText(screen(), 27, 8, 34);
    return CastingStep::School;
  }

  // The spell must be in the slot's field before `chooseTarget` runs, because that function reads
  // it from there to decide whom to ask for. Only this step turns the outcome to `kRecorded`.
  CastingStep record() {
    screen().setColour(6);
    ui::printAt(screen(), kPanelWordColumn, 15 + slot, std::string(sjis::cutToBytes(t().SpellNames(spell), kPanelNameBytes)));
    ba::setSlotValue(t(), slot - 1, ba::slot::kSpell, spell);
    screen().filledBox(1, 106, 638, 283, 0);
    ui::blankRows(screen(), 6, 15, 0, 80);
    chooseTarget(ctx, state, slot);
    outcome = CastingChoice::kRecorded;
    return CastingStep::Done;
  }

  // Clears the word beside the member in the panel, since the command was given up. Both the spell
  // list and the item grid leave through here.
  CastingStep back() {
    ui::blankText(screen(), 70, 15 + slot, 8);
    return CastingStep::Done;
  }

  // Fills `itemGrid`, which `itemWait` needs for its key range and its click areas, so the item
  // path has to start here. Later retries return to the prompt and keep this grid.
  CastingStep drawItemGrid() {
    itemGrid = itemButtons(t(), row());
    ui::drawMenu(screen(), itemGrid);
    ui::drawMenu(screen(), std::span(&itemBack(), 1));
    // The command menu's back one does not belong to this choice.
    screen().filledBox(500, 246, 607, 276, 0);
    ui::blankText(screen(), 61, 14, 18);
    return CastingStep::ItemPrompt;
  }

  CastingStep itemPrompt() {
    screen().setColour(7);
    ui::printAt(screen(), kItemPromptColumn, kPromptRow,
                "どの"_sj + terms::term(t(), terms::kItem) + "を使いますか ?"_sj);
    return CastingStep::ItemWait;
  }

  CastingStep itemWait() {
    const int count = static_cast<int>(itemGrid.size());
    const int m = ui::waitForMeaning(
        ctx, [count](const std::string& key) { return itemOfKey(key, count); },
        [this](ui::Click c) { return itemAt(itemGrid, c.x, c.y); });
    if (m == 0) return CastingStep::ItemBack;
    // The answer counts the grid's buttons, while the item is addressed by its slot, so it is
    // converted before the item is judged or recorded.
    const int itemSlot = party::occupiedSlot(t(), row(), m);
    const ItemUse use = itemUse(t(), row(), itemSlot);
    switch (use.verdict) {
      case ItemUse::Verdict::kNoSpell: return CastingStep::ItemPrompt;
      // The notice stands for 200 ms on the prompt's own place, and the prompt step then writes
      // over it. An item without a spell goes back to the prompt with no notice.
      case ItemUse::Verdict::kNotEquipped:
        screen().setColour(3);
        ui::printAt(screen(), kItemPromptColumn, kPromptRow,
                    terms::term(t(), terms::kEquipping) + "していないと使えません"_sj);
        ctx.io.sleep(kNotEquippedPauseMs);
        screen().setColour(6);
        return CastingStep::ItemPrompt;
      case ItemUse::Verdict::kAccepted: break;
    }
    // Keeps the item's slot together with the command: slot 3 becomes 34. This is written before
    // the cost step, which takes the last digit to recognise an item.
    ba::setSlotValue(t(), slot - 1, ba::slot::kCommand, itemSlot * 10 + command::kItem);
    screen().filledBox(142, 104, 476, 283, 0);
    spell = use.spell;
    return CastingStep::Cost;
  }

  // Nothing has been written to the slot's battle fields when the player leaves the grid, so
  // clearing the screen is enough.
  CastingStep leaveItems() {
    screen().filledBox(128, 104, 476, 283, 0);
    return CastingStep::Back;
  }

  // Each step has a case here; a new step also needs its place in the enum, whose values serve as
  // site numbers.
  CastingStep run(CastingStep step) {
    switch (step) {
      case CastingStep::School: return chooseSchool();
      case CastingStep::Points: return points();
      case CastingStep::Prompt: return prompt();
      case CastingStep::SpellWait: return spellWait();
      case CastingStep::Cost: return cost();
      case CastingStep::Record: return record();
      case CastingStep::Back: return back();
      case CastingStep::ItemGrid: return drawItemGrid();
      case CastingStep::ItemPrompt: return itemPrompt();
      case CastingStep::ItemWait: return itemWait();
      case CastingStep::ItemBack: return leaveItems();
      case CastingStep::Done: break;
    }
    return CastingStep::Done;
  }

  // Both commands run through this loop and differ only in their first step. Each step is run
  // under its own site number, and the result is read once Done is reached.
  CastingChoice from(CastingStep first) {
    drive(first, CastingStep::Done,
          [this](CastingStep step) { return atSite(static_cast<int>(step), [&] { return run(step); }); });
    return outcome;
  }
};

}  // namespace

// Kind 16 is split by school: spell 40 with that kind is allowed, spell 41 is refused. Kinds above
// 16 are refused for both schools.
bool refusedInBattle(const data::Tables& t, int spell) {
  const int kind = sp::effectKind(t, spell);
  return kind > kOutsideBattleKinds || (kind == kOutsideBattleKinds && spell > kLastHoly);
}

// Expects the spell command to be in the slot already, since the cost step reads it.
CastingChoice chooseSpell(Context& ctx, BattleState& state, int slot) {
  return CastingChoiceRun{ctx, state, slot}.from(CastingStep::School);
}

// The item's own spell then takes the same cost and record steps as a chosen one, but is never
// asked about its cost.
CastingChoice chooseItem(Context& ctx, BattleState& state, int slot) {
  return CastingChoiceRun{ctx, state, slot}.from(CastingStep::ItemGrid);
}

}  // namespace tarno::battle

/*
 * Plays out the treasure after a victory as a chain of steps: a step method draws, asks or rolls,
 * then returns the step to run next, until Done. Setup leads to the chest menu, or straight to the
 * contents or the gold. The menu's actions come back to it or go on, some by way of the trap, to
 * the contents, the gold and the clearing of the screen. The steps share the battle state's chest
 * values and some parameter-block cells. The outcome starts as opened and changes when the chest
 * is left or the alarm sounds.
 */
#include "battle/chest/chest.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/chest/chest_parts.hpp"
#include "battle/chest/chest_rules.hpp"
#include "battle/chest/trap_effects.hpp"
#include "core/flow.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/geometry.hpp"
#include "platform/platform.hpp"
#include "party/member_picker.hpp"
#include "party/rosters.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
using namespace chest;
namespace adv = data::adventurers;
namespace fl = data::floor;
namespace pb = data::pb;
namespace rules = data::settings;
namespace terms = data::terms;
namespace traps = data::chest_traps;
using party::memberCount;
using party::memberRow;

constexpr int kAny = ResumeRule<ChestStep>::kAny;
constexpr const char* kChestPicture = "3DTARNOT.BMP";
constexpr int kInspectedColour = 5;

/// The chest's picture sites: the first frame, then the second.
namespace site {
// With this value an error is not taken for a picture's and is passed on by the handler in
// `openChest`.
constexpr int kNone = 0;
constexpr int kFirstFrame = 2;
constexpr int kSecondFrame = 5;
}  // namespace site

/// A chest picture that cannot be loaded or drawn, whatever the reason, is
/// passed over; any other error goes on to the battle.
const ResumeTable<ChestStep>& pictureFallbacks() {
  // A failed frame resumes at the step that would have followed it: without the first frame `show`
  // still tries the second, and without the second the menu opens.
  static const ResumeTable<ChestStep> table{
      {kAny, site::kFirstFrame, kAny, ChestStep::Show},
      {kAny, site::kSecondFrame, kAny, ChestStep::Menu},
  };
  return table;
}

/// The squares whose monsters are fought as the square's own fight.
bool squareFightCode(int code) {
  return code == fl::kMonsterOnEntry || code == fl::kMonsterOnSearch || code == fl::kMonsterReappearing ||
         code == fl::kMonsterOnce;
}

/// Where the chest menu's entries stand: key and button, text place.
struct MenuPlace {
  ui::ClickArea box;
  int column, row;
};
// The index is the digit of the entry's key, and the menu's action table uses the same order, so
// the three must be changed together.
constexpr std::array<MenuPlace, 6> kMenu{{
    {{224, 115, 384, 155, "0"}, 26, 7},
    {{416, 115, 576, 155, "1"}, 50, 7},
    {{224, 169, 384, 209, "2"}, 26, 10},
    {{416, 169, 576, 209, "3"}, 50, 10},
    {{224, 223, 384, 263, "4"}, 26, 13},
    {{416, 223, 576, 263, "5"}, 50, 13},
}};

constexpr ui::ClickArea kTrapListBack{490, 40, 579, 84, "0"};
// A key stands for a place in the list shown, not for a trap number: with kinds 0, 3 and 7
// adopted, key 2 means kind 3.
constexpr std::string_view kListKeys = "123456789ABCDEF";

// Lives for one call of `openChest` and refers to state it does not own. The first three members
// are filled by position there, and `v` is bound through `state`, so `state` must stay declared
// before it.
struct Chest {
  Context& ctx;
  BattleState& state;
  const std::function<void(Context&)>& payForCast;
  ChestValues& v = state.chest;
  ChestOutcome outcome = ChestOutcome::kOpened;

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }
  // Holds the bare kind only once `setup` has split the sharers off the cell.
  int kind() { return num::whole(t().ParameterBlock(pb::kBattleKind)); }
  int members() { return memberCount(t()); }
  /// Draws the member picker and waits: the slot picked, 0 for back.
  int pickMember(std::span<const int> boxColours = {}) {
    const party::Picker picker{.look = party::PickerLook::Chest, .boxColours = boxColours};
    party::drawPicker(ctx, picker);
    return party::waitForPick(ctx, picker);
  }
  std::string term(int entry) { return terms::term(t(), entry); }
  std::string trapWord() { return term(terms::kTrap); }
  std::string trapName(int kind) { return t().ChestTrapNames(kind); }
  void say(int column, int row, const std::string& text) { ui::printAt(screen(), column, row, text); }
  // Slots count from 1. A mark is 0 until the member has inspected this chest, then 1.
  Single& inspectedMark(int slot) { return t().ParameterBlock(pb::kFirstInspectedMark + slot - 1); }
  int rowOf(int slot) { return memberRow(t(), slot); }

  // --- set-up ----------------------------------------------------------------------

  void showPicture(int pictureSite, int left, int top, int width, int height) {
    // The site is set before loading so that a failure at any later point here is put down to this
    // frame. A failure also skips the closing and freeing below, which the handler in `openChest`
    // then does instead.
    state.pictureSite = pictureSite;
    ctx.io.picture().load(ctx.io.files(), kChestPicture);
    ctx.io.picture().draw(screen(), left, top, width, height);
    ctx.io.files().closeAll();
    ctx.io.picture().free();
  }

  ChestStep setup() {
    ui::closePlaceMusic(ctx);
    // The cell arrives with two values packed together: 53 means 5 sharers and kind 3. Both are
    // taken from the one reading, because writing the kind back destroys the sharers.
    const int withSharers = num::whole(t().ParameterBlock(pb::kBattleKind));
    v.goldSharers = withSharers / 10;
    t().ParameterBlock(pb::kBattleKind) = withSharers % 10;
    state.floor = data::party::floor(t());
    // A fight called by the alarm belongs to a chest whose trap has already gone off, so its
    // victory goes straight to the contents with no new trap or menu. The flag is cleared here so
    // that it counts for one victory only.
    if (num::whole(t().ParameterBlock(pb::kChainedFight)) == 1) {
      t().ParameterBlock(pb::kChainedFight) = 0;
      return ChestStep::Loot;
    }
    v.treasureRank = 0;
    // A square's own fight has no rank row and keeps rank 0 for the choice of the trap.
    if (kind() != kSquareFight) {
      v.treasureRank = treasureRankRow(t(), kind());
      // A rank row the table does not hold gives no chest.
      if (v.treasureRank == kNoRank || v.treasureRank < data::treasure::kFirstChestRow) return ChestStep::GoldShare;
    }
    const int x = data::party::x(t()), y = data::party::y(t());
    const int setting = num::whole(t().ParameterBlock(pb::kSquareSetting));
    // On a monster square, an empty first parameter means there is no chest and the party gets
    // gold alone. This holds for every kind of battle, not just the square's own fight.
    if (fl::parameter(t(), x, y, setting, 1) == 0 && squareFightCode(fl::eventCode(t(), x, y, setting)))
      return ChestStep::GoldShare;
    v.trap = chooseTrap(t(), ctx.random, v.treasureRank);
    ui::blankRows(screen(), 0, 15, 4, 75);
    // Each new chest gives every member one inspection again.
    for (int s = 1; s <= members(); ++s) inspectedMark(s) = 0;
    ui::startPlaceMusic(ctx, "BOX");
    screen().filledBox(140, 14, 500, 93, 0);
    screen().setColour(6);
    say(29, 3, term(terms::kTreasureChest) + "が見つかりました"_sj);
    showPicture(site::kFirstFrame, 195, 80, 250, 180);
    return ChestStep::Show;
  }

  ChestStep show() {
    ctx.io.sleep(1000);
    screen().filledBox(190, 79, 460, 271, 0);
    showPicture(site::kSecondFrame, 40, 100, 150, 108);
    return ChestStep::Menu;
  }

  // --- the menu ----------------------------------------------------------------------

  bool someoneLeftToInspect() {
    // Members who cannot act count here too, so the inspection entry may be shown although
    // `pickInspector` will accept nobody.
    for (int s = 1; s <= members(); ++s)
      if (num::whole(inspectedMark(s)) == 0) return true;
    return false;
  }

  /// Entry `k` of the chest menu with its label, hidden unless `shown`.
  static ui::MenuEntry menuEntry(int k, std::string label, bool shown = true) {
    const MenuPlace& p = kMenu.at(k);
    return {.left = p.box.left,
            .top = p.box.top,
            .right = p.box.right,
            .bottom = p.box.bottom,
            .area = p.box,
            .column = p.column,
            .row = p.row,
            .label = std::move(label),
            .hidden = !shown};
  }

  ChestStep menu() {
    ui::blankRows(screen(), 0, 15, 4, 75);
    screen().filledBox(192, 40, 639, 283, 0);
    screen().setColour(7);
    say(35, 4, term(terms::kTreasureChest) + "をどうしますか ?"_sj);
    // Both picture frames are done. Were the second frame's site left standing, an error in a
    // later step would be taken for a picture failure and reopen the menu.
    state.pictureSite = site::kNone;
    screen().setColour(6);
    const bool inspecting = someoneLeftToInspect();
    // Both spells are looked up at every visit to the menu, so the cast that follows uses the
    // level and chance found now.
    const bool identifySpell = findChestSpell(t(), kIdentifyEffect, v.identifySpell);
    const bool disarmSpell = findChestSpell(t(), kDisarmEffect, v.disarmSpell);
    const std::array<ui::MenuEntry, kMenu.size()> entries{
        menuEntry(0, "0  その場に放置する"_sj),
        menuEntry(1, "1  強引に開ける"_sj),
        menuEntry(2, "2  "_sj + trapWord() + "を解除する"_sj),
        menuEntry(3, "3  "_sj + trapWord() + "の判別を試みる"_sj, inspecting),
        menuEntry(4, "4  判別の"_sj + term(terms::kSpell) + "を唱える"_sj, identifySpell),
        menuEntry(5, "5  解除の"_sj + term(terms::kSpell) + "を唱える"_sj, disarmSpell),
    };
    ui::drawMenu(screen(), entries);
    int choice;
    // Keys of entries that are not offered can still arrive. A spell that was not found has level
    // 0 and its key is ignored; key 3 is let through, since `inspect` itself turns back when
    // nobody is left.
    for (;;) {
      const std::string key = ui::waitForEntry(ctx, entries);
      if (key.size() != 1 || key[0] < '0' || key[0] > '5') continue;
      choice = key[0] - '0';
      if (choice == 4 && v.identifySpell.level == 0) continue;
      if (choice == 5 && v.disarmSpell.level == 0) continue;
      break;
    }
    // Leaving skips contents and gold alike. It returns before `v.choice` is written, so that
    // value stays within 1-5.
    if (choice == 0) {
      outcome = ChestOutcome::kLeft;
      return ChestStep::Leave;
    }
    v.choice = choice;
    ui::blankRows(screen(), 2, 13, 4, 75);
    screen().filledBox(224, 115, 576, 263, 0);
    // Entry 0 has already returned above; its place is kept so that the key digit can serve as the
    // index.
    constexpr std::array<ChestStep, 6> kActions{ChestStep::Leave,      ChestStep::ForceOpen, ChestStep::DisarmHand,
                                                ChestStep::Inspect,    ChestStep::IdSpell,   ChestStep::DisarmSpell};
    return kActions.at(choice);
  }

  /// Asks `question` and picks a member until one who may act is picked;
  /// 0 for back. A party of one takes its member without asking, and asks
  /// only when that member may not act.
  int pickActor(int column, const std::string& question) {
    int slot = 1;
    if (members() > 1) {
      screen().setColour(7);
      say(column, 5, question);
      slot = pickMember();
    }
    while (slot != 0 && !adv::canAct(t(), rowOf(slot))) slot = pickMember();
    return slot;
  }

  // --- the trap going off --------------------------------------------------------

  /// The trap's effects strike `slot`'s side; then the chest is opened or,
  /// after the alarm, left for the further fight.
  ChestStep trapGoesOff(int slot) {
    v.trapVictim = slot;
    // After the alarm nothing is handed out yet. The contents follow when the further fight is won
    // and `setup` finds the chained-fight flag.
    switch (fireTrap(ctx, v.trap, v.trapVictim, state.floor)) {
      case TrapAfter::kOpen: return ChestStep::Loot;
      case TrapAfter::kAlarm: outcome = ChestOutcome::kAlarm; return ChestStep::Leave;
    }
    return ChestStep::Loot;
  }

  std::string wentOff() { return trapName(v.trap) + " の"_sj + trapWord() + "が作動してしまった !"_sj; }

  /// The trap goes off after a disarm or an inspection: its message at
  /// (26, 9) between two short pauses.
  ChestStep trapFires(int slot) {
    say(26, 9, wentOff());
    ctx.io.sleep(200);
    ui::messageWait(ctx);
    return trapGoesOff(slot);
  }

  // --- forcing open -------------------------------------------------------------------

  ChestStep forceOpen() {
    const int slot = pickActor(30, "誰が"_sj + term(terms::kTreasureChest) + "を開けますか ?"_sj);
    if (slot == 0) return ChestStep::Menu;
    v.pickedSlot = slot;
    if (members() > 1) screen().filledBox(206, 76, 576, 263, 0);
    ui::blankText(screen(), 24, 5, 54);
    screen().filledBox(1, 76, 639, 262, 0);
    screen().setColour(6);
    // The roll decides the message as well: whenever the chest stays quiet the player reads that
    // there was no trap, whatever `v.trap` holds.
    if (staysQuiet(t(), ctx.random, rowOf(slot), v.trap)) {
      say(28, 6, term(terms::kTreasureChest) + "に"_sj + trapWord() + "は無かった"_sj);
      ui::messageWait(ctx);
      return ChestStep::Loot;
    }
    say(28, 6, wentOff());
    ctx.io.sleep(200);
    ui::messageWait(ctx);
    return trapGoesOff(slot);
  }

  // --- disarming by hand ------------------------------------------------------------

  /// The adopted kinds in list order.
  std::vector<int> adoptedKinds() {
    std::vector<int> kinds;
    for (int k = 0; k < traps::kKindCount; ++k)
      if (traps::inUse(t(), k)) kinds.push_back(k);
    return kinds;
  }

  /// Shows the trap list and waits for a kind; -1 for back.
  int chooseKind(int slot) {
    screen().setColour(7);
    say(30, 2, adv::name(t(), rowOf(slot)) + " は"_sj);
    say(30, 3, "どの"_sj + trapWord() + "を解除しますか ?"_sj);
    const std::vector<int> kinds = adoptedKinds();
    std::vector<ui::ClickArea> areas{kTrapListBack};
    screen().setColour(6);
    for (std::size_t p = 0; p < kinds.size(); ++p) {
      // The list runs down columns of five. Position 7 stands in column 1, row 2, so its button
      // starts at x 213 + 146 = 359 and y 114 + 60 = 174.
      const int c = static_cast<int>(p) / 5, r = static_cast<int>(p) % 5;
      const int x1 = 213 + 146 * c, y1 = 114 + 30 * r;
      ui::drawButton(screen(), x1, y1, x1 + 134, y1 + 28);
      screen().graphicText(216 + 146 * c, 120 + 30 * r, trapName(kinds[p]), 13);
      // Digits carry a leading blank and therefore start 8 pixels further left than the letters
      // used from the tenth entry on.
      const std::string label = p < 9 ? std::string(1, ' ').append(std::to_string(p + 1)) : std::string(1, kListKeys[p]);
      screen().graphicText((p < 9 ? 196 : 204) + 146 * c, 120 + 30 * r, label, 13);
      areas.push_back({x1, y1, x1 + 134, y1 + 28, kListKeys.substr(p, 1)});
    }
    ui::drawButton(screen(), kTrapListBack.left, kTrapListBack.top, kTrapListBack.right, kTrapListBack.bottom);
    say(60, 3, "0    戻る"_sj);
    for (;;) {
      std::string key = ui::waitForKeyOrArea(ctx, areas);
      // The letter O is accepted for the digit 0.
      if (key == "0" || key == "o" || key == "O") return -1;
      if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'f') key[0] = static_cast<char>(key[0] - 'a' + 'A');
      // Anything that is not a single list key gives no position, and a key beyond the list is
      // ignored: with seven kinds shown, key 8 is position 7 and the wait goes on.
      const std::size_t position = key.size() == 1 ? kListKeys.find(key[0]) : std::string_view::npos;
      if (position != std::string_view::npos && position < kinds.size()) return kinds[position];
    }
  }

  ChestStep disarmByHand() {
    const int slot = pickActor(30, "誰が"_sj + trapWord() + "を解除しますか ?"_sj);
    if (slot == 0) return ChestStep::Menu;
    v.pickedSlot = slot;
    v.trapVictim = slot;
    screen().filledBox(200, 76, 626, 280, 0);
    ui::blankText(screen(), 20, 5, 59);
    const int named = chooseKind(slot);
    if (named < 0) return ChestStep::Menu;
    ui::blankRows(screen(), 0, 15, 4, 74);
    screen().filledBox(0, 0, 639, 262, 0);
    screen().setColour(6);
    const int row = rowOf(slot);
    // Tested before the named kind is compared: without a trap, naming any kind opens the chest
    // and no roll is made.
    if (v.trap == kNoTrap) {
      say(26, 9, term(terms::kTreasureChest) + "に"_sj + trapWord() + "は無かった"_sj);
      ui::messageWait(ctx);
      return ChestStep::Loot;
    }
    if (named == v.trap) {
      // A score of 3500 succeeds for every draw below 0.5, and one above 7000 succeeds for every
      // draw up to 1.
      if (disarmScore(t(), row, state.floor, v.trap) > ctx.random.next() * 7000.0) {
        say(26, 9, trapWord() + "の解除に成功した"_sj);
        ui::messageWait(ctx);
        return ChestStep::Loot;
      }
      say(26, 9, trapWord() + "は解除できなかった"_sj);
      ui::messageWait(ctx);
      // The right kind was named but not disarmed. With a firing value of 30, a draw above 0.30
      // leaves the trap armed and returns to the menu for another try; otherwise it goes off. Note
      // that this rule takes the slot, while the score above takes the table row.
      if (ctx.random.next() * 100.0 > firingValue(t(), slot)) return ChestStep::Menu;
      ctx.io.sleep(200);
      return trapFires(slot);
    }
    // Naming the wrong kind sets the trap off unless this rule spares the member. Code 0 turns it
    // off; otherwise the chance doubles with each code, 1 percent for code 1 and 8 for code 4, and
    // the member's luck must then succeed as well. Each draw is made only if the condition before
    // it held.
    const int code = rules::wrongTrapAvoidanceCode(t());
    if (code > 0 && ctx.random.next() * 100.0 <= (1 << (code - 1)) &&
        luckAvoidance(t(), row) > ctx.random.next() * 100.0) {
      say(26, 9, trapWord() + "は解除できなかった"_sj);
      ui::messageWait(ctx);
      return ChestStep::Menu;
    }
    say(26, 9, trapWord() + "は "_sj + trapName(v.trap) + " だった"_sj);
    ui::messageWait(ctx);
    ctx.io.sleep(200);
    return trapFires(slot);
  }

  // --- the spells ---------------------------------------------------------------------

  /// Picks a caster who can cast `spell` (the picker's area cleared by
  /// `clearBox`); 0 when the caster goes back or a party of one cannot.
  int pickCaster(const ChestSpell& spell, int column, const std::string& question, const platform::Rect& clearBox) {
    for (;;) {
      int slot = 1;
      if (members() > 1) {
        screen().setColour(7);
        say(column, 5, question);
        slot = pickMember();
        if (slot == 0) return 0;
      }
      // The picker is wiped before the test, so a refused caster meets a clean area when the
      // question is put again.
      screen().filledBox(clearBox.left, clearBox.top, clearBox.right, clearBox.bottom, 0);
      if (canCast(t(), rowOf(slot), spell)) return slot;
      // A lone member is never asked and so cannot go back; without this exit a member unable to
      // cast would keep the loop running forever.
      if (members() == 1) return 0;
    }
  }

  /// A member casts `spell` at the chest (asked by `question`, the picker's
  /// area cleared by `clearBox`) and pays for it: the caster's slot, or 0
  /// when there is no such spell or nobody casts.
  int castAtChest(const ChestSpell& spell, const std::string& question, const platform::Rect& clearBox) {
    if (spell.level < 1) return 0;
    const int slot = pickCaster(spell, 27, question, clearBox);
    if (slot == 0) return 0;
    v.pickedSlot = slot;
    // The payment call is handed nothing but the context, so the caster's row and the spell's
    // number must stand in these cells first.
    t().ParameterBlock(pb::kCharacter) = rowOf(slot);
    t().ParameterBlock(pb::kSpellOrItem) = spell.number;
    // Paid before either spell step looks at seals or rolls for success, so a cast that fails
    // costs as much as one that works.
    payForCast(ctx);
    ui::blankText(screen(), 27, 5, 50);
    return slot;
  }

  ChestStep disarmSpell() {
    if (castAtChest(v.disarmSpell, "誰が解除の"_sj + term(terms::kSpell) + "を唱えますか ?"_sj, {200, 76, 626, 272}) == 0)
      return ChestStep::Menu;
    // Drawn before the seal is checked, so one random number is used up even where spells are
    // sealed.
    const double draw = ctx.random.next();
    screen().setColour(6);
    // A chance of 40 fails for draws above 0.40. A sealed place gives the same message as a failed
    // roll, and in neither case does the trap go off.
    if (data::floor::spellsSealedHere(t()) || v.disarmSpell.chance < draw * 100.0) {
      say(26, 9, trapWord() + "は解除できなかった"_sj);
      ui::messageWait(ctx);
      return ChestStep::Menu;
    }
    say(26, 9, trapWord() + "の解除に成功した"_sj);
    ui::messageWait(ctx);
    return ChestStep::Loot;
  }

  ChestStep identifySpell() {
    if (castAtChest(v.identifySpell, "誰が判別の"_sj + term(terms::kSpell) + "を唱えますか ?"_sj, {200, 76, 626, 276}) == 0)
      return ChestStep::Menu;
    // The cost is already paid, and the menu returns without a message or a draw.
    if (data::floor::spellsSealedHere(t())) return ChestStep::Menu;
    screen().setColour(6);
    // A failed roll is not announced: the guess is worded exactly like the truth, so the player
    // cannot tell them apart, and it may even happen to be right.
    if (ctx.random.next() * 100.0 < v.identifySpell.chance) {
      tellTruth(24);
    } else {
      guess(24);
    }
    return judgeShow();
  }

  // --- inspecting ----------------------------------------------------------------------

  /// The inspecting member: the picker with the boxes of those who have
  /// inspected in another colour, until one who may act and has not
  /// inspected is picked; 0 for back.
  int pickInspector() {
    // A lone member gets no picker. Having inspected already, or being unable to act, counts as
    // going back, which avoids asking forever.
    if (members() == 1) {
      const bool able = adv::canAct(t(), rowOf(1)) && num::whole(inspectedMark(1)) == 0;
      t().ParameterBlock(pb::kCharacter) = rowOf(1);
      return able ? 1 : 0;
    }
    for (;;) {
      screen().setColour(7);
      say(30, 5, "誰が"_sj + trapWord() + "の判別をしますか ?"_sj);
      // Colours are indexed from 0 and slots from 1. The picker is given just the part of the
      // array that belongs to present members.
      std::array<int, data::party::kMaxMembers> colours{};
      for (int s = 1; s <= members(); ++s)
        colours.at(s - 1) = num::whole(inspectedMark(s)) == 1 ? kInspectedColour : party::kUsualMemberBox;
      const int slot = pickMember(std::span<const int>(colours.data(), members()));
      if (slot == 0) return 0;
      t().ParameterBlock(pb::kCharacter) = rowOf(slot);
      // A member who has inspected can still be clicked in the picker; the loop simply asks again.
      if (adv::canAct(t(), rowOf(slot)) && num::whole(inspectedMark(slot)) == 0) return slot;
    }
  }

  void tellTruth(int column) {
    if (v.trap == kNoTrap) {
      say(column, 6, trapWord() + "は仕掛けられていない"_sj);
    } else {
      say(column, 6, trapWord() + "は "_sj + trapName(v.trap) + " です"_sj);
    }
    v.judgedTrap = v.trap;
  }

  void guess(int column) {
    v.judgedTrap = guessTrap(t(), ctx.random);
    if (v.judgedTrap == kNoTrap) {
      say(column, 6, trapWord() + "は仕掛けられていない"_sj);
    } else {
      say(column, 6, trapWord() + "は "_sj + trapName(v.judgedTrap) + " です"_sj);
    }
  }

  ChestStep judgeShow() {
    // Relies on the picked slot, the judged trap and the menu choice all having been set by the
    // step that calls it.
    showBelief(ctx, v.pickedSlot, v.judgedTrap, v.choice);
    return ChestStep::Menu;
  }

  ChestStep inspect() {
    if (!someoneLeftToInspect()) return ChestStep::Menu;
    const int slot = pickInspector();
    if (slot == 0) return ChestStep::Menu;
    v.pickedSlot = slot;
    screen().filledBox(200, 76, 626, 262, 0);
    ui::blankText(screen(), 30, 5, 45);
    // Marked before the roll, so the member's one attempt is spent even when it fails or sets the
    // trap off.
    inspectedMark(slot) = 1;
    const int row = rowOf(slot);
    screen().setColour(6);
    // Measured in thousandths, unlike the percentages below: a value of 250 finds the truth for
    // draws up to 0.25.
    if (ctx.random.next() * 1000.0 <= inspectionValue(t(), slot, state.floor, v.trap)) {
      tellTruth(28);
      return judgeShow();
    }
    // A failed inspection can set off a trap that exists, unless the rules spare it. The cheap
    // tests come first, so no number is drawn when the answer is already settled.
    if (!rules::failedIdentifySparesTrap(t()) && v.trap != kNoTrap &&
        ctx.random.next() * 100.0 < setOffValue(t(), row)) {
      ctx.io.sleep(200);
      return trapFires(slot);
    }
    // The member still states a belief after failing: the kind the class rule supplies if there is
    // one, otherwise a random guess.
    if (const std::optional<int> kind = classGuess(t(), row)) {
      v.judgedTrap = *kind;
      say(28, 6, trapWord() + "は "_sj + trapName(*kind) + " です"_sj);
    } else {
      guess(28);
    }
    return judgeShow();
  }

  // --- the contents ---------------------------------------------------------------------

  ChestStep loot() {
    ui::blankRows(screen(), 6, 15, 9, 60);
    screen().filledBox(0, 0, 639, 285, 0);
    if (kind() < kSquareFight) return ChestStep::RankItems;
    const int x = data::party::x(t()), y = data::party::y(t());
    const int setting = num::whole(t().ParameterBlock(pb::kSquareSetting));
    const int code = fl::eventCode(t(), x, y, setting);
    // The square's parameters 1 to 3 are tried in order. With 0, 12 and 30, the first is skipped
    // and 12 is handed over; the two item codes below stop there, while other codes go on to 30.
    for (int k = 1; k <= 3; ++k) {
      const int prize = fl::parameter(t(), x, y, setting, k);
      // An empty layer, or a number past the item table, offers nothing.
      if (prize == 0 || prize > data::kItemCount) continue;
      // A refusal ends the handing out before the treasure is marked as taken, so the mark is set
      // only after an item has gone through.
      if (!handItem(ctx, prize, false)) return ChestStep::GoldShare;
      if (code == fl::kMonsterOnce) adv::setGuardedTreasureTaken(t(), data::party::floor(t()), true);
      if (code == fl::kMonsterWithItem || code == fl::kMonsterWithoutItem) return ChestStep::GoldShare;
    }
    return ChestStep::GoldShare;
  }

  ChestStep rankItems() {
    // Looked up afresh instead of using `v.treasureRank`: after a chained fight `setup` returns
    // before setting that value, so it would still describe the earlier battle.
    const int rank = treasureRankRow(t(), kind());
    if (rank == kNoRank || rank < data::treasure::kFirstChestRow) return ChestStep::GoldShare;
    // Drops the cell's last two digits: 4207 gives monster 42.
    const int monster = data::battle::groupStartMonster(t(), 0) / 100;
    for (int item = 1; item <= data::treasure::kItemCount; ++item) {
      const std::optional<int> prize = drawRankItem(t(), ctx.random, rank, item, monster, state.floor);
      // An entry that yields no prize is passed over and the next one is tried; a refused item
      // ends the whole list.
      if (prize && !handItem(ctx, *prize, true)) break;
    }
    return ChestStep::GoldShare;
  }

  ChestStep goldShare() {
    // The sharers come from the victory's count, but the amount is paid below to every member of
    // the party, whatever their condition.
    const std::int64_t gold = chest::goldShare(t(), ctx.random, treasureRankRow(t(), kind()), v.goldSharers);
    ui::blankRows(screen(), 0, 15, 0, 70);
    screen().filledBox(1, 1, 639, 285, 0);
    if (gold < 1) {
      say(30, 10, term(terms::kGold) + "は手に入らなかった"_sj);
      ui::messageWait(ctx);
      return ChestStep::Leave;
    }
    say(28, 9, term(terms::kParty) + "のメンバーは"_sj);
    say(26, 11, "それぞれ "_sj + data::computedText(static_cast<double>(gold)) + "  の"_sj + term(terms::kGold) +
                    "を手にいれた"_sj);
    ui::messageWait(ctx);
    for (int s = 1; s <= members(); ++s) {
      Long& purse = t().CharacterCounters(rowOf(s), adv::counter::kGold);
      // The sum is formed first and then held at the cap: with a cap of 1000, a purse of 990 given
      // 50 ends at 1000 and the rest is lost.
      purse = static_cast<double>(std::min<std::int64_t>(purse.value() + gold, adv::kGoldCap));
    }
    return ChestStep::Leave;
  }

  ChestStep leave() {
    screen().filledBox(38, 98, 576, 263, 0);
    ui::blankRows(screen(), 0, 12, 4, 75);
    // Blanks one character at column 10 for each member, slot 1 being on row 16.
    for (int s = 1; s <= members(); ++s) ui::blankText(screen(), 10, 15 + s, 1);
    return ChestStep::Done;
  }

  ChestStep run(ChestStep step) {
    switch (step) {
      case ChestStep::Setup: return setup();
      case ChestStep::Show: return show();
      case ChestStep::Menu: return menu();
      case ChestStep::ForceOpen: return forceOpen();
      case ChestStep::DisarmHand: return disarmByHand();
      case ChestStep::DisarmSpell: return disarmSpell();
      case ChestStep::Inspect: return inspect();
      case ChestStep::IdSpell: return identifySpell();
      case ChestStep::Loot: return loot();
      case ChestStep::RankItems: return rankItems();
      case ChestStep::GoldShare: return goldShare();
      case ChestStep::Leave: return leave();
      case ChestStep::Done: break;
    }
    return ChestStep::Done;
  }
};

}  // namespace

ChestOutcome openChest(Context& ctx, BattleState& state, const std::function<void(Context&)>& payForCast) {
  Chest chest{ctx, state, payForCast};
  // The chest object is created outside the loop, so what it holds survives an error and the
  // resumed step carries on with it.
  drive(
      ChestStep::Setup, ChestStep::Done,
      [&](ChestStep step) { return atSite(static_cast<int>(step), [&] { return chest.run(step); }); },
      [&](const RuntimeError&) -> std::optional<ChestStep> {
        // No value means the error is not handled here and travels on to the caller.
        if (state.pictureSite == site::kNone) return std::nullopt;
        ctx.io.files().closeAll();
        ctx.io.picture().free();
        return pictureFallbacks().lookup(kAny, state.pictureSite, kAny);
      });
  return chest.outcome;
}

}  // namespace tarno::battle

/*
 * Asks the members able to act, in slot order, for a command by walking a small step machine: a
 * step does its part, keeps what it learned in CommandPhase and returns the step to run next. Turn
 * decides whether the slot is asked, Menu draws, MenuWait reads the answer, record stores it, and
 * Next moves on to the following slot or to the confirmation. Commands and hiding states live in
 * the battle arrays by slot, so going back has to undo the hiding state that recording advanced.
 * An accepted round leaves the loop and is settled by accept.
 */
#include "battle/command_phase.hpp"

#include <array>
#include <optional>
#include <string>

#include "battle/command_menu.hpp"
#include "battle/escape.hpp"
#include "battle/round_head.hpp"
#include "battle/spell_choice.hpp"
#include "battle/target_choice.hpp"
#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/message_time.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace cl = data::classes;
using party::memberCount;
using party::memberRow;

constexpr int kThiefClass = 3;
constexpr int kSlots = data::party::kMaxMembers;
constexpr int kWordColumn = 69;
/// `HideState` values.
constexpr int kCannotHide = 0, kMayHide = 1, kHidden = 2, kLeftHiding = 3, kHidesAgain = 4, kFightsFromHiding = 5;

// Both tests count: a member whose condition lets it act is still passed over at 0 hit points.
bool ableToAct(const data::Tables& t, int slot) {
  const int row = memberRow(t, slot);
  return adv::canAct(t, row) && t.CharacterTable(row, adv::field::kHitPoints) >= 1;
}

int hideState(const data::Tables& t, int slot) { return ba::slotValue(t, slot - 1, ba::slot::kGuardState); }
void setHideState(data::Tables& t, int slot, int v) { ba::setSlotValue(t, slot - 1, ba::slot::kGuardState, v); }
void undoHiding(data::Tables& t, int slot) { setHideState(t, slot, hideStateUndone(hideState(t, slot))); }

// Guard and hide are one command, told apart by the hiding state alone, so the state has to be
// advanced before the word is asked for. Spell and item have no word here and give an empty text.
std::string commandWord(const data::Tables& t, int slot, int command) {
  switch (command) {
    case command::kFight: return "Fight";
    case command::kTurning: return "Turning";
    case command::kGuard: return hideState(t, slot) == kHidden || hideState(t, slot) == kHidesAgain ? "Hide" : "Guard";
    case command::kEscape: return "Escape";
    case command::kChangeWeapon: return "Change";
    case command::kWin: return "Win";
    default: return "";
  }
}

/// How a command reaches the recording.
enum class Recording {
  kFromMenu,  ///< tested for a refusal, and the hiding state advances
  kAsGiven,   ///< copied escape or win, the win itself, or the default by a click
};

struct CommandPhase {
  Context& ctx;
  BattleState& state;
  // Counts from 1, while the battle arrays count from 0, hence the `slot - 1` in their calls.
  int slot = 1;
  // The slot that chose to run from its own menu, 0 until one does; the copies made for later
  // members leave it alone.
  int escapeChooser = 0;
  bool escapeChosen = false;
  bool winChosen = false;

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }

  CommandStep phase() {
    // An escape or win still set after a start over would be recorded for slot 1 by menu without
    // asking, so the flags go before the first turn.
    escapeChooser = 0;
    escapeChosen = false;
    winChosen = false;
    slot = 1;
    return CommandStep::Turn;
  }

  CommandStep turn() {
    // Only state 0 is looked at, so a member already hiding keeps its state from round to round.
    if (hideState(t(), slot) == kCannotHide && mayHideInRear(t(), slot)) setHideState(t(), slot, kMayHide);
    if (ableToAct(t(), slot)) return CommandStep::Menu;
    // accept goes through the commands of all members, so an old escape left in the slot of one
    // who cannot act would still count.
    ba::setSlotValue(t(), slot - 1, ba::slot::kCommand, command::kNone);
    return CommandStep::Next;
  }

  CommandStep menu() {
    ui::blankRows(screen(), 6, 15, 12, 68);
    // One member's escape takes the rest along: when slot 3 of six runs, slots 4 to 6 get the
    // escape here without being asked, except those that turn has passed over.
    if (escapeChosen) return record(command::kEscape, Recording::kAsGiven);
    if (winChosen) return record(command::kWin, Recording::kAsGiven);
    drawCommandMenu(ctx, state, slot);
    return CommandStep::MenuWait;
  }

  CommandStep menuWait() {
    const MenuAnswer answer = readCommandMenu(ctx, state, slot);
    switch (answer.kind) {
      // The win goes in as given so that the hiding state stays put; recorded from the menu, a
      // hidden member's 2 would become 3.
      case MenuAnswer::Kind::kCommand: return record(answer.command, answer.command == command::kWin ? Recording::kAsGiven : Recording::kFromMenu);
      case MenuAnswer::Kind::kDefaultByKey: return record(answer.command, Recording::kFromMenu);
      // A member at hiding state 1 whose default is guard stays at 1 and shows Guard here, while
      // the same default taken by a key moves it to 2 and shows Hide.
      case MenuAnswer::Kind::kDefaultByClick: return record(answer.command, Recording::kAsGiven);
      case MenuAnswer::Kind::kBackOne: return backOne();
      case MenuAnswer::Kind::kStartOver: return startOver();
      // The way through Turn draws the menu again after the dialog, which a return to MenuWait
      // would not do.
      case MenuAnswer::Kind::kMessageTime: ui::chooseMessageTimeInBattle(ctx); return CommandStep::Turn;
    }
    return CommandStep::MenuWait;
  }

  CommandStep record(int k, Recording how) {
    if (how == Recording::kFromMenu) {
      // The flags tested are those drawCommandMenu set for this slot, so the menu has to be drawn
      // before an answer is recorded. A refused command changes nothing and waits again under the
      // same menu.
      if (!commandUsable(t(), k)) return CommandStep::MenuWait;
      if (k == command::kEscape) escapeChooser = slot;
      setHideState(t(), slot, hideStateAfter(hideState(t(), slot), k));
    }
    ba::setSlotValue(t(), slot - 1, ba::slot::kCommand, k);
    screen().filledBox(180, 138, 508, 276, 0);
    screen().setColour(6);
    ui::printAt(screen(), kWordColumn, 15 + slot, commandWord(t(), slot, k));
    if (k == command::kWin) winChosen = true;
    if (k == command::kEscape) escapeChosen = true;
    ui::blankRows(screen(), 6, 14, 12, 56);
    if (k == command::kFight || k == command::kTurning) chooseGroup(ctx, state, slot);
    // The command is already stored by now; after a step back the menu asks again and the next
    // choice overwrites it.
    if (k == command::kSpell && chooseSpell(ctx, state, slot) == CastingChoice::kBack) return CommandStep::Menu;
    if (k == command::kItem && chooseItem(ctx, state, slot) == CastingChoice::kBack) return CommandStep::Menu;
    return CommandStep::Next;
  }

  /// The member asked before `from`: the last one before it able to act,
  /// or 0. Members who cannot act are passed over wherever they stand, a fit
  /// one without hit points left included.
  int askedBefore(int from) {
    // With slot 4 asking, slot 3 down and slot 2 fit, this gives 2; with nobody fit before it, p
    // runs down to 0.
    int p = from - 1;
    while (p >= 1 && !ableToAct(t(), p)) --p;
    return p;
  }

  CommandStep backOne() {
    const int before = askedBefore(slot);
    // The menu offers back one by slot number alone, from 2 on, so this is still reached when no
    // earlier member can act.
    if (before < 1) return CommandStep::MenuWait;
    screen().box(500, 246, 607, 276, 15);
    ui::blankText(screen(), kWordColumn, 15 + before, 10);
    slot = before;
    ui::blankText(screen(), 1, 14, 77);
    screen().filledBox(20, 246, 614, 276, 0);
    screen().filledBox(180, 138, 454, 240, 0);
    undoHiding(t(), slot);
    // Menu will do instead of Turn, because askedBefore has already found the member able to act.
    return CommandStep::Menu;
  }

  CommandStep startOver() {
    screen().box(20, 246, 127, 276, 15);
    screen().filledBox(500, 246, 607, 276, 0);
    for (int s = 1; s <= slot; ++s) undoHiding(t(), s);
    ui::blankText(screen(), 1, 14, 76);
    screen().filledBox(20, 246, 604, 276, 0);
    refreshRoundScreen(ctx, state);
    return CommandStep::Phase;
  }

  CommandStep next() {
    if (slot < memberCount(t())) {
      ++slot;
      return CommandStep::Turn;
    }
    // The last slot leads here even when turn passed it over, so a party with nobody able to act
    // still gets the confirmation.
    return CommandStep::Confirm;
  }

  enum class Answer { kStartOver, kAccept, kBackOne };

  /// The confirmation's buttons, top down. The click bands reach from button
  /// to button: below y 174 starts over, from 239 goes back one.
  static const std::array<ui::MenuEntry, 3>& confirmButtons() {
    const auto button = [](int top, int bottom, ui::ClickArea area, int keyY, std::string keyText, int labelY,
                           const char* label) {
      return ui::MenuEntry{.left = 200, .top = top, .right = 440, .bottom = bottom, .area = area,
                           .label = sjis::fromUtf8(label), .colour = 13,
                           .graphic = ui::GraphicLabel{.x = 236, .y = labelY, .magnification = 2, .keyX = 186, .keyY = keyY,
                                                       .keyText = std::move(keyText)}};
    };
    // The areas' keys go through answerOfKey and have to be among those it knows: a click clears
    // the buttons and does not draw them again.
    static const std::array<ui::MenuEntry, 3> buttons{
        button(132, 170, {200, 132, 440, 173, "0"}, 142, "0" + std::string(31, ' ') + "(N)", 133, "最初に戻る"),
        button(174, 238, {200, 174, 440, 238, "1"}, 194, "1" + std::string(31, ' ') + "(Y)", 186, "選択終了"),
        button(242, 280, {200, 239, 440, 280, "8"}, 252, "8" + std::string(31, ' ') + "(B)", 243, "一人戻る"),
    };
    return buttons;
  }

  static std::optional<Answer> answerOfKey(const std::string& key) {
    if (key == "0" || key == "*" || key == "n" || key == "N") return Answer::kStartOver;
    if (key == "1" || key == "5" || key == "+" || key == std::string(1, platform::keycode::kEnter) || key == "y" || key == "Y")
      return Answer::kAccept;
    if (key == "8" || key == "-" || key == "b" || key == "B") return Answer::kBackOne;
    return std::nullopt;
  }

  /// The answer by key or by a click on a button's band; both clear the
  /// buttons, and a key that means nothing draws them again.
  Answer confirmAnswer() {
    return ui::waitForMeaning(
        ctx,
        [this](const std::string& key) {
          screen().filledBox(186, 132, 464, 280, 0);
          const std::optional<Answer> answer = answerOfKey(key);
          if (!answer) ui::drawMenu(screen(), confirmButtons());
          return answer;
        },
        [this](ui::Click c) -> std::optional<Answer> {
          // A click at y 240 is above the third button's top of 242 but inside its area from 239,
          // so it gives the key 8 and goes back one.
          for (const ui::MenuEntry& b : confirmButtons()) {
            if (!b.area.holds(c.x, c.y)) continue;
            screen().filledBox(186, 132, 464, 280, 0);
            return answerOfKey(std::string(b.area.key));
          }
          return std::nullopt;
        });
  }

  CommandStep confirm() {
    ui::blankRows(screen(), 6, 15, 12, 56);
    ui::blankText(screen(), 0, 14, 79);
    screen().filledBox(20, 246, 620, 276, 0);
    screen().filledBox(12, 286, 36, 415, 0);
    screen().setColour(7);
    ui::printAt(screen(), 31, 6, "よろしいですか　?"_sj);
    ui::drawMenu(screen(), confirmButtons());
    switch (confirmAnswer()) {
      case Answer::kStartOver: return CommandStep::Reset;
      case Answer::kAccept: return CommandStep::Accept;
      case Answer::kBackOne: break;
    }
    return confirmBackOne();
  }

  /// Back one from the confirmation: to the member who chose to run while an
  /// escape stands (its followers' copies cleared), else to the last member
  /// asked; with no member able to act the confirmation is shown again.
  CommandStep confirmBackOne() {
    // Starting one past the last slot lets the last member itself be found.
    int p = askedBefore(memberCount(t()) + 1);
    if (escapeChosen) {
      for (int s = escapeChooser; s <= memberCount(t()); ++s) {
        ui::blankText(screen(), kWordColumn, 15 + s, 10);
        ba::setSlotValue(t(), s - 1, ba::slot::kCommand, command::kNone);
      }
      // Left set, it would make menu record the escape again instead of asking the chooser.
      escapeChosen = false;
      p = escapeChooser;
    }
    if (p < 1) return CommandStep::Confirm;
    slot = p;
    undoHiding(t(), slot);
    ui::blankText(screen(), kWordColumn, 15 + slot, 10);
    return CommandStep::Turn;
  }

  CommandStep reset() {
    for (int s = 1; s <= kSlots; ++s) undoHiding(t(), s);
    screen().filledBox(180, 190, 450, 246, 0);
    ui::blankText(screen(), 1, 14, 76);
    screen().filledBox(20, 246, 604, 276, 0);
    refreshRoundScreen(ctx, state);
    return CommandStep::Phase;
  }

  Commands accept() {
    ui::blankRows(screen(), 6, 11, 12, 56);
    // Cleared for each accepted round, so a failure from an earlier one does not linger.
    state.escapeFailed = false;
    for (int s = 1; s <= memberCount(t()); ++s) {
      const int k = ba::slotValue(t(), s - 1, ba::slot::kCommand);
      // The first escape in slot order, or the first win in test play, settles the round at once;
      // later slots are not looked at.
      if (k == command::kEscape) return attemptEscape(ctx, state);
      if (k == command::kWin && inTestPlay(t())) {
        // The win empties the groups by their sizes alone and leaves the monsters' hit points as
        // they are.
        for (int g = 0; g < ba::kGroups; ++g) ba::setGroupSize(t(), g, 0);
        return Commands::kWon;
      }
    }
    return Commands::kGiven;
  }

  CommandStep run(CommandStep step) {
    switch (step) {
      case CommandStep::Phase: return phase();
      case CommandStep::Turn: return turn();
      case CommandStep::Menu: return menu();
      case CommandStep::MenuWait: return menuWait();
      case CommandStep::Next: return next();
      case CommandStep::Confirm: return confirm();
      case CommandStep::Reset: return reset();
      // Accept ends the loop as Done does, because accept yields a Commands value and not a step;
      // runCommandPhase calls it afterwards.
      case CommandStep::Accept:
      case CommandStep::Done: break;
    }
    return CommandStep::Done;
  }
};

}  // namespace

// Slots up to the number of direct attackers are refused first: with 3 of them, slot 4 is the
// earliest that may hide. One rule goes by the class's row number, two by its skills and one
// accepts either; a setting outside the four lets nobody hide.
bool mayHideInRear(const data::Tables& t, int slot) {
  if (slot <= data::settings::directAttackers(t)) return false;
  const int cls = adv::classRow(t, memberRow(t, slot));
  const bool thief = cl::hasSkill(t, cls, cl::Skill::Thief);
  const bool thiefFighter = thief && cl::hasSkill(t, cls, cl::Skill::Fighting);
  switch (data::settings::rearAttackers(t)) {
    case data::settings::kRearClassRow3: return cls == kThiefClass;
    case data::settings::kRearThiefFighters: return thiefFighter;
    case data::settings::kRearRow3OrThiefFighters: return cls == kThiefClass || thiefFighter;
    case data::settings::kRearEveryThief: return thief;
    default: return false;
  }
}

// From 2, fight gives 5, guard gives 4 and anything else 3; from 1 only guard moves the state, to
// 2. The other states stay, so recording again at 3, 4 or 5 does not advance them further.
int hideStateAfter(int hideState, int command) {
  if (hideState == kHidden) {
    if (command == command::kFight) return kFightsFromHiding;
    return command == command::kGuard ? kHidesAgain : kLeftHiding;
  }
  if (hideState == kMayHide && command == command::kGuard) return kHidden;
  return hideState;
}

// Takes back one choice: 3, 4 and 5 return to 2, and 2 returns to 1. States 0 and 1 have nothing
// to undo.
int hideStateUndone(int hideState) {
  if (hideState == kHidden) return kMayHide;
  return hideState > kHidden ? kHidden : hideState;
}

Commands runCommandPhase(Context& ctx, BattleState& state) {
  CommandPhase p{ctx, state};
  drive(CommandStep::Phase, CommandStep::Done,
        [&](CommandStep step) { return atSite(static_cast<int>(step), [&] { return p.run(step); }); });
  return atSite(static_cast<int>(CommandStep::Accept), [&] { return p.accept(); });
}

}  // namespace tarno::battle

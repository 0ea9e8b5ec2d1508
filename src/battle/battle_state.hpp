/// What one call of the battle works with: its own values (zero at every
/// call, kept by a chained fight), how it ended, and the hand-overs to the
/// parts of the battle that are built elsewhere.
#pragma once

#include <array>
#include <functional>

#include "battle/monster_tactics/values.hpp"
#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::battle {

/// How a battle ended, for the dungeon to map.
enum class BattleOutcome {
  kWon,            ///< every group beaten
  kFled,           ///< the party ran away and stays in the dungeon
  kFledToTown,     ///< the party ran away from floor 1's up-stairs on its way in
  kNegotiated,     ///< the monsters let the party go
  kLost,           ///< no member is left who can fight
  kSpellToTown,    ///< a spell took the party to the town (`pb::way_out::kSentToTown` as well)
  kSpellMoved,     ///< a spell moved the party elsewhere (`pb::way_out::kMoved` as well)
};

/// The surprise at the set-up; it lasts the first round.
enum class Surprise { kNone = 0, kByParty = 1, kByMonsters = 2 };

/// A chest spell as the chest menu last found it.
struct ChestSpell {
  int number = 0;  ///< kept from an earlier search when none is found
  int level = 0;   ///< its level (uses per level) or point cost; 0 when there is none
  int chance = 0;  ///< success chance in percent
};

/// The treasure's values: set by the chest, kept through a chained fight.
/// The battle's floor (`floor`) is set again when the treasure starts.
struct ChestValues {
  int goldSharers = 0;   ///< members who shared the victory
  int treasureRank = 0;  ///< the rank row that chose the trap
  int trap = 0;          ///< 0-14, or 15 for no trap
  int choice = 0;        ///< the menu entry chosen, 1-5
  int pickedSlot = 0;    ///< the member picked, 0 for back
  int trapVictim = 0;    ///< the party slot who set the trap off
  int judgedTrap = 0;    ///< the last belief shown, 0-14 or 15
  ChestSpell identifySpell;
  ChestSpell disarmSpell;
};

/// The battle's own values.
struct BattleState {
  int floor = 0;              ///< the battle's floor
  int category = 0;           ///< the encounter kind as it came, then the leader's category 1-3
  int x = 0, y = 0;           ///< the party's square
  int topLevel = 0;           ///< the party's highest level
  int bestIdentify = 0;       ///< the party's best ability 3, at most 40
  int bestCrisisAvoid = 0;    ///< the party's best ability 7, at most 40
  Surprise surprise = Surprise::kNone;
  int tactics = 0;            ///< 1-5, the variety of the monsters' tactics
  int inMire = 0;             ///< 1 while the party fights on a mire square without lasting flight
  int ableCount = 0;          ///< members who can be attacked this round
  bool escapeFailed = false;  ///< the party's escape attempt of this round failed: it does not act
  std::array<int, 4> nextTarget{};  ///< per group the member the next single-target command aims at
  TacticsValues monsterTactics{};   ///< what the monsters' choice of actions works out and keeps
  std::array<bool, 8> drained{};    ///< per party slot row: lost levels to a drain in this monster phase
  int pictureSite = 0;        ///< which picture step runs: 1, 3, 4 the flash frames, 2, 5 the chest's
  int pictureGroup = 0;       ///< the group whose picture is drawn
  int pictureNumber = 0;      ///< its picture number, for the note of a missing picture
  int sharerCount = 0;        ///< the living members who share a victory
  bool chained = false;       ///< a chest's alarm started this fight within the same call
  ChestValues chest;
  BattleOutcome outcome = BattleOutcome::kWon;
};

/// How the treasure after a victory ended.
enum class ChestOutcome {
  kLeft,    ///< left from the menu: no items, no gold
  kOpened,  ///< opened, or gold only: its items and gold are given
  kAlarm,   ///< the alarm called monsters: a further fight follows at once
};

/// What the round's command phase decided.
enum class Commands {
  kGiven,         ///< the monsters' phase and the action phase follow
  kEscaped,       ///< the party ran away and stays in the dungeon
  kFledToTown,    ///< the party ran away up to the town
  kEscapeFailed,  ///< the monsters act alone this round
  kWon,           ///< the test-play win emptied every group
};

/// The parts of the battle that other parts of the program build, on one
/// object so that tests can put their own in.
struct BattleSides {
  /// The party's commands of a round (entered when the monsters did not surprise the party).
  std::function<Commands(Context&, BattleState&)> commands;
  /// The monsters' choice of actions, entered at the start of the monster phase.
  std::function<void(Context&, BattleState&)> chooseActions;
  /// One monster member's action at its initiative.
  std::function<void(Context&, BattleState&, int group, int member)> act;
  /// The treasure after a victory; its alarm sets `pb::kChainedFight` to 1.
  std::function<ChestOutcome(Context&, BattleState&)> chest;
  /// The spell routines the battle and the chest call.
  magic::Spells spells;
};

/// The sides until their own parts exist: a round passes on a key or a click
/// and "0" ends the battle as a successful escape; the monsters do nothing,
/// and a victory finds no chest.
BattleSides standInSides(const magic::Spells& spells);

}  // namespace tarno::battle

/// The command menu one party member answers in the command phase: the
/// prompt with the member's name, the entries drawn usable or refused by
/// the battle's rules (the flags from `pb::kFirstCommandFlag`), and one wait for
/// a key or a click. A click outside the entries, or a key that means
/// nothing here, takes the member's default command.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The battle commands (`BattleCommand`'s units digit, and 10).
namespace command {
inline constexpr int kNone = 0;
inline constexpr int kFight = 1;
inline constexpr int kSpell = 2;
inline constexpr int kTurning = 3;
inline constexpr int kItem = 4;
inline constexpr int kGuard = 5;
inline constexpr int kEscape = 6;
inline constexpr int kChangeWeapon = 7;
inline constexpr int kWin = 10;  ///< test play only
}  // namespace command

/// What the member answered.
struct MenuAnswer {
  enum class Kind { kCommand, kDefaultByKey, kDefaultByClick, kBackOne, kStartOver, kMessageTime };
  Kind kind = Kind::kCommand;
  int command = command::kNone;  ///< the command chosen, or the default
};

/// Draws the prompt and the entries for the member in `slot` (1-8) and sets
/// the availability flags.
void drawCommandMenu(Context& ctx, const BattleState& state, int slot);

/// Waits for the member's answer. Back one (from slot 2 on) and start over
/// (from slot 3 on) are ignored where they are not offered, like the win
/// outside test play.
MenuAnswer readCommandMenu(Context& ctx, const BattleState& state, int slot);

/// Whether the menu last drawn offered command 1-7 as usable; the win and
/// the commands outside 1-7 count as usable.
bool commandUsable(const data::Tables& t, int command);

/// Fight for a front member or one holding a long-range weapon while weapon
/// range counts, guard or hide for anyone else.
int defaultCommand(const data::Tables& t, int slot);

/// Whether the scenario is being test-played.
bool inTestPlay(const data::Tables& t);

}  // namespace tarno::battle

/// The rules of a treasure chest as functions over the tables and the run's
/// random generator: which trap the chest holds, the tests of forcing,
/// disarming and inspecting it, the judgement of a member who fails, the
/// chest spells, the items of the treasure rank, who takes a prize and the
/// gold. Each returns what happened; the chest's screens show it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/context.hpp"
#include "core/random.hpp"
#include "battle/battle_state.hpp"
#include "data/tables.hpp"

namespace tarno::battle::chest {

inline constexpr int kNoTrap = 15;        ///< `ChestTrap` and `JudgedTrap` of a chest without a trap
inline constexpr int kNoRank = -1;        ///< a rank row that lies outside the rank table
inline constexpr int kSquareFight = 4;    ///< the encounter kind of a fight the square sets
inline constexpr int kGuardFight = 3;     ///< a room's guard, a random-monster square or a chained fight

/// The treasure rank row of the battle's leading monster: its guard's rank
/// for a kind-3 fight begun by a move onto the square, else its wandering
/// rank; kNoRank for a row the rank table does not hold.
int treasureRankRow(const data::Tables& t, int kind);

/// The chest's trap, 0-14, or kNoTrap: draws of 0-15 until one is allowed by
/// rank row `rank` and, for a kind, adopted by the scenario; after 301 draws
/// without one the chest has no trap.
int chooseTrap(const data::Tables& t, Random& random, int rank);

/// Forcing the chest open: true when its trap stays quiet for the opener in
/// roster row `row` (a chest without a trap always does; else one draw
/// against the opener's level + 5 × the luck trap-avoidance modifier in 1024).
bool staysQuiet(const data::Tables& t, Random& random, int row, int trap);

/// The disarm score of roster row `row` against trap `trap` on `floor`; the
/// trap is disarmed when the score is above a draw × 7000.
int disarmScore(const data::Tables& t, int row, int floor, int trap);

/// After a failed disarm of the right kind: the chance in percent that the
/// trap goes off for the member of party slot `slot`.
int firingValue(const data::Tables& t, int slot);

/// The luck trap-avoidance modifier of roster row `row`'s stored luck.
int luckAvoidance(const data::Tables& t, int row);

/// The inspection's success value (in tenths of a per cent, at most 950) of
/// the member of party slot `slot` against trap `trap` on `floor`.
int inspectionValue(const data::Tables& t, int slot, int floor, int trap);

/// After a failed inspection: the chance in percent, at least 2, that the
/// inspecting member of roster row `row` sets the trap off.
double setOffValue(const data::Tables& t, int row);

/// A failed inspection's wrong judgement by class: the kind the class
/// guesses (6 or 7) when the scenario adopts it, else nothing (a random
/// guess follows).
std::optional<int> classGuess(const data::Tables& t, int row);

/// The random guess: no trap and each adopted kind are equally likely.
int guessTrap(const data::Tables& t, Random& random);

inline constexpr int kIdentifyEffect = 17;  ///< holy spells 1-40
inline constexpr int kDisarmEffect = 18;    ///< magic spells 41-80
/// The first spell in use of `effect` in its school (1-40 identify, 41-80
/// disarm) into `spell`; false when there is none.
bool findChestSpell(const data::Tables& t, int effect, ChestSpell& spell);

/// Whether roster row `row` may cast `spell` at the chest: fit, the use or
/// points for it, and known.
bool canCast(const data::Tables& t, int row, const ChestSpell& spell);

/// Item k (1-4) of rank row `rank` (15-44): nothing when its chance fails or
/// its number lies outside the item table; else the number drawn, rare items
/// drawn again by the monster of row `monster` and the battle's `floor`.
std::optional<int> drawRankItem(const data::Tables& t, Random& random, int rank, int item, int monster, int floor);

/// Who takes prize `prize`: the first member in marching order who is fit,
/// may carry its weight, does not hold it already when it is free of price,
/// and has an empty slot. A prize of 0 or beyond the table finds nobody.
struct Taker {
  int slot;      ///< party slot 1-8
  int itemSlot;  ///< the member's empty item slot 1-10
};
std::optional<Taker> findTaker(const data::Tables& t, int prize);

/// The gold each member receives from rank row `rank` shared by `sharers`
/// (0 when there is none); a row outside the table gives none.
std::int64_t goldShare(const data::Tables& t, Random& random, int rank, int sharers);

}  // namespace tarno::battle::chest

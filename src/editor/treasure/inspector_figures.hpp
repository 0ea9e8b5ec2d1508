/// The figures of the settings inspector, each computed afresh from the
/// tables by the same rules the game plays by: the hit rates of a party
/// member and of a monster, the score range of the ability corrections and
/// the chances of identifying and disarming a chest's trap.
#pragma once

#include "data/tables.hpp"

namespace tarno::editor::treasure {

/// The hit-rate tables list levels 1-20 against 21 columns.
inline constexpr int kHitRows = 20;
inline constexpr int kHitColumns = 21;

/// True when the target's level, not its armour class, enters a blow's hit
/// rate (armour class then works on the damage).
bool targetLevelCounts(const data::Tables& t);

/// What column 1-21 of a hit-rate table stands for: armour class 11 − column
/// (10 down to −10), or the target's level while the level counts.
int hitColumnLabel(const data::Tables& t, int column);

/// The chance in percent that a member of class row 0 at `level`, every
/// ability at 18, without condition or items, hits the first monster of the
/// column's armour class or level.
int characterHitRate(const data::Tables& t, int level, int column);

/// The chance in percent that a monster of `level` hits a fit member who
/// does not guard, of the column's armour class or level.
int monsterHitRate(const data::Tables& t, int level, int column);

/// The highest score whose hit correction each ability shows, and the
/// highest score of the table: the special ability maximum itself below 50,
/// else the largest race base (of the races in use) plus the setting − 50.
struct CorrectionMaxima {
  int strength = 0;
  int agility = 0;
  int luck = 0;
  int table = 0;
};
CorrectionMaxima correctionMaxima(const data::Tables& t);

/// The two pages of the trap view.
enum class TrapPage { Identify, Disarm };

/// One line of the trap view: a member of level 10 of the class row that
/// stands for a kind of class (3 thief skill only, 6 thief skill besides
/// others, 0 none), with dexterity 8 or at the ability limit, on the first
/// floor or the tenth.
struct TrapCase {
  int cls = 0;
  bool atLimit = false;
  bool deep = false;
};

/// The lines at the ability limit are shown only while the limit is one for
/// every race (40 or less).
bool limitLinesShown(const data::Tables& t);

/// The chance in percent of the case at trap level 1-5: 0-95 identifying,
/// 0-100 disarming.
int trapRate(const data::Tables& t, TrapPage page, TrapCase c, int trapLevel);

}  // namespace tarno::editor::treasure

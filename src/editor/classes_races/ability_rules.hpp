/// The rules of the ability settings over the tables: the races' ranges of
/// initial values, the scores a modifier table screen lists, the values the
/// two maxima may take and what storing one clears, and the bonus-point
/// limit that the maxima and the races' initial values leave room for.
#pragma once

#include <array>
#include <optional>

#include "data/tables.hpp"

namespace tarno::editor::classes_races {

/// The largest and the smallest initial value of an ability over the races
/// in use; `largest` 0 and `smallest` 99 when no race in use counts.
struct AbilityRange {
  int largest = 0;
  int smallest = 99;
};

/// What the ability settings screen shows of the races and what the maxima
/// read: per ability its range (none while races are not used or the
/// ability is off), and the largest and smallest initial value over every
/// ability in use (0 and 0 when there is none).
struct RaceRanges {
  std::array<std::optional<AbilityRange>, data::kAbilityCount> perAbility{};
  int initialMax = 0;
  int initialMin = 0;
};
RaceRanges raceRanges(const data::Tables& t);

/// A maximum setting above 40 is relative to each race's initial value.
bool isRelative(int maximum);

/// The scores a modifier table screen of `ability` lists: the top score T
/// and the normal limit N (each resolved against the largest initial value
/// over the races in use and held to 40), the scores of the upper half's
/// ten rows (0 where a row is not listed) and the row count R, 10 plus the
/// listed upper rows. The lower half always lists 10 down to 1.
struct ListedScores {
  int top = 0;
  int normalLimit = 0;
  std::array<int, 10> upper{};
  int rows = 10;
};
ListedScores listedScores(const data::Tables& t, int ability);

/// The largest initial value of `ability` over the races in use, 0 when none.
int bestInitialValue(const data::Tables& t, int ability);

enum class MaximumKind { Normal, Special };

/// Whether the absolute grid of `kind` offers the value v (10-30).
bool absoluteOffered(const data::Tables& t, MaximumKind kind, int v, const RaceRanges& ranges);
/// Whether the relative grid of `kind` offers the increment n (1-20).
bool relativeOffered(const data::Tables& t, MaximumKind kind, int n, const RaceRanges& ranges);
/// True when some race, in use or not, has an initial value above 1 for
/// some ability: the relative grid has something to be relative to.
bool anyInitialValueAboveOne(const data::Tables& t);

/// The clicked cell v of the absolute grid (whether offered or not) stored
/// as the maximum of `kind` with the tests that bound it and the rows it
/// clears; false, with nothing changed, when a test refuses v.
bool storeAbsoluteMaximum(data::Tables& t, MaximumKind kind, int v, const RaceRanges& ranges);
/// The clicked increment n stored as the relative maximum of `kind`, the
/// other maximum brought into line where it must be, and, for the special
/// maximum, the scores above each ability's reach cleared.
void storeRelativeMaximum(data::Tables& t, MaximumKind kind, int n, const RaceRanges& ranges);

/// Lowers the most bonus points to the room that the normal maximum leaves
/// over the initial values of every race in use (at least 10); never raises
/// it, and writes it back in its usual code.
void fitMostBonusPoints(data::Tables& t);

/// Sets to 0, in every block of every ability, the cells of the scores
/// that its modifier table screen does not list (11 to T - 10 of
/// `listedScores`), while the special maximum is relative.
void clearUnlistedScores(data::Tables& t);

/// Sets to 0 the cells of the scores above `score` in every block of
/// `ability` (every block of all abilities when `ability` is 0); a score of
/// 40 or more clears nothing.
void clearScoresAbove(data::Tables& t, int ability, int score);

}  // namespace tarno::editor::classes_races

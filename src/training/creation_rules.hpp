/// The rules of creating an adventurer, as functions over the tables and the
/// random source that return what happened; the creation screens print it.
/// `row` is always the roster row being created.
#pragma once

#include <array>

#include "core/random.hpp"
#include "data/fields/classes_races.hpp"
#include "data/tables.hpp"

namespace tarno::training {

using data::kAbilityCount;

/// The sex modifier of abilities 1-8 (element a - 1), -5 to +4: the
/// scenario's modifier of the adventurer's sex for an ability in use when
/// sexes are used, else 0. Kept by the creation itself, never in the shared
/// parameter block, whose elements other screens use for their own ends.
using SexModifiers = std::array<int, kAbilityCount>;
SexModifiers sexModifiers(const data::Tables& t, int sex);
int modifierOf(const SexModifiers& mods, int ability);

/// The number of abilities in use, 4-8 in a scenario the editor wrote.
int abilitiesInUse(const data::Tables& t);

// --- race and bonus points ------------------------------------------------------

/// A race's starting value of an ability: its base value plus the modifier,
/// held to 0-99 as the record stores it.
int startingValue(const data::Tables& t, int race, const SexModifiers& mods, int ability);
/// Writes the eight starting values into the record; the part of the fields
/// from 10000 up stays.
void writeStartingAbilities(data::Tables& t, int row, int race, const SexModifiers& mods);

/// Draws the bonus points for `race`: a rule cell of 0 is first stored as
/// its default; the most is cut to the room left below the ability maximum;
/// no draw when the fewest equals the most.
int drawBonusPoints(data::Tables& t, int race, Random& random);

// --- allocation -------------------------------------------------------------------

/// The least value an ability may be lowered to (the starting value) and the
/// most it may be raised to (the ability maximum, relative to the race when
/// races are used and the setting is above 40), both within 0-99.
int lowerLimit(const data::Tables& t, int race, const SexModifiers& mods, int ability);
int upperLimit(const data::Tables& t, int race, const SexModifiers& mods, int ability);

// --- classes ----------------------------------------------------------------------

enum class ClassFit { Closed = 0, Open = 1, NotInUse = 2 };
/// Whether the adventurer in `row` may take `cls`: every ability in use at
/// least the class's requirement, and neither the sex (when sexes are used)
/// nor the alignment (when alignments are used) refused.
ClassFit classFit(const data::Tables& t, int row, int cls);
/// Whether the class refuses the adventurer's sex or alignment, where the
/// scenario uses them, whatever the abilities.
bool refusesSexOrAlignment(const data::Tables& t, int row, int cls);
/// Some class in use is open to the adventurer.
bool someClassFits(const data::Tables& t, int row);

// --- rolled abilities ---------------------------------------------------------------

/// One roll: 4 plus three draws of 0-4.
int rollOne(Random& random);
/// True when a roll can ever end: every ability's least roll plus modifier
/// stays within the maximum, and some class in use admits the sex and the
/// alignment and asks of no ability in use more than a roll can give.
bool rollCanEnd(const data::Tables& t, int row, const SexModifiers& mods);
/// The rolls of the eight abilities made before the creation gives up.
inline constexpr long kMostRolls = 1000000;
/// Rolls the eight abilities into the record until some class fits. False
/// when the roll cannot end or no class fitted within kMostRolls rolls.
bool rollAbilities(data::Tables& t, int row, const SexModifiers& mods, Random& random);

// --- starting values --------------------------------------------------------------

int startingHitPoints(const data::Tables& t, int cls, Random& random);
int startingGold(const data::Tables& t, Random& random);
/// Days past the 15th birthday, 0-1092.
int startingAgeDays(Random& random);

/// Where the creation goes once the class is taken.
enum class AfterClass { Finished, HolyHalf, MagicHalf };
AfterClass afterClass(int cls);
/// Gives the adventurer class `cls` and its starting values (HP, gold,
/// level 1 in the town, age), then settles the abilities not in use.
AfterClass applyStartingValues(data::Tables& t, int row, int cls, Random& random);

// --- schools and first spells ------------------------------------------------------

/// The school choice 1-3, or 4 for the common school.
inline constexpr int kCommonChoice = 4;
/// Whether school code `code` refuses `choice`. Codes 8 and above refuse
/// nothing but the common choice, so a hand-edited code cannot hold the
/// choice for ever.
bool schoolAccepted(int code, int choice);
/// Whether the school bar draws button `button` (1-4) for `code`.
bool schoolButtonShown(int code, int button);
/// Stores an accepted choice in the record's school field.
void storeSchool(data::Tables& t, int row, data::classes::Spells half, int choice);
/// Learns the first spells of one half and sets its spell points (0-2);
/// returns the points. Nothing when the class starts learning later.
int learnFirstSpells(data::Tables& t, int row, int cls, data::classes::Spells half, Random& random);

/// After the holy half: the magic half, or finished.
bool castsMagicAfterHoly(int cls);

}  // namespace tarno::training

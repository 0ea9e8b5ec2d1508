/// The temple's rules: who needs its help, which of the five cures a
/// condition calls for, the chance of success and what a success or a
/// failure makes of the patient.
#pragma once

#include <vector>

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::town {

/// The help list stands on text rows 5 to 23: a twentieth patient waits
/// until one of the others has been helped.
inline constexpr int kMostPatients = 19;

/// The roster rows in the town whose condition the temple can help (from 2
/// up to the soul state), in roster order, at most kMostPatients.
std::vector<int> patientRows(const data::Tables& t);

/// The cure a condition calls for: one of settings::kCurePoison ...
/// kCureSoul, the first that holds of the soul state, death, stone, poison
/// and paralysis. Sleep alone is cured with paralysis, as the two are cured
/// together everywhere else.
int cureFor(int condition);

/// Whether a cure raises the dead rather than cures the living.
bool isRevival(int cure);

/// The chance of success in percent, base plus modifier: a cure by the
/// second ability's recovery entry, a revival by the second ability's and
/// the seventh ability's revival entries (no entry outside scores 1-40).
int successChance(const data::Tables& t, int row, int cure);

/// What the temple did for its patient.
struct TempleOutcome {
  bool revival = false;
  bool success = false;
};

/// Draws once and settles the patient of roster row `row`: a cured poison
/// leaves the other marks, any other cure or revival leaves the patient fit
/// (a revival at full HP, older by the scenario's years unless age is
/// unused); a failed revival makes the dead a soul and a soul lost; a
/// failed cure changes nothing.
TempleOutcome settlePatient(data::Tables& t, Random& random, int row);

}  // namespace tarno::town

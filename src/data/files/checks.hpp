/// The values that tie a scenario's files together, shared by every reader
/// and writer: the stored identity number of the system file, the user
/// file's two check values (the identity number, and a digest of the walked
/// squares and the shop's stock), the floor files' two check values (the
/// identity number and the floor number), the PIN's two stored groups and
/// the class coefficients' two stored parts.
#pragma once

#include <cstdint>

#include "data/tables.hpp"

namespace tarno::data::checks {

/// The digest's moduli: prime, so that changing one walked-square digit or
/// one stock count by less than the modulus always changes the digest, and
/// small enough that the digest plus its term keeps within six digits.
inline constexpr int kMarksModulus = 769;
inline constexpr int kStockModulus = 101;

/// The digest over the plain `ExploredMarks` groups 0-2 and `ShopStock`
/// 1-120: each value made whole and reduced by its modulus, all added.
std::int32_t digest(const Tables& tables);

/// The per-character check value of roster row `row` (0-999), kept by the
/// generator's save in the low three digits of `CharacterTable` field 9 and
/// compared by nothing: each of fields 0-39 but 9, and each counter, reduced
/// by a modulus of its own, all added, the sum's last three digits. The
/// moduli of fields 0-39 divide 32000, so a new adventurer's age (−32000)
/// adds nothing, and the result is taken non-negative whatever a row holds.
std::int32_t characterCheck(const Tables& tables, int row);

/// The system file's stored identity number under the system key, and back.
double systemStampCheck(double identity, double systemKey);
double identityFromSystemStamp(double stored, double systemKey);

/// The user file's check values under the user key, as stored. Check value
/// 1 carries the identity number and also the key of the system file it was
/// saved with, so that a user file goes with one save of its system file: a
/// save that replaced the system file but failed before the user file leaves
/// a pair that the integrity test refuses.
struct UserChecks {
  double identity = 0;  ///< check value 1
  double digest = 0;    ///< check value 2
};
UserChecks userChecks(const Tables& tables, double systemKey, double userKey);

/// The integrity test of a user file against the plain tables: check value 1
/// (as stored) must carry `ScenarioStamp` 0 and the system key, check value 2
/// the digest of the plain walked squares and stock.
bool userChecksPass(const Tables& tables, double systemKey, double userKey, double storedCheck1,
                    double storedCheck2);

/// A floor file's check values under its key, as stored.
struct FloorChecks {
  double identity = 0;  ///< check value 1
  double floor = 0;     ///< check value 2
};
FloorChecks floorChecks(double identity, int floor, double floorKey);
/// Whether a floor file's stored check values carry `identity` and `floor`.
bool floorChecksPass(double identity, int floor, double floorKey, double storedCheck1, double storedCheck2);

/// The PIN (0-99,999,999; 0 for none) as its two plain stored groups of four
/// digits, and back. PIN 0 gives two zero groups; any other PIN at least one
/// group that is not 0.
struct PinGroups {
  std::int32_t upper = 0;  ///< `ScenarioStamp` 1
  std::int32_t lower = 0;  ///< `ScenarioStamp` 2
};
PinGroups pinGroups(std::int32_t pin);
std::int32_t pinFromGroups(double upper, double lower);

/// A class level coefficient's two plain stored parts: the coefficient times
/// 1,000,000, made whole once, split into its thousands and its last three
/// digits. And back: (part 0 × 1000 + part 1) ÷ 1,000,000 in single precision.
struct CoefficientParts {
  std::int32_t thousands = 0;
  std::int32_t units = 0;
};
CoefficientParts coefficientParts(double coefficient);
float coefficientFromParts(double thousands, double units);

/// Sets `ClassCoefficientParts` from `ClassLevelCoefficients` with their
/// terms under the system key (the stored form), and the reverse: rebuilds
/// `ClassLevelCoefficients` from the stored parts, which stay stored.
void storeCoefficientParts(Tables& tables, double systemKey);
void rebuildCoefficients(Tables& tables, double systemKey);

}  // namespace tarno::data::checks

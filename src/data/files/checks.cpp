/*
 * Computes and verifies the numbers that bind a scenario's files together, and converts the PIN
 * and class coefficients between their plain and stored forms. A check value is a plain number
 * plus a term derived from a file's key, so a writer adds the term and a reader takes the same
 * term off or adds it to the expected number. The functions keep no state: all input comes from
 * the arguments and from Tables, and only the two coefficient functions at the end write to
 * Tables. The digest and the user file's checks expect tables whose scramble is already off.
 */
#include "data/files/checks.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/scramble.hpp"

namespace tarno::data::checks {
namespace {

using scramble::Table;
using scramble::term;

// The digest with its term must stay exact in a stored line's six digits.
// The identity number (four digits) and the system key ride together in
// check value 1, which must stay exact as well.
static_assert(9999 + scramble::kKeyMax + scramble::kHighestTerm <= 999999);
// Worst case of the digest: three groups for each square, each at most 768, plus 120 stock counts
// of at most 100, which is 12000, plus the highest term. Raising a modulus, the floor side or the
// term range has to keep this within six digits.
static_assert(std::int64_t{3} * kFloorSide * kFloorSide * (kMarksModulus - 1) + std::int64_t{120} * (kStockModulus - 1) +
                  scramble::kHighestTerm <=
              999999);

// Where each of the PIN's eight digits (0 units .. 7 ten-millions) stands in
// the two groups: upper group first, its thousands first.
constexpr int kPinDigitOrder[8] = {6, 4, 7, 5, 2, 0, 3, 1};

constexpr int kCheckedFields = 40;
// Left out of the sum because the check itself is kept in this field's low digits; including it
// would make the check depend on itself.
constexpr int kSchoolsField = 9;
constexpr std::int32_t kCheckRange = 1000;
/// Field f is reduced by this table's entry f MOD 4: each divides 32000.
constexpr std::int32_t kFieldModuli[4] = {64, 128, 250, 500};
// The six counters are reduced by 997, 999, 1001, 1003, 1005 and 1007, so moving a value from one
// counter to another can change the sum.
constexpr std::int32_t kCounterModulus = 997;  ///< plus 2 per counter number

}  // namespace

std::int32_t characterCheck(const Tables& tables, int row) {
  std::int64_t total = 0;
  for (int f = 0; f < kCheckedFields; ++f) {
    if (f != kSchoolsField) total += num::mod(tables.CharacterTable(row, f), kFieldModuli[f % 4]);
  }
  for (int c = 0; c < 6; ++c) total += num::mod(tables.CharacterCounters(row, c), kCounterModulus + 2 * c);
  // In C++ the remainder takes the sign of the total: a total of -7 gives -7, then 993 after
  // adding 1000. The last remainder brings 1000 and above back, so the result is 0-999.
  return static_cast<std::int32_t>(((total % kCheckRange) + kCheckRange) % kCheckRange);
}

std::int32_t digest(const Tables& tables) {
  std::int32_t sum = 0;
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y) {
      for (int group = 0; group < 3; ++group) sum += num::mod(tables.ExploredMarks(x, y, group), kMarksModulus);
    }
  }
  // Stock is counted from 1 here, so element 0 takes no part.
  for (int item = 1; item <= 120; ++item) sum += num::mod(tables.ShopStock(item), kStockModulus);
  return sum;
}

double systemStampCheck(double identity, double systemKey) {
  return identity + term(Table::ScenarioStamp, systemKey, stamp::kIdentity);
}

double identityFromSystemStamp(double stored, double systemKey) {
  return stored - term(Table::ScenarioStamp, systemKey, stamp::kIdentity);
}

UserChecks userChecks(const Tables& tables, double systemKey, double userKey) {
  // Identity and system key are simply added: identity 1234 with key 500 gives 1734 before the
  // user key's term goes on.
  return {tables.ScenarioStamp(stamp::kIdentity) + num::whole(systemKey) + term(Table::UserStampCheck, userKey),
          static_cast<double>(digest(tables)) + term(Table::MarksChecksum, userKey)};
}

bool userChecksPass(const Tables& tables, double systemKey, double userKey, double storedCheck1,
                    double storedCheck2) {
  const UserChecks expected = userChecks(tables, systemKey, userKey);
  // Both sides are narrowed to single before comparing, so a stored value that was held as a
  // single meets an expected value of the same precision. Whole numbers of six digits are exact in
  // a single.
  return Single(storedCheck1) == Single(expected.identity) && Single(storedCheck2) == Single(expected.digest);
}

FloorChecks floorChecks(double identity, int floor, double floorKey) {
  return {identity + term(Table::FloorStampCheck, floorKey), floor + static_cast<double>(term(Table::FloorNumberCheck, floorKey))};
}

bool floorChecksPass(double identity, int floor, double floorKey, double storedCheck1, double storedCheck2) {
  // Works the other way round from userChecksPass: the terms come off the stored values, and the
  // plain results are compared.
  const Single storedIdentity = storedCheck1 - term(Table::FloorStampCheck, floorKey);
  const Single storedFloor = storedCheck2 - term(Table::FloorNumberCheck, floorKey);
  return storedIdentity == Single(identity) && storedFloor == Single(floor);
}

PinGroups pinGroups(std::int32_t pin) {
  std::int32_t groups[2] = {0, 0};
  // Each group is built from its thousands down by multiplying by ten. PIN 12345678 has 8 as digit
  // 0 and 1 as digit 7; the order 6, 4, 7, 5 gives upper group 2413 and 2, 0, 3, 1 gives lower
  // group 6857.
  for (int place = 0; place < 8; ++place) groups[place / 4] = groups[place / 4] * 10 + digits::digit(pin, kPinDigitOrder[place]);
  return {groups[0], groups[1]};
}

std::int32_t pinFromGroups(double upper, double lower) {
  const double groups[2] = {upper, lower};
  std::int32_t pin = 0;
  for (int place = 0; place < 8; ++place) {
    // Undoes pinGroups: place 0 reads the thousands of the upper group, so 2413 yields 2, which
    // goes back to the millions (order entry 6). Both functions share kPinDigitOrder, and changing
    // it alters how PINs already stored are read.
    const int d = digits::digit(groups[place / 4], 3 - place % 4);
    int power = 1;
    for (int k = 0; k < kPinDigitOrder[place]; ++k) power *= 10;
    pin += d * power;
  }
  return pin;
}

CoefficientParts coefficientParts(double coefficient) {
  // Held as a single like the coefficient itself, then made whole once: a
  // coefficient of 1.004 is 1003999.94 here and must split as 1004 and 0.
  const std::int32_t whole = num::whole(num::toSingle(static_cast<double>(num::toSingle(coefficient)) * 1000000.0));
  const std::int32_t units = num::mod(whole, 1000);
  // A coefficient of 0.0125 becomes 12500, split as 12 thousands and 500 units.
  return {(whole - units) / 1000, units};
}

float coefficientFromParts(double thousands, double units) {
  return num::toSingle((static_cast<double>(num::toInt32Cell(thousands)) * 1000 + num::toInt32Cell(units)) / 1000000.0);
}

// The key must be the one rebuildCoefficients is later given, since each part carries a term of
// its own under it.
void storeCoefficientParts(Tables& tables, double systemKey) {
  for (int c = 0; c < kClassCount; ++c) {
    const CoefficientParts parts = coefficientParts(tables.ClassLevelCoefficients(c));
    tables.ClassCoefficientParts(c, classes::kCoefficientThousandsPart) =
        parts.thousands + static_cast<double>(term(Table::ClassCoefficientPart0, systemKey));
    tables.ClassCoefficientParts(c, classes::kCoefficientUnitsPart) =
        parts.units + static_cast<double>(term(Table::ClassCoefficientPart1, systemKey));
  }
}

void rebuildCoefficients(Tables& tables, double systemKey) {
  for (int c = 0; c < kClassCount; ++c) {
    const double thousands =
        tables.ClassCoefficientParts(c, classes::kCoefficientThousandsPart) - term(Table::ClassCoefficientPart0, systemKey);
    const double units =
        tables.ClassCoefficientParts(c, classes::kCoefficientUnitsPart) - term(Table::ClassCoefficientPart1, systemKey);
    // The parts are only read, so they keep their terms and a second call gives the same
    // coefficients.
    tables.ClassLevelCoefficients(c) = coefficientFromParts(thousands, units);
  }
}

}  // namespace tarno::data::checks

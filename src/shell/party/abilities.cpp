#include "shell/party/abilities.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/digits.hpp"
#include "data/parameter_block.hpp"

namespace tarno::shell::party {
namespace {

namespace dg = data::digits;

constexpr double kMaxResult = std::numeric_limits<std::int32_t>::max();

bool abilityInUse(const data::Tables& t, int a) { return t.SystemSettings(4 + a) != 0; }

/// E × f rounded to the nearest whole number, an exact half to the even one,
/// formed in double precision from the whole E and the single-precision f.
double grow(double e, float f) { return std::min(std::nearbyint(e * static_cast<double>(f)), kMaxResult); }

}  // namespace

void applyAbilitySwitches(data::Tables& t, int row) {
  for (int p = 0; p < 4; ++p) {
    Single& cell = t.CharacterTable(row, 10 + p);
    if (!abilityInUse(t, 2 * p)) dg::setPair(cell, dg::kHundredsPair, dg::pair(cell, dg::kUnitsPair));
    if (!abilityInUse(t, 2 * p + 1)) dg::setPair(cell, dg::kUnitsPair, dg::pair(cell, dg::kHundredsPair));
  }
}

void setSexModifiers(data::Tables& t, int row) {
  const int sex = dg::from(t.CharacterTable(row, 1), dg::kTenThousandsDigit);
  for (int a = 0; a < 8; ++a) {
    if (!abilityInUse(t, a)) continue;
    const int d = dg::digit(t.SystemSettings(47 + 2 * sex + a / 4), a % 4);
    t.ParameterBlock(data::pb::kFirstSexModifier + a) = d - 5;
  }
}

std::int32_t nextLevelExperience(data::Tables& t, int row) {
  const int cls = dg::pair(t.CharacterTable(row, 1), dg::kUnitsPair);
  const std::int32_t experience = experienceForLevel(t, cls, dg::below(t.CharacterTable(row, 2), 3) + 1);
  t.ExperienceWork(0) = experience;
  return experience;
}

std::int32_t experienceForLevel(const data::Tables& t, int cls, int next) {
  const double base = static_cast<std::int32_t>(std::lround(t.ClassTable(cls, 12).value()));
  const float factor = t.ClassLevelCoefficients(cls).value();
  const int lastGrowing = static_cast<int>(std::lround(t.SystemSettings(58).value()));
  const bool geometric = next < lastGrowing + 2;

  double e = base;
  const int steps = geometric ? next - 2 : lastGrowing - 1;
  for (int i = 0; i < steps; ++i) e = grow(e, factor);
  double result = e;
  if (!geometric) {
    double p = base;
    for (int i = 0; i < lastGrowing - 2; ++i) p = grow(p, factor);
    result = std::min(e + (e - p) * (next - lastGrowing - 1), kMaxResult);
  }
  return static_cast<std::int32_t>(result);
}

}  // namespace tarno::shell::party

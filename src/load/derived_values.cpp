#include "load/derived_values.hpp"

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"

namespace tarno::load {
namespace {

using namespace tarno::literals;

constexpr double kEndlessMessageTime = 10000;
constexpr double kDamagedMessageTime = 777;
constexpr int kNoRaces = 2;         // SystemSettings
constexpr int kNormalMaximum = 13;  // SystemSettings
constexpr int kSpecialMaximum = 14;
constexpr int kLevelRule = 58;
constexpr int kLevelRuleCap = 19;
constexpr double kOlderSetting = 99;
constexpr int kAbsoluteBelow = 40;
constexpr int kCoordinatesOnly = 5;  // the stored map display setting
constexpr int kUnidentifiedItem = 120;
constexpr int kItemNameTerm = 13;
constexpr int kBreathTerm = 28;

void correctOlderValues(data::Tables& t) {
  if (t.SystemSettings(kNormalMaximum) == kOlderSetting) t.SystemSettings(kNormalMaximum) = 60;
  if (t.SystemSettings(kSpecialMaximum) == kOlderSetting) t.SystemSettings(kSpecialMaximum) = 65;
  if (t.SystemSettings(kLevelRule) > kLevelRuleCap) t.SystemSettings(kLevelRule) = kLevelRuleCap;
  if (num::mod(t.ItemTable(kUnidentifiedItem, 14), 1000) == kUnidentifiedItem) {
    t.TermTable(kItemNameTerm) = t.ItemNames(kUnidentifiedItem, 1);
  }
  if (t.TermTable(kBreathTerm) == "ブレス"_sj) t.TermTable(kBreathTerm) = "ブレスを吐いた"_sj;
  // Older scenarios kept a spell's level without the cost above it: it
  // costs as many points as its level.
  for (int s = 1; s <= data::kSpellCount; ++s) {
    const double v = t.SpellTable(s, 1);
    if (v < 1000) t.SpellTable(s, 1) = v + num::mod(v, 10) * 1000.0;
  }
}

}  // namespace

int mapDisplayLevel(const data::Tables& t) {
  const int mode = num::whole(t.ShopStockInitial(0));
  if (mode == 0) return 0;
  return mode == kCoordinatesOnly ? 1 : mode + 1;
}

int abilityScale(const data::Tables& t) {
  const double normal = t.SystemSettings(kNormalMaximum);
  if (normal < kAbsoluteBelow || t.SystemSettings(kNoRaces) == 1) return num::whole(normal);
  double top = 0;
  bool any = false;
  for (int r = 0; r < data::kRaceCount; ++r) {
    if (t.RaceTable(r, 0) == 0) continue;
    for (int a = 1; a <= data::kAbilityCount; ++a) {
      if (!any || t.RaceTable(r, a) > top) top = t.RaceTable(r, a);
      any = true;
    }
  }
  double second = 0;
  for (int r = 0; r < data::kRaceCount; ++r) {
    if (t.RaceTable(r, 0) == 0) continue;
    for (int a = 1; a <= data::kAbilityCount; ++a) {
      if (t.RaceTable(r, a) < top && t.RaceTable(r, a) > second) second = t.RaceTable(r, a);
    }
  }
  return num::whole(second + normal - 50);
}

LoadStep setDerivedValues(Context& ctx) {
  data::Tables& t = ctx.tables;
  const double time = t.ShopStock(0);
  t.ParameterBlock(data::pb::kMessageTime) = time > kEndlessMessageTime || time < 0 ? kDamagedMessageTime : time;
  correctOlderValues(t);
  Single& display = t.PartyState(data::party::element::kFlying);
  t.ParameterBlock(data::pb::kGroupsWithPictures) = data::digits::digit(display, 0);
  t.ParameterBlock(data::pb::kCarriedDisplayDigit) = data::digits::digit(display, 1);
  t.ParameterBlock(data::pb::kScreenDisplayMode) = data::digits::digit(display, 2);
  display = 0;
  t.ParameterBlock(data::pb::kAbilityScale) = abilityScale(t);
  return LoadStep::Floors;
}

}  // namespace tarno::load

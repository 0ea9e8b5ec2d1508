#include "generator/rules.hpp"

#include <array>
#include <utility>

#include "data/fields/rule_settings.hpp"

namespace tarno::generator {
namespace {

constexpr int kClearedCells = 56;  ///< cells 0-55 start from 0

/// A cell and its value.
using Setting = std::pair<int, int>;

/// The baseline's fixed cells; the cells that follow the choices are set apart.
constexpr std::array<Setting, 57> kBaseline{{
    {2, 1},   {4, 1},     {5, 1},     {6, 1},     {7, 1},     {8, 1},     {9, 1},     {10, 1},    {11, 1},  {13, 20},
    {14, 20}, {16, 1000}, {17, 2000}, {18, 3000}, {19, 5000}, {22, 100},  {23, 2000}, {24, 3000}, {25, 1},  {26, 1},
    {30, 1},  {31, 1},    {33, 43},   {36, 1},    {37, 10},   {38, 1},    {39, 1},    {41, 1},    {42, 1},  {43, 1},
    {44, 1},  {45, 1},    {46, 20},   {47, 5555}, {48, 5555}, {49, 5555}, {50, 5555}, {51, 50},   {52, 50}, {53, 1},
    {54, 1},  {56, 1},    {57, 0},    {58, 10},   {59, 100},  {60, 0},    {61, 1},    {62, 10},   {63, 0},  {64, 10},
    {65, 10}, {66, 0},    {68, 0},    {69, 500},  {70, 1005}, {71, 0},    {72, 0},
}};
constexpr std::array<Setting, 24> kPartyOverlay{{
    {16, 10}, {17, 50}, {18, 100}, {19, 200}, {21, 20}, {22, 40},    {23, 60}, {24, 100},
    {30, 6},  {31, 3},  {37, 8},   {39, 2},   {41, 3},  {42, 5},     {43, 7},  {44, 9},
    {45, 9},  {46, 50}, {57, 1},   {58, 15},  {61, 2},  {62, 10050}, {67, 40}, {71, 1},
}};

constexpr int kEncounterRateCell = 1;
constexpr int kBreathInSurpriseCell = 26;
constexpr int kBreathAndDamageCell = 67;
constexpr int kLevelUpChangeCell = 69;
constexpr int kPitAndCriticalCell = 73;
constexpr int kTargetsAndPoisonCell = 74;
constexpr int kBaselineTargetsAndPoison = 102;
constexpr int kPartyTargetsAndPoison = 2;
constexpr int kPartyLevelUpChange = 508;
constexpr int kBreathAllowedAbove = 5;

}  // namespace

void setBaselineRules(data::Tables& t, const Choices& choices) {
  for (int cell = 0; cell < kClearedCells; ++cell) t.SystemSettings(cell) = 0;
  for (const auto& [cell, value] : kBaseline) t.SystemSettings(cell) = value;
  const int d = choices.difficulty;
  t.SystemSettings(kEncounterRateCell) = d * 2 + 2;
  t.SystemSettings(data::settings::kDungeonDepthCell) = choices.depth;
  t.SystemSettings(kBreathAndDamageCell) = d * 2 + 15;
  t.SystemSettings(kPitAndCriticalCell) = 10 + d;
  t.SystemSettings(kTargetsAndPoisonCell) = kBaselineTargetsAndPoison;
}

void overlayRules(data::Tables& t, const Choices& choices) {
  for (const auto& [cell, value] : kPartyOverlay) t.SystemSettings(cell) = value;
  t.SystemSettings(kLevelUpChangeCell) = kPartyLevelUpChange - choices.difficulty / 2;
  t.SystemSettings(kTargetsAndPoisonCell) = kPartyTargetsAndPoison;
  if (choices.difficulty > kBreathAllowedAbove) t.SystemSettings(kBreathInSurpriseCell) = 0;
}

}  // namespace tarno::generator

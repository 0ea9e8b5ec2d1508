/*
 * Fills the spell names and the spell table from two fixed lists. The baseline is made by
 * nameSpells and buildSpells, each of which resets its whole table first; overlaySpells resets
 * nothing and writes over the result. No item spell survives the overlay, because the numbers 1,
 * 2, 3 and 41 all occur in the party list.
 */
#include "generator/spells.hpp"

#include <array>
#include <string_view>

#include "data/fields/spells.hpp"

namespace tarno::generator {
namespace {

constexpr int kSpellFields = 6;

// The number is the row in both tables, and the fields follow the column order of SpellTable.
struct Spell {
  int number;
  std::string_view name;
  std::array<int, kSpellFields> fields;
};

constexpr std::array<Spell, 4> kItemSpells{{
    {1, "RETURN", {1, 1, 14, 0, 0, 0}},
    {2, "CURE", {1, 1, 1, 2, 8, 1}},
    {3, "EXPLOSION", {1, 1, 6, 2, 10, 20}},
    {41, "MAPPING", {1, 1, 17, 3, 0, 0}},
}};

// Numbers are reused: 1 is RETURN among the item spells but CURE-S here, where RETURN is 16.
constexpr std::array<Spell, 36> kPartySpells{{
    {1, "CURE-S", {1001, 1, 1, 2, 8, 2}},       {2, "LIGHT-S", {1001, 1, 16, 1, 50, 3}},
    {3, "BARRIER", {801, 2, 3, 3, 2, 1}},       {4, "SPEED", {801, 2, 4, 2, 4, 5}},
    {5, "CURE-M", {801, 3, 1, 2, 8, 4}},        {6, "SILENCE", {801, 3, 10, 3, 0, 0}},
    {7, "LIGHT-M", {801, 4, 16, 1, 200, 3}},    {8, "ANTIPOISON", {801, 4, 2, 2, 1, 0}},
    {9, "CURE-L", {801, 5, 1, 2, 8, 8}},        {10, "PROTECT", {801, 5, 3, 3, 3, 2}},
    {11, "LIGHT-L", {801, 6, 16, 1, 999, 3}},   {12, "ANTIRESIST", {801, 6, 12, 2, 50, 0}},
    {13, "REFRESH", {801, 7, 2, 2, 6, 0}},      {14, "BLESS", {801, 7, 4, 3, 5, 1}},
    {15, "RESURRECTION", {801, 8, 2, 2, 9, 0}}, {16, "RETURN", {801, 8, 14, 0, 0, 0}},
    {17, "FULLPOWER", {801, 9, 2, 2, 7, 0}},    {18, "LEVELREST0RATION", {801, 9, 18, 0, 0, 0}},
    {41, "FIREBALL", {1001, 1, 1, 2, 8, 1}},    {42, "SLEEP", {1001, 1, 7, 2, 1, 90}},
    {43, "SNOWSTOME", {801, 2, 2, 2, 4, 6}},    {44, "ENCHNTEDWEAPON", {801, 2, 12, 3, 4, 0}},
    {45, "WEB", {801, 3, 9, 2, 4, 0}},          {46, "LIGHTNING", {801, 3, 3, 2, 6, 6}},
    {47, "INVISIBLE", {801, 4, 16, 2, 0, 0}},   {48, "STONE", {801, 4, 7, 2, 3, 70}},
    {49, "RESIST", {801, 5, 13, 3, 0, 0}},      {50, "CYCLONE", {801, 5, 3, 2, 8, 10}},
    {51, "FREEZE", {801, 6, 7, 3, 5, 50}},      {52, "BLIZZARD", {801, 6, 2, 3, 8, 8}},
    {53, "VORTEX", {801, 7, 5, 2, 2, 7}},       {54, "TYPHOON", {801, 7, 3, 3, 10, 10}},
    {55, "DEATH", {801, 8, 6, 2, 15, 0}},       {56, "FLY", {801, 8, 16, 1, 0, 0}},
    {57, "METEOSTRIK", {801, 9, 3, 3, 12, 12}}, {58, "MAP", {1, 9, 17, 3, 0, 0}},
}};

// N is deduced from the argument, so lists of different length share this code. Rows not in the
// list are left alone.
template <std::size_t N>
void store(data::Tables& t, const std::array<Spell, N>& spells, bool withNames) {
  for (const Spell& s : spells) {
    if (withNames) t.SpellNames(s.number) = std::string(s.name);
    for (int f = 0; f < kSpellFields; ++f) t.SpellTable(s.number, f) = s.fields[f];
  }
}

}  // namespace

void nameSpells(data::Tables& t) {
  // The bound is inclusive and row 0 is reset too, though the lists start at 1.
  for (int s = 0; s <= data::kSpellCount; ++s) t.SpellNames(s) = "";
  for (const Spell& s : kItemSpells) t.SpellNames(s.number) = std::string(s.name);
}

void buildSpells(data::Tables& t) {
  for (int s = 0; s <= data::kSpellCount; ++s) {
    for (int f = 0; f < kSpellFields; ++f) t.SpellTable(s, f) = 0;
    // After the zero loop, which would clear it.
    t.SpellTable(s, data::spells::field::kLevelAndCost) = 1;
  }
  // Without names, which nameSpells writes on its own.
  store(t, kItemSpells, false);
}

void overlaySpells(data::Tables& t) { store(t, kPartySpells, true); }

}  // namespace tarno::generator

/*
 * Turns a table and a score into one cell of the monster or item columns and reads or stores the
 * modifier there. `cell` does no range check itself, so each caller keeps the score within 1-40
 * before the lookup.
 */
#include "data/fields/ability_modifiers.hpp"

#include "core/error.hpp"
#include "data/digits.hpp"

namespace tarno::data::modifiers {
namespace {

bool hasEntry(int score) { return score >= 1 && score <= kScores; }

// The table's cell of `score`, in a const or a mutable store.
template <class Store>
decltype(auto) cell(Store& t, Table table, int score) {
  const int r = row(table, score);
  switch (table.column) {
    case Column::Monster29: return t.MonsterTable(r, kMonsterColumn29);
    case Column::Monster30: return t.MonsterTable(r, kMonsterColumn30);
    case Column::Item30: return t.ItemTable(r, kItemColumn30);
  }
  // Reached only when the column is none of the three enumerators.
  raise(error::kInvalidArgument);
}

}  // namespace

// Score 18 in block 3 gives 40 * 3 + 18 - 1 = row 137.
int row(Table table, int score) { return kScores * table.block + score - 1; }

int modifier(const Tables& t, Table table, int score) {
  if (!hasEntry(score)) return 0;
  return digits::from(cell(t, table, score), 0);
}

void setModifier(Tables& t, Table table, int score, int v) {
  if (!hasEntry(score)) raise(error::kSubscript);
  cell(t, table, score) = v;
}

bool isEmpty(const Tables& t, Table table) {
  for (int score = 1; score <= kScores; ++score) {
    if (double(cell(t, table, score)) != 0) return false;
  }
  return true;
}

}  // namespace tarno::data::modifiers

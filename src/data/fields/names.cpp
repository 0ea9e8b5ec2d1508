/*
 * Checks a number against its table's bounds before the lookup, so one that has no row gives an
 * empty string; items count from 1, monsters from 0.
 */
#include "data/fields/names.hpp"

#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"

namespace tarno::data::names {
namespace {

bool within(int v, int first, int last) { return v >= first && v <= last; }

}  // namespace

std::string itemName(const Tables& t, int item) {
  return within(item, 1, kItemCount) ? t.ItemNames(item, items::kTrueName) : std::string();
}

std::string monsterName(const Tables& t, int row) {
  return within(row, 0, kMonsterCount - 1) ? t.MonsterNames(row, monsters::kTrueName) : std::string();
}

}  // namespace tarno::data::names

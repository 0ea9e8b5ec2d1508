/// The ability modifier tables: for 27 uses of the abilities, a modifier
/// from -20 to 20 per score 1-40 that a reader adds to a chance or an amount
/// (the hit-rate tables in steps of 5 %, the facility-fee table in per cent).
/// They live in columns the monster and item records leave free,
/// `MonsterTable` fields 29 and 30 and `ItemTable` field 30, each cut into
/// nine blocks of 40 rows: the entry of score s in block k is row
/// 40k + s - 1.
#pragma once

#include <array>

#include "data/tables.hpp"

namespace tarno::data::modifiers {

enum class Column { Monster29, Monster30, Item30 };

inline constexpr int kMonsterColumn29 = 29;
inline constexpr int kMonsterColumn30 = 30;
inline constexpr int kItemColumn30 = 30;
inline constexpr int kScores = 40;  ///< scores 1-40, one row each
inline constexpr int kBlocks = 9;

/// One table: where it lives and whose ability's scores index it.
struct Table {
  int ability;
  Column column;
  int block;
};

inline constexpr Table kAbility1HitRate{1, Column::Monster30, 0};
inline constexpr Table kAbility1Damage{1, Column::Monster30, 1};
inline constexpr Table kAbility1TrapDamage{1, Column::Monster30, 2};
inline constexpr Table kAbility2HpPerLevel{2, Column::Monster30, 3};
inline constexpr Table kAbility2Revival{2, Column::Monster30, 4};
inline constexpr Table kAbility2Recovery{2, Column::Monster30, 5};
inline constexpr Table kAbility3MagicLearning{3, Column::Monster30, 6};
inline constexpr Table kAbility3MagicSuccess{3, Column::Monster30, 7};
inline constexpr Table kAbility3Identification{3, Column::Monster30, 8};
inline constexpr Table kAbility4HolyLearning{4, Column::Monster29, 0};
inline constexpr Table kAbility4HolySuccess{4, Column::Monster29, 1};
inline constexpr Table kAbility4Dispel{4, Column::Monster29, 2};
inline constexpr Table kAbility5HitRate{5, Column::Monster29, 3};
inline constexpr Table kAbility5TrapDamage{5, Column::Monster29, 4};
inline constexpr Table kAbility5Escape{5, Column::Monster29, 5};
inline constexpr Table kAbility5Initiative{5, Column::Item30, 8};
inline constexpr Table kAbility6TrapIdentify{6, Column::Monster29, 6};
inline constexpr Table kAbility6Damage{6, Column::Monster29, 7};
inline constexpr Table kAbility6TrapDisarm{6, Column::Monster29, 8};
inline constexpr Table kAbility7HitRate{7, Column::Item30, 0};
inline constexpr Table kAbility7Damage{7, Column::Item30, 1};
inline constexpr Table kAbility7DangerAvoidance{7, Column::Item30, 2};
inline constexpr Table kAbility7Revival{7, Column::Item30, 3};
inline constexpr Table kAbility7TrapAvoidance{7, Column::Item30, 4};
inline constexpr Table kAbility7Escape{7, Column::Item30, 5};
inline constexpr Table kAbility8Friendliness{8, Column::Item30, 6};
inline constexpr Table kAbility8FacilityFees{8, Column::Item30, 7};

/// Every table, grouped by ability in the order the editor offers them.
inline constexpr std::array<Table, 27> kAllTables{
    kAbility1HitRate,       kAbility1Damage,         kAbility1TrapDamage,      kAbility2HpPerLevel,
    kAbility2Revival,       kAbility2Recovery,       kAbility3MagicLearning,   kAbility3MagicSuccess,
    kAbility3Identification, kAbility4HolyLearning,  kAbility4HolySuccess,     kAbility4Dispel,
    kAbility5HitRate,       kAbility5TrapDamage,     kAbility5Escape,          kAbility5Initiative,
    kAbility6TrapIdentify,  kAbility6Damage,         kAbility6TrapDisarm,      kAbility7HitRate,
    kAbility7Damage,        kAbility7DangerAvoidance, kAbility7Revival,        kAbility7TrapAvoidance,
    kAbility7Escape,        kAbility8Friendliness,   kAbility8FacilityFees};

/// The row of score 1-40 in the table's column: 40 * block + score - 1.
int row(Table table, int score);

/// The modifier for `score`. A score outside 1-40 has no entry and
/// modifies nothing: 0.
int modifier(const Tables& t, Table table, int score);
/// Stores the modifier for score 1-40; any other score is error 9.
void setModifier(Tables& t, Table table, int score, int v);

/// True when every entry of the table is 0.
bool isEmpty(const Tables& t, Table table);

}  // namespace tarno::data::modifiers

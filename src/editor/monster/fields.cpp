/*
 * Holds the fixed description of the monster editor's fields and the rules that refuse some of
 * them. A field's number is its place in the table, and drawing, decoding and dispatch all rely on
 * it. The table never changes while running; `offered` combines a field number with the monster's
 * data and the scenario's settings at each call. Stepping between monsters wraps at both ends.
 */
#include "editor/monster/fields.hpp"

#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::editor::monster {
namespace {

namespace settings = data::settings;

constexpr Column L = Column::Left;
constexpr Column R = Column::Right;
constexpr bool kKept = true;
constexpr bool kCleared = false;

// Inserting or moving a line renumbers the fields after it, and with them the constants below,
// those in fields.hpp and the dispatch's numbers. Fields 1-21 fill rows 3-23 at the left, fields
// 22-45 rows 0-23 at the right.
constexpr std::array<Field, kFields> kTable{{
    {"5", L, 3, kCleared, "名称"},
    {"6", L, 4, kCleared, "不確定名"},
    {"7", L, 5, kCleared, "Ｔｙｐｅ"},
    {"8", L, 6, kCleared, "ＬＥＶＥＬ"},
    {"9", L, 7, kCleared, "神聖呪文"},
    {"A", L, 8, kCleared, "魔法呪文"},
    {"B", L, 9, kCleared, "攻撃回数"},
    {"C", L, 10, kKept, "攻撃力１"},
    {"D", L, 11, kKept, "攻撃力２"},
    {"E", L, 12, kKept, "攻撃力３"},
    {"F", L, 13, kKept, "攻撃力４"},
    {"G", L, 14, kKept, "攻撃力５"},
    {"H", L, 15, kKept, "攻撃力６"},
    {"I", L, 16, kKept, "毒"},
    {"J", L, 17, kCleared, "麻痺"},
    {"K", L, 18, kCleared, "石化"},
    {"L", L, 19, kCleared, "クリティカル"},
    {"M", L, 20, kCleared, "ドレイン"},
    {"N", L, 21, kCleared, "ブレス"},
    {"O", L, 22, kCleared, "ゲイズ"},
    {"P", L, 23, kKept, "腐食"},
    {"Q", R, 0, kCleared, "攻撃パターン"},
    {"R", R, 1, kCleared, "出現数  頻度"},
    {"S", R, 2, kCleared, "ＨＰ"},
    {"T", R, 3, kKept, "ＡＣ"},
    {"U", R, 4, kKept, "回復力"},
    {"V", R, 5, kKept, "呪文回避率"},
    {"W", R, 6, kKept, "爆発電撃耐性"},
    {"X", R, 7, kKept, "火炎耐性"},
    {"Y", R, 8, kKept, "吹雪耐性"},
    {"Z", R, 9, kKept, "眠り耐性"},
    {"^", R, 10, kKept, "共同出現"},
    {"-", R, 11, kKept, "逃走する"},
    {"*", R, 12, kKept, "友好化する"},
    {"+", R, 13, kKept, "仲間を呼ぶ"},
    {"=", R, 14, kKept, "覚醒度"},
    {"/", R, 15, kKept, "逃走可能"},
    {"@", R, 16, kCleared, "経験値"},
    {"\\", R, 17, kKept, "宝物ランク１"},
    {"&", R, 18, kKept, "宝物ランク２"},
    {"%", R, 19, kCleared, "知性度"},
    {"#", R, 20, kKept, "敏捷度"},
    {"$", R, 21, kKept, "サイズ"},
    {"!", R, 22, kCleared, "確定時のグラフィック"},
    {"?", R, 23, kCleared, "不確定時のグラフィック"},
}};

constexpr int kUnidentifiedNameField = 2;
constexpr int kFirstAttackField = 8;
constexpr int kLastAttackField = 13;
constexpr int kSizeField = 43;

}  // namespace

const std::array<Field, kFields>& fieldTable() { return kTable; }
// Field 0 wraps to a huge index, so `at` throws for it as it does for 46.
const Field& field(int f) { return kTable.at(static_cast<std::size_t>(f - 1)); }

bool offered(const data::Tables& t, int monster, int f) {
  if (f >= kFirstAttackField && f <= kLastAttackField) {
    // With three attacks, fields 8-10 are offered and 11-13 refused.
    return f - kFirstAttackField + 1 <= data::monsters::attackCount(t, monster);
  }
  // The unidentified picture has two conditions: it is refused here while true names are shown,
  // and otherwise still depends on the picture setting below.
  if ((f == kUnidentifiedNameField || f == kUnidentifiedPictureField) && settings::monstersShowTrueNames(t)) {
    return false;
  }
  if (f == kSizeField) return settings::weaponRangeUsed(t);
  if (f == kTruePictureField || f == kUnidentifiedPictureField) return settings::monsterPicturesShown(t);
  return true;
}

int nextMonster(int monster) { return (monster + 1) % kMonsters; }
// Adding `kMonsters` first keeps the remainder from going negative: monster 0 gives 359 % 360 =
// 359.
int previousMonster(int monster) { return (monster + kMonsters - 1) % kMonsters; }

}  // namespace tarno::editor::monster

/*
 * Holds the words and action patterns that exist before a scenario supplies its own, and writes
 * them into the shared `Tables`. The word constants are UTF-8 in the source and pass through
 * `sjis::fromUtf8` on their way out, so the tables and the callers receive CP932.
 * `setBuiltinWords` fills the fixed words and the renamable terms first, then has
 * `composeTermWords` build the phrases that contain a term. That second step reads `TermTable` and
 * not the constants, so it can run again alone after terms have been renamed.
 */
#include "data/builtin_words.hpp"

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"

namespace tarno::data {
namespace {

using namespace tarno::literals;

/// The renamable terms in order, from the word of boots (13) to 92.
constexpr std::array<std::string_view, 80> kTerms{"靴",
                                                  "冒険者ギルド",
                                                  "呪文",
                                                  "神聖呪文",
                                                  "魔法呪文",
                                                  "パーティ",
                                                  "モンスター",
                                                  "街",
                                                  "Ｄｕｎｇｅｏｎ",
                                                  "迷宮",
                                                  "盗賊技能",
                                                  "クラス",
                                                  "ＨＰ",
                                                  "ＭＰ",
                                                  "種族",
                                                  "ブレスを吐いた",
                                                  "宝箱",
                                                  "能力値",
                                                  "解呪",
                                                  "祈祷",
                                                  "キャラクター",
                                                  "石化",
                                                  "霊魂",
                                                  "レベル",
                                                  "経験値",
                                                  "ＡＣ",
                                                  "蘇生",
                                                  "アイテム",
                                                  "装備",
                                                  "鑑別",
                                                  "どこで休みますか ?",
                                                  "の回復のためにロビーで休息するだけ",
                                                  "大部屋",
                                                  "二人部屋",
                                                  "個室",
                                                  "特別室",
                                                  "金",
                                                  "所持金",
                                                  "料金",
                                                  "テレポート",
                                                  "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ",
                                                  "を領主に献上しますか ?",
                                                  "探索を命じた品はまだ見つからんのか",
                                                  "早く探して持って参れ",
                                                  "良い知らせを待っておるぞ",
                                                  "さらにレベル判定を受けますか ?",
                                                  "買い物",
                                                  "宿泊料",
                                                  "解呪",
                                                  "特殊能力",
                                                  "乗り物",
                                                  "エレベーター",
                                                  "落とし穴だ !",
                                                  "祭壇",
                                                  "奉納しますか ?",
                                                  "捧げますか ?",
                                                  "泉",
                                                  "休息",
                                                  "再開",
                                                  "解散",
                                                  "と遭遇した",
                                                  "に不意討ちされた",
                                                  "はまだ気づかない",
                                                  "直接戦闘",
                                                  "防御に徹する",
                                                  "物陰に隠れる",
                                                  "唱えた",
                                                  "封じられ",
                                                  "失われている",
                                                  "の呪いを解いた",
                                                  "睨みつけた",
                                                  "盗んでいった",
                                                  "仲間",
                                                  "ダメージ",
                                                  "罠",
                                                  "全員倒れてしまった !",
                                                  "岩の中にいる !!",
                                                  "通れません ！",
                                                  "Click Left Button",
                                                  "Hit Any Key   "};
/// The ability names in order, abilities 1-8.
constexpr std::array<std::string_view, 8> kAbilityNames{"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力"};

/// The 28 ways of splitting 6 points over direct attack, spell and special
/// action: 2-2-2, the orders of 3-2-1, 3-3-0, 4-2-0, 4-1-1, 5-1-0, 6-0-0.
constexpr int kAttackPatterns[28][3] = {{2, 2, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3}, {1, 2, 3},
                                        {3, 3, 0}, {3, 0, 3}, {0, 3, 3}, {4, 2, 0}, {4, 0, 2}, {2, 4, 0}, {0, 4, 2},
                                        {2, 0, 4}, {0, 2, 4}, {4, 1, 1}, {1, 4, 1}, {1, 1, 4}, {5, 1, 0}, {5, 0, 1},
                                        {1, 5, 0}, {0, 5, 1}, {1, 0, 5}, {0, 1, 5}, {6, 0, 0}, {0, 6, 0}, {0, 0, 6}};

// Writes `words` to consecutive elements from `first` on and leaves the elements before and after
// them alone. The table is not asked for its size, so the caller must see that `first` plus the
// number of words fits.
template <class Table>
void setWords(Table& table, int first, std::initializer_list<std::string_view> words) {
  int i = first;
  // `sjis::fromUtf8` drops a character that has no CP932 form and reports nothing, so a new word
  // must keep to characters that code page has.
  for (std::string_view word : words) table(i++) = sjis::fromUtf8(word);
}

}  // namespace

std::string builtinTerm(int entry) {
  // Entry 13 gives element 0 and entry 92 element 79. An entry below 13 turns into a huge index in
  // the cast, so `at` throws std::out_of_range on both sides of the range.
  return sjis::fromUtf8(kTerms.at(static_cast<std::size_t>(entry - terms::kBoots)));
}

std::string builtinAbilityName(int ability) {
  // Abilities count from 1 here but the array from 0: ability 8 reads element 7, and ability 0
  // wraps to a huge index and throws std::out_of_range.
  return sjis::fromUtf8(kAbilityNames.at(static_cast<std::size_t>(ability - 1)));
}

void composeTermWords(Tables& t) {
  // A reference, so each phrase takes the term as it stands at the time of the call. A term
  // changed later does not reach the phrases until this function runs again.
  const auto& term = t.TermTable;
  t.ConditionNames(5) = term(34);
  t.ConditionNames(7) = term(35);
  // The term is CP932 already, so the text joined to it needs `_sj` as well; a bare literal would
  // mix UTF-8 bytes into the string. With the built-in term 22, 迷宮, the result is 迷宮内.
  t.ConditionNames(9) = term(22) + "内"_sj;
  t.MiracleNames(1) = term(19) + "をすべて消滅させる"_sj;
  t.MiracleNames(2) = "全員の"_sj + term(38) + "を２０低下させる"_sj;
  t.MiracleNames(4) = "全員の"_sj + term(25) + "をもとに戻す"_sj;
  t.MiracleNames(5) = "全員の"_sj + term(15) + "使用可能量を戻す"_sj;
  t.MiracleNames(6) = term(19) + "の"_sj + term(15) + "を打ち消す"_sj;
  t.MiracleNames(9) = "全員を"_sj + term(20) + "に戻す"_sj;
  t.MiracleNames(10) = "一人の"_sj + term(25) + "上限を上昇させる"_sj;
}

void setBuiltinWords(Tables& t) {
  // The first index differs from list to list: directions run from 0 (北) to 3 (西), while
  // alignments run from 1 (Ｇ) to 3 (Ｅ) and their element 0 is not written.
  setWords(t.DirectionNames, 0, {"北", "東", "南", "西"});
  setWords(t.AlignmentNames, 1, {"Ｇ", "Ｎ", "Ｅ"});
  // Stored from element 0, one below the ability number that `builtinAbilityName` takes: ability
  // 1, 体力, is element 0.
  for (std::size_t i = 0; i < kAbilityNames.size(); ++i) t.AbilityNames(static_cast<int>(i)) = sjis::fromUtf8(kAbilityNames[i]);
  setWords(t.MonsterTypeNames, 0,
           {"戦士", "魔術師", "聖職者", "盗賊", "巨人", "神仏", "ドラゴン", "動物", "獣人", "アンデッド", "悪魔",
            "魔物", "昆虫", "幻獣", "精霊"});
  // Fills entries 13 to 92 and must stay ahead of `composeTermWords` below, which reads entries 15
  // to 38 from the table. Entries below 13 are not touched here.
  for (std::size_t i = 0; i < kTerms.size(); ++i) {
    t.TermTable(terms::kBoots + static_cast<int>(i)) = sjis::fromUtf8(kTerms[i]);
  }
  // Conditions 1 to 4, 6 and 8 have fixed words. The gaps at 5, 7 and 9 are filled from terms by
  // `composeTermWords`.
  setWords(t.ConditionNames, 1, {"正常", "眠り", "麻痺", "毒"});
  t.ConditionNames(6) = "死亡"_sj;
  t.ConditionNames(8) = "消失"_sj;
  // Miracles 3, 7 and 8 contain no renamable term, so they are set once here and
  // `composeTermWords` passes over them.
  t.MiracleNames(3) = "全員の状態を正常に戻す"_sj;
  t.MiracleNames(7) = "死者を一人生き返らせる"_sj;
  t.MiracleNames(8) = "一人の年齢を若返らせる"_sj;
  composeTermWords(t);
  // Extension, media alias and device word of MIDI, WAVE and MP3.
  setWords(t.SoundStrings, 0, {"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31", "SEQUENCER!", "", ""});
  // The bounds repeat the dimensions of `kAttackPatterns` and must change with them. Row 10, for
  // example, is 4-2-0: four points for direct attack, two for spells, none for special action. The
  // position of a row is its pattern number in the table, so reordering rows changes what a stored
  // number selects.
  for (int row = 0; row < 28; ++row) {
    for (int kind = 0; kind < 3; ++kind) t.AttackPatternTable(row, kind) = kAttackPatterns[row][kind];
  }
}

}  // namespace tarno::data

/*
 * Maps a trap kind from 0 to 14 to what the screens show and accept: its effect value, sentence,
 * key and pattern rows. A kind's number is the index into the sentence table, and kinds 6 to 8
 * also pick a line of the row table once 6 is taken off. The effect functions send those three
 * kinds to the class-set setting and the others to the strength setting. Texts are kept as UTF-8
 * literals and converted as they are handed out.
 */
#include "editor/treasure/chest_trap_rules.hpp"

#include <array>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::editor::treasure {
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

// Indexed by kind. The size comes from kTrapKinds, so a kind added without a sentence would leave
// a null pointer at the end.
constexpr std::array<const char*, kTrapKinds> kSentences{
    "罠の解除を試みた者が毒に侵される",
    "罠の解除を試みた者がダメージを受ける",
    "全員が少しのダメージを受ける",
    "何人かが毒に侵される",
    "何人かがダメージを受ける",
    "モンスターを呼び寄せる",
    "魔法呪文の使い手が麻痺･石化する",
    "神聖呪文の使い手が麻痺･石化する",
    "罠の解除を試みた者が麻痺する",
    "どこか別の場所へテレポートされる",
    "何人かがアイテムを失う",
    "何人かが呪文の残りが減少する",
    "何人かの年齢が増加する",
    "誰か１人の能力値が減少する",
    "誰か１人が霊魂となる",
};
// Takes the place of sentence 8 when kind 8 has a pattern other than 1.
constexpr const char* kClassesParalysedSentence = "戦闘あるいは盗賊技能を持つ者が麻痺する";

// Full-width and half-width blanks are mixed to place the marks, so changing one blank shifts the
// marks to its right.
constexpr std::array<const char*, 18> kPatternRows{
    "　－　　－　　－　　－　　－　　－　　－　　－　　－",
    " 石化　石化　石化　石化　石化　石化　石化　石化　麻痺",
    " 麻痺　麻痺　麻痺   －   麻痺　 －    －  　－  　－ ",
    " 麻痺　麻痺 　－   麻痺   －   麻痺　 －    －  　－ ",
    " 麻痺 　－   麻痺  麻痺　 －  　－   麻痺　－  　－ ",
    " 麻痺　麻痺 　－  　－　　－　　－　　－　　－　　－",
    " 麻痺 　－　 麻痺 　－　　－　　－　　－　　－　　－",
    " 麻痺 　－　  －　 麻痺 　－　　－　　－　　－　　－",
    " 麻痺　 －　　－　　－　　－　　－　　－　　－　　－",
    "  －   麻痺  麻痺  麻痺　麻痺 　－    － 　 －    － ",
    "  －   麻痺   －  　－   麻痺  麻痺  麻痺  麻痺　麻痺",
    "  －　 麻痺　麻痺 　－    －　 麻痺  麻痺　 －　　－",
    "  －　 麻痺 　－   麻痺  麻痺  麻痺 　－　 麻痺 　－",
    "  －　　－　　－　　－　　－   麻痺 　－　 麻痺 　－",
    "　－   麻痺　麻痺　 －　　－　　－　　－　　－　　－",
    "　－   麻痺　麻痺   －　　－ 　麻痺   －　  － 　 －",
    "  －　 麻痺 　－　　－　　－　 麻痺   －　 麻痺   －",
    "  －　 麻痺　 －　　－　　－　　－　　－　　－　　－",
};

/// The row text of each class row (0-14), then the disarmer's row, for
/// kinds 6, 7 and 8; 0 where the kind has no such row.
constexpr int kTableRows = 16;
// One line per kind from 6 on. Entries count from 1, which leaves 0 free to mean no row.
constexpr std::array<std::array<int, kTableRows>, 3> kRowTexts{{
    {1, 1, 2, 1, 1, 3, 1, 4, 1, 5, 6, 1, 7, 8, 9, 0},
    {1, 2, 1, 1, 3, 1, 1, 4, 5, 1, 6, 7, 1, 8, 9, 0},
    {10, 1, 1, 11, 12, 12, 13, 1, 14, 14, 15, 16, 16, 17, 18, 9},
}};
constexpr int kFirstClassTextRow = 4;

constexpr int kFirstLetterKind = 9;

}  // namespace

bool hasEffect(int kind) {
  switch (kind) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 10: case 11: case 12: case 13: return true;
    default: return false;
  }
}

bool isPatternKind(int kind) { return kind >= kFirstPatternKind && kind <= kLastPatternKind; }

std::optional<int> effectValue(const data::Tables& t, int kind) {
  if (!hasEffect(kind)) return std::nullopt;
  return isPatternKind(kind) ? settings::chestTrapClassSet(t, kind) : settings::chestTrapStrength(t, kind);
}

void setEffectValue(data::Tables& t, int kind, int v) {
  // Doesn't test hasEffect: a kind without an effect would have its strength written, so callers
  // must offer just the kinds that have one.
  if (isPatternKind(kind)) {
    settings::setChestTrapClassSet(t, kind, v);
  } else {
    settings::setChestTrapStrength(t, kind, v);
  }
}

std::string trapSentence(const data::Tables& t, int kind) {
  if (kind == kDisarmerPatternKind && settings::chestTrapClassSet(t, kind) != 1) {
    return sjis::fromUtf8(kClassesParalysedSentence);
  }
  return sjis::fromUtf8(kSentences[static_cast<std::size_t>(kind)]);
}

std::string trapKey(int kind) {
  // Kind 0 gives "1" and kind 8 gives "9"; from kind 9 on the letters start, so 14 gives "F". "0"
  // stays free for the way back.
  if (kind < kFirstLetterKind) return std::string(1, static_cast<char>('1' + kind));
  return std::string(1, static_cast<char>('A' + kind - kFirstLetterKind));
}

std::optional<int> kindOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= '1' && c <= '9') return c - '1';
  if (c >= 'A' && c <= 'F') return kFirstLetterKind + (c - 'A');
  if (c >= 'a' && c <= 'f') return kFirstLetterKind + (c - 'a');
  return std::nullopt;
}

// The number isn't checked. The 0 that patternRowOf gives for no row must be sorted out by the
// caller, as it would index before the table.
std::string patternRowText(int number) { return sjis::fromUtf8(kPatternRows[static_cast<std::size_t>(number - 1)]); }

int patternRowOf(int kind, int textRow) {
  const int place = textRow - kFirstClassTextRow;
  // The tests come before the lookup because both indices are unchecked. For kind 8 and text row
  // 19 the place is 15, which gives row text 9; kind 6 has 0 there.
  if (!isPatternKind(kind) || place < 0 || place >= kTableRows) return 0;
  return kRowTexts[static_cast<std::size_t>(kind - kFirstPatternKind)][static_cast<std::size_t>(place)];
}

}  // namespace tarno::editor::treasure

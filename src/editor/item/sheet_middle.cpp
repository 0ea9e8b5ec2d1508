// The sheet's middle column below the race rows: damage, ability bonus, the
// powers on use with their break rates, the item after breaking and the
// nine resistance rows, with the shared breath cut and the word RESIST.

#include <array>

#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/names.hpp"
#include "data/line_format.hpp"
#include "editor/item/sheet.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kColumn = 31;
constexpr int kInForce = 6;
constexpr int kDimmed = 2;
// Names are cut by bytes, not characters: a full-width Shift-JIS character takes two, so 14 bytes
// hold seven of them and 10 bytes five.
constexpr std::size_t kSpellNameBytes = 14;
constexpr std::size_t kNullifiedNameBytes = 10;
constexpr std::size_t kFollowOnNameBytes = 14;
// The first of the three cells inside the brackets of the fire and cold rows: 31, plus 14 for the
// key, 4 for each of two percentages and 1 for "(", gives 54. A change to the key width or to
// spellCut moves it.
constexpr int kSignColumn = 54;

std::string field(int v, int width) { return fieldOf(v, width); }
std::string percent(int v) { return field(v, 3) + "%"; }
std::string number(int v) { return data::printedNumber(v); }

void putDamage(SheetWriter& w, const data::Tables& t, int item) {
  w.colour(items::isWeapon(t, item) ? kInForce : kDimmed);
  w.at(kColumn, 8);
  w.put("D ダメージ    "_sj);
  w.put(field(items::damageDice(t, item), 2));
  w.put(" D ");
  w.put(field(items::damageFaces(t, item), 2));
  w.put(" + ");
  w.put(field(items::damageConstant(t, item), 2));
  // putPowers sets no colour itself and prints in whatever is left here, so without this line its
  // rows would be dimmed for an item that is no weapon.
  w.colour(kInForce);
}

void putPowers(SheetWriter& w, const data::Tables& t, int item) {
  w.at(kColumn, 9);
  w.put("E 追加能力値　"_sj);
  // The amount decides, not the ability: with a change of 0 the row reads "なし" and the stored
  // ability is not looked up.
  if (items::abilityChange(t, item) == 0) {
    w.put(" なし"_sj);
  } else {
    // Abilities count from 1 and their names from 0, hence the subtraction: ability 1 takes entry
    // 0. Spell numbers go to entryOf unshifted.
    w.put(entryOf(t.AbilityNames, items::changedAbility(t, item) - 1) + "度 "_sj);
    w.put(number(items::abilityChange(t, item)));
  }
  w.at(kColumn, 10);
  w.put("F 呪文　      "_sj);
  if (items::useSpell(t, item) == 0) {
    w.put(" なし"_sj);
  } else {
    w.put(std::string(sjis::cutToBytes(entryOf(t.SpellNames, items::useSpell(t, item)), kSpellNameBytes)));
    w.carryDigit(t, item, items::kSpellOnUse);
  }
  w.at(kColumn, 11);
  w.put("G 破壊率　　  "_sj);
  w.put(number(items::useBreakChance(t, item)) + " %");
  w.at(kColumn, 12);
  w.put("H 奇跡　      "_sj);
  if (items::miracle(t, item) == 0) {
    w.put(" なし"_sj);
  } else {
    w.put(number(items::miracle(t, item)));
    w.carryDigit(t, item, items::kMiracleOnUse);
  }
  w.at(kColumn, 13);
  w.put("I 破壊率　　  "_sj);
  w.put(number(items::powerBreakChance(t, item)) + " %");
  w.at(kColumn, 14);
  w.put("J 破壊後      "_sj);
  w.put(std::string(sjis::cutToBytes(data::names::itemName(t, items::followOnItem(t, item)), kFollowOnNameBytes)));
}

/// A resistance row: its key text, then the absence text or its values and
/// its carry marker.
void putResistance(SheetWriter& w, const data::Tables& t, int item, int row, const char* key, bool present,
                   const std::string& values, int effect) {
  w.at(kColumn, row);
  w.put(sjis::fromUtf8(key));
  if (!present) {
    // Lines up "なし" at column 50 whatever the key: 31 + 14 + 5 for a key of 14 bytes, 31 + 15 + 4
    // for CRITICAL with its 15. The size is measured after conversion to Shift-JIS, since
    // full-width characters take more bytes in UTF-8.
    w.put(std::string(sjis::fromUtf8(key).size() == 14 ? 5 : 4, ' ') + "なし"_sj);
    return;
  }
  w.put(values);
  w.carryDigit(t, item, effect);
}

/// The fire or cold spell row's values, and the "-" of a cut that raises
/// the damage.
std::string spellCut(const data::Tables& t, int item, items::SpellElement e, int breathChance) {
  // With 50, 30 and 20 this gives " 50% 30%( 20)", the blank after the bracket being the cell that
  // takes the "-". The text is also built when the row is absent, and putResistance then drops it.
  return percent(breathChance) + percent(items::spellDamageChangeChance(t, item, e)) + "(" +
         field(items::spellDamageChange(t, item, e), 3) + ")";
}

void putResistances(SheetWriter& w, const data::Tables& t, int item) {
  using items::SpellElement;
  w.colour(kInForce);
  w.at(kColumn, 15);
  w.put("K 呪文　　　  "_sj);
  // While the digit is not 1, the stored chance is hidden behind a literal 0% of the same four
  // cells, so the spell name after it does not shift.
  w.put(items::spellNullificationDigit(t, item) == 1 ? percent(items::spellNullificationChance(t, item)) : "  0%");
  const int nullified = items::nullifiedSpell(t, item);
  w.put(nullified == 0 ? "   なし"_sj
                       : std::string(sjis::cutToBytes(entryOf(t.SpellNames, nullified), kNullifiedNameBytes)));
  w.carryDigit(t, item, items::kSpellNullification);

  const bool fire = items::fireProtection(t, item);
  putResistance(w, t, item, 16, "K 火炎　　　  ", fire,
                spellCut(t, item, SpellElement::fire, items::fireBreathChance(t, item)), items::kFireProtection);
  // The sign is added after the row, as a text of its own over a cell the row has filled. A row
  // reading "なし" has no brackets, hence the test of the protection as well.
  if (fire && items::spellDamageIncreases(t, item, SpellElement::fire)) {
    w.at(kSignColumn, 16);
    w.put("-");
  }
  const bool cold = items::coldProtectionDigit(t, item) != 0;
  putResistance(w, t, item, 17, "K 吹雪　　　  ", cold,
                spellCut(t, item, SpellElement::cold, items::coldBreathChance(t, item)), items::kColdProtection);
  if (cold && items::spellDamageIncreases(t, item, SpellElement::cold)) {
    w.at(kSignColumn, 17);
    w.put("-");
  }
  // The status rows share three percentage columns: breath at 45, spells and gazes at 49, special
  // attacks at 53. Four blanks stand in for a chance that is not shown; the poison row skips 49
  // this way and the paralysis row skips 45.
  putResistance(w, t, item, 18, "K 毒　　　　  ", items::poisonProtectionDigit(t, item) != 0,
                percent(items::poisonBreathChance(t, item)) + "    " + percent(items::poisonAttackNullifyChance(t, item)) + " ",
                items::kPoisonProtection);
  putResistance(w, t, item, 19, "K 石化　　　  ", items::petrificationProtectionDigit(t, item) != 0,
                percent(items::petrificationBreathChance(t, item)) + percent(items::petrificationNullifyChance(t, item)) +
                    percent(items::petrificationAttackNullifyChance(t, item)) + " ",
                items::kPetrificationProtection);
  putResistance(w, t, item, 20, "K ＤＲＡＩＮ  ", items::drainProtectionDigit(t, item) != 0,
                percent(items::drainBreathChance(t, item)) + "    " + percent(items::drainAttackNullifyChance(t, item)) + " ",
                items::kDrainProtection);
  putResistance(w, t, item, 21, "K 麻痺        ", items::paralysisProtection(t, item),
                "    " + percent(items::paralysisNullifyChance(t, item)) +
                    percent(items::paralysisAttackNullifyChance(t, item)) + " ",
                items::kParalysisProtection);
  // The key is one byte longer here: 31 + 15 + 7 blanks reach the same column 53.
  putResistance(w, t, item, 22, "K CRITICAL     ", items::criticalHitProtection(t, item),
                "       " + percent(items::criticalHitNullifyChance(t, item)) + " ", items::kCriticalHitProtection);

  const int kind = items::kind(t, item);
  // For these three kinds the row is dimmed and says in words that it does not apply, and the
  // protection itself is not read.
  const bool noCorrosion = kind == items::kAccessory || kind == items::kBelonging || kind == items::kBoots;
  w.colour(noCorrosion ? kDimmed : kInForce);
  w.at(kColumn, 23);
  w.put("K 腐食　　　   "_sj);
  if (noCorrosion) {
    w.put("　非対象品"_sj);
  } else if (!items::corrosionProtection(t, item)) {
    w.put("    なし"_sj);
  } else {
    w.put("       " + percent(items::corrosionEscapeChance(t, item)));
  }
  w.colour(kInForce);
}

}  // namespace

std::vector<SheetText> middleColumn(const data::Tables& t, int item) {
  SheetWriter w;
  putDamage(w, t, item);
  putPowers(w, t, item);
  putResistances(w, t, item);
  return w.texts;
}

std::vector<SheetGraphic> middleGraphics(const data::Tables& t, int item) {
  // The breath cut reads "(n)": the bracket is drawn over the number's sign place.
  constexpr int kCutX = 360;
  constexpr int kCutY = 387;
  constexpr int kCutColour = 7;
  // The order matters: "(" comes second at the same point, to land on the blank that a positive
  // number leaves in its sign place.
  std::vector<SheetGraphic> graphics{
      {kCutX, kCutY, data::singleText(static_cast<float>(items::breathReduction(t, item))) + ")", kCutColour},
      {kCutX, kCutY, "(", kCutColour},
  };
  constexpr std::array<int, 6> kLetterY{270, 299, 328, 357, 386, 415};
  constexpr std::string_view kWord = "RESIST";
  for (std::size_t k = 0; k < kWord.size(); ++k) graphics.push_back({352, kLetterY[k], std::string(1, kWord[k]), 13});
  return graphics;
}

}  // namespace tarno::editor::item

// The sheet's right column: range, weight, stock, armour class, extra
// attacks, critical hit, HP per step, curse and rarity, then the fifteen
// monster types with the word PROTECT and the protection's carry marker.

#include <array>

#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/item/sheet.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;
namespace settings = data::settings;

constexpr int kColumn = 60;
constexpr int kInForce = 6;
constexpr int kDimmed = 2;
constexpr int kMonsterTypes = 15;
constexpr int kFirstTypeRow = 9;
constexpr int kYesColumn = 76;
constexpr int kProtectColumn = 74;

std::string number(int v) { return data::printedNumber(v); }

void putAttributes(SheetWriter& w, const data::Tables& t, int item) {
  // A row whose rule is not in force in the settings is dimmed but still printed with its value;
  // the weight row below works the same way.
  w.colour(settings::weaponRangeSetting(t) == 1 ? kInForce : kDimmed);
  w.at(kColumn, 0);
  w.put("L 攻撃距離    "_sj);
  w.put(!items::isWeapon(t, item) ? "なし"_sj : items::hasLongReach(t, item) ? "遠距離"_sj : "近距離"_sj);
  w.colour(settings::itemWeightRule(t) > 0 ? kInForce : kDimmed);
  w.at(kColumn, 1);
  w.put("M 重量         "_sj);
  w.put(number(items::weight(t, item)));
  // Ends the dimming for the rest of the column, putMonsterTypes included, which sets no colour
  // itself.
  w.colour(kInForce);
  w.at(kColumn, 2);
  const int stock = items::initialStock(t, item);
  w.put("N 初期在庫  　 "_sj);
  // A stock from kUnlimitedFrom upwards reads "無限", so the number itself does not show.
  w.put(stock < items::kUnlimitedFrom ? number(stock) : "無限"_sj);
  w.at(kColumn, 3);
  w.put("O ＡＣ　　　   "_sj);
  w.put(number(items::armourClassChange(t, item)));
  w.at(kColumn, 4);
  w.put("P 増加攻撃数　 "_sj);
  w.put(number(items::attacksPerRound(t, item)));
  w.at(kColumn, 5);
  w.put("Q クリティカル "_sj);
  // Without the flag the stored frequency is hidden and the carry marker omitted; the HP row below
  // prints both in either case.
  if (items::givesCriticalHits(t, item)) {
    w.put(number(items::criticalFrequency(t, item)));
    w.carryDigit(t, item, items::kCriticalHits);
  } else {
    w.put(" No");
  }
  w.at(kColumn, 6);
  w.put("R ＨＰ回復  　 "_sj);
  w.put(number(items::hpPerStep(t, item)));
  w.carryDigit(t, item, items::kHpPerStep);
  w.at(kColumn, 7);
  w.put("S 呪い         "_sj);
  w.put(items::isCursed(t, item) ? "あり"_sj : "なし"_sj);
  w.at(kColumn, 8);
  w.put("T 入手難易度   "_sj);
  w.put(number(items::rarity(t, item)));
}

void putMonsterTypes(SheetWriter& w, const data::Tables& t, int item) {
  for (int k = 0; k < kMonsterTypes; ++k) {
    w.at(kColumn, kFirstTypeRow + k);
    // The name starts at column 62 and the PROTECT letters stand at 74, so 12 cells are free for
    // it.
    w.put("U " + t.MonsterTypeNames(k));
    w.at(kYesColumn, kFirstTypeRow + k);
    w.put(items::monsterTypeFlag(t, item, k) ? "Yes" : "No");
  }
  constexpr std::string_view kWord = "PROTECT";
  for (std::size_t k = 0; k < kWord.size(); ++k) {
    // Every second row takes a letter: rows 9, 11 and so on to 21 for the seven letters.
    w.at(kProtectColumn, kFirstTypeRow + 2 * static_cast<int>(k));
    w.put(std::string(1, kWord[k]));
  }
  // 9 + 2 * 7 = 23, the next step of the same spacing and also the row of the last monster type.
  w.at(kProtectColumn, kFirstTypeRow + 2 * static_cast<int>(kWord.size()));
  w.carryDigit(t, item, items::kMonsterTypeFlags);
}

}  // namespace

std::vector<SheetText> rightColumn(const data::Tables& t, int item) {
  SheetWriter w;
  putAttributes(w, t, item);
  putMonsterTypes(w, t, item);
  return w.texts;
}

}  // namespace tarno::editor::item

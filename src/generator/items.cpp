/*
 * Fills the item names, the item table and the shop's stock from one constant catalogue, without
 * random draws. The base functions write the one-adventurer scenario and clear whole tables as
 * they go; the two overlay functions then change single cells for the party scenario. An overlay
 * therefore has to run after the base function for the same table, or its changes are wiped.
 */
#include "generator/items.hpp"

#include <array>
#include <string_view>

#include "data/fields/items.hpp"

namespace tarno::generator {
namespace {

constexpr int kItemFields = 37;
constexpr int kKeptRow = 120;  ///< not generated: keeps what memory holds

namespace items = data::items;
namespace field = data::items::field;

/// A generated item as the one-adventurer scenario has it, with its class
/// rule in the party scenario.
struct Item {
  std::string_view name;
  int kindAndRules, damageDiceAndFaces, hpAndDamageConstant, abilityAndAttacks, changedAbilityAndProtections, rarityAndTypes,
      useSpell, price;
  // Reaches the table only through the party overlay, and only for items 4-40; otherwise the class
  // cell keeps the 0 of the baseline.
  int partyClassRules;
};

constexpr int kFirstItem = 1;
// Position gives the item number, so a row inserted or moved renumbers the items after it and
// breaks the constants below. In the armour rows the first field packs a hundreds part centred on
// 50 with the kind in the last digits: ARMOR is 4901, +1 is 4801, and -1 is 15101, where each
// minus item also carries 10000.
constexpr std::array<Item, 43> kItems{{
    {"Broken Item", 5000, 0, 50, 5050, 0, 0, 0, 0, 0},
    {"FOOD", 5006, 0, 50, 5050, 0, 0, 10002, 100, 0},
    {"MAGIC BOMB", 5006, 0, 50, 5050, 0, 2000, 10003, 500, 0},
    {"SWORD", 5000, 801, 250, 5254, 0, 0, 0, 50, 100},
    {"ARMOR", 4901, 0, 50, 5050, 0, 0, 0, 50, 0},
    {"SHIELD", 4903, 0, 50, 5050, 0, 0, 0, 50, 100},
    {"SWORD -1", 15000, 401, 50, 5148, 0, 0, 0, 100, 0},
    {"ARMOR -1", 15101, 0, 50, 5050, 0, 0, 0, 100, 0},
    {"HELMET", 4902, 0, 50, 5050, 0, 0, 0, 50, 100},
    {"GLOVES", 4904, 0, 50, 5050, 0, 0, 0, 50, 110},
    {"SWORD +1", 5000, 802, 250, 5355, 0, 2000, 0, 100, 100},
    {"ARMOR +1", 4801, 0, 50, 5050, 0, 2000, 0, 100, 100},
    {"SHIELD +1", 4803, 0, 50, 5050, 0, 2000, 0, 100, 100},
    {"HELMET +1", 4802, 0, 50, 5050, 0, 2000, 0, 100, 110},
    {"SHOES", 4907, 0, 50, 5052, 4, 0, 0, 50, 0},
    {"SHIELD -1", 15103, 0, 50, 5050, 0, 0, 0, 100, 0},
    {"HELMET -1", 15102, 0, 50, 5050, 0, 0, 0, 100, 0},
    {"GLOVES -1", 15104, 0, 50, 5050, 0, 0, 0, 100, 0},
    {"GLOVES +1", 4804, 0, 50, 5050, 0, 2000, 0, 100, 1110},
    {"SWORD +2", 5000, 1003, 250, 5456, 0, 4000, 0, 200, 110},
    {"ARMOR +2", 4701, 0, 50, 5050, 0, 4000, 0, 200, 100},
    {"SHIELD +2", 4703, 0, 50, 5050, 0, 4000, 0, 200, 110},
    {"HELMET +2", 4702, 0, 50, 5050, 0, 4000, 0, 200, 1110},
    {"GLOVES +2", 4704, 0, 50, 5050, 0, 4000, 0, 200, 1110},
    {"SHOES -1", 15107, 0, 50, 5050, 0, 0, 0, 100, 0},
    {"SWORD -2", 15000, 201, 50, 5146, 0, 0, 0, 200, 0},
    {"ARMOR -2", 15201, 0, 50, 5050, 0, 0, 0, 200, 0},
    {"SHIELD -2", 15203, 0, 50, 5050, 0, 0, 0, 200, 0},
    {"HELMET -2", 15202, 0, 50, 5050, 0, 0, 0, 200, 0},
    {"GLOVES -2", 15204, 0, 50, 5050, 0, 0, 0, 200, 0},
    {"SHOES +1", 4807, 0, 50, 5054, 4, 0, 0, 100, 100},
    {"SWORD +3", 5000, 1004, 250, 5557, 0, 6000, 0, 300, 110},
    {"ARMOR +3", 4601, 0, 50, 5050, 0, 6000, 0, 300, 110},
    {"SHIELD +3", 4603, 0, 50, 5050, 0, 6000, 0, 300, 1110},
    {"HELMET +3", 4602, 0, 50, 5050, 0, 6000, 0, 300, 1110},
    {"SWORD +4", 5000, 1206, 250, 5658, 0, 8000, 0, 400, 1110},
    {"ARMOR +4", 4501, 0, 50, 5050, 0, 8000, 0, 400, 110},
    {"SHIELD +4", 4503, 0, 50, 5050, 0, 8000, 0, 400, 1110},
    {"SWORD +5", 5000, 1408, 250, 5860, 0, 9000, 0, 500, 1110},
    {"ARMOR +5", 4401, 0, 50, 5050, 0, 9000, 0, 500, 1110},
    {"HEALING RING", 5005, 0, 51, 5050, 0, 0, 1, 0, 0},
    {"MAP", 5006, 0, 50, 5050, 0, 9000, 41, 100, 0},
    {"AMULET", 4005, 10000, 55, 5050, 11110, 10111, 0, 10000, 0},
}};

constexpr int kFood = 2;
constexpr int kBombOrMedicine = 3;
constexpr int kFirstPartyStock = 4;
constexpr int kLastPartyStock = 6;
// Items 4-40 are the gear with a class rule; the ring, map and amulet after them get none.
constexpr int kLastClassRuled = 40;
constexpr int kRing = 41;
constexpr int kMap = 42;
constexpr int kAmulet = 43;

constexpr int kPlainKind = 5000;
constexpr int kNoItemKind = 5006;
constexpr int kPlainHp = 50;
constexpr int kPlainAbility = 5050;
// Two packed halves, each neutral at 50: SWORD's 5254 is 2 and 4 above neutral, SWORD -1's 5148 is
// 1 above and 2 below.
constexpr int kFollowOnBroken = 100;
// One digit for each of the five types a cell covers, all set.
constexpr int kAllWards = 11111;
constexpr int kFireResistance = 10000;
constexpr int kStartingMessageTime = 777;
constexpr int kWalkedPartMap = 2;  ///< the map shows the walked part of the floor

// Valid for 1-43 only: the index is not checked, and number 0, the empty item, has no catalogue
// row.
const Item& item(int number) { return kItems[number - kFirstItem]; }

}  // namespace

// Both names of every row are emptied first, so rows past 43 keep no name from an earlier scenario
// and every unidentified name ends up empty.
void nameItems(data::Tables& t) {
  for (int r = 0; r <= data::kItemCount; ++r) {
    t.ItemNames(r, items::kTrueName) = "";
    t.ItemNames(r, items::kUnidentifiedName) = "";
  }
  for (int i = kFirstItem; i <= kAmulet; ++i) t.ItemNames(i, items::kTrueName) = std::string(item(i).name);
}

// Lays the same baseline over the rows first, so the catalogue loop needs to write only the cells
// that can differ.
void buildItems(data::Tables& t) {
  for (int r = 0; r <= data::kItemCount; ++r) {
    if (r == kKeptRow) continue;
    for (int f = 0; f < kItemFields; ++f) t.ItemTable(r, f) = 0;
    t.ItemTable(r, field::kKindAndRules) = kPlainKind;
    t.ItemTable(r, field::kHpAndDamageConstant) = kPlainHp;
    t.ItemTable(r, field::kAbilityAndAttacks) = kPlainAbility;
    t.ItemTable(r, field::kWeightAndFollowOn) = kFollowOnBroken;
  }
  t.ItemTable(items::kNoItem, field::kKindAndRules) = kNoItemKind;
  // Starts at 2 because item 1, the Broken Item, has exactly the baseline values.
  for (int i = kFood; i <= kAmulet; ++i) {
    const Item& it = item(i);
    t.ItemTable(i, field::kKindAndRules) = it.kindAndRules;
    t.ItemTable(i, field::kDamageDiceAndFaces) = it.damageDiceAndFaces;
    t.ItemTable(i, field::kHpAndDamageConstant) = it.hpAndDamageConstant;
    t.ItemTable(i, field::kAbilityAndAttacks) = it.abilityAndAttacks;
    t.ItemTable(i, field::kChangedAbilityAndProtections) = it.changedAbilityAndProtections;
    t.ItemTable(i, field::kRarityAndTypes) = it.rarityAndTypes;
    t.ItemTable(i, field::kUseSpell) = it.useSpell;
    t.ItemTable(i, field::kPriceLow) = it.price;
  }
  t.ItemTable(kAmulet, field::kTypes3To7) = kAllWards;
  t.ItemTable(kAmulet, field::kTypes8To12) = kAllWards;
  // This cell takes a flag in its ten-thousands beside the price's high part, so 10000 sets the
  // resistance and adds nothing to the price.
  t.ItemTable(kAmulet, field::kPriceHigh) = kFireResistance;
}

void stockShop(data::Tables& t) {
  for (int i = 0; i <= data::kItemCount; ++i) {
    t.ShopStockInitial(i) = 0;
    t.ShopStock(i) = 0;
  }
  // The message time borrows an element of the stock array, so it has to be written after the
  // clearing loop.
  t.ShopStock(items::kSavedMessageTimeElement) = kStartingMessageTime;
  items::setMapDisplayLevel(t, kWalkedPartMap);
  for (int i : {kFood, kBombOrMedicine}) {
    // The initial and the current stock are set alike, so the shop opens with what it starts from.
    t.ShopStockInitial(i) = items::kUnlimitedStock;
    t.ShopStock(i) = items::kUnlimitedStock;
  }
}

// Runs after stockShop, which sets these three items back to 0.
void overlayShopStock(data::Tables& t) {
  for (int i = kFirstPartyStock; i <= kLastPartyStock; ++i) {
    t.ShopStockInitial(i) = items::kUnlimitedStock;
    t.ShopStock(i) = items::kUnlimitedStock;
  }
}

// Runs after nameItems and buildItems, which would restore the bomb, the solo spells and empty
// class rules.
void overlayItems(data::Tables& t) {
  t.ItemNames(kBombOrMedicine, items::kTrueName) = "MEDICINE";
  // 10000 is the "always breaks" part and the rest is the spell number, so 10001 is spell 1.
  t.ItemTable(kFood, field::kUseSpell) = 10001;            // "CURE-S", always breaks
  t.ItemTable(kBombOrMedicine, field::kUseSpell) = 10008;  // "ANTIPOISON", always breaks
  t.ItemTable(kBombOrMedicine, field::kPriceLow) = 200;
  // The rules tighten with quality: SWORD has 100, SWORD +2 has 110 and SWORD +4 has 1110, one
  // more digit set each time.
  for (int i = kFirstPartyStock; i <= kLastClassRuled; ++i)
    t.ItemTable(i, field::kFirstClassBars) = item(i).partyClassRules;
  t.ItemTable(kRing, field::kRarityAndTypes) = 7000;
  // Takes away the spell the ring has in the one-adventurer scenario.
  t.ItemTable(kRing, field::kUseSpell) = 0;
  t.ItemTable(kRing, field::kPriceLow) = 10000;   // a ward against type 14, price 0
  t.ItemTable(kMap, field::kUseSpell) = 58;     // "MAP"
  t.ItemTable(kAmulet, field::kUseSpell) = 16;  // "RETURN"
}

}  // namespace tarno::generator

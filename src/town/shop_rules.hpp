/// The shop's rules over the tables: the visitor's counts, the strip's
/// layout, the catalogue's groups and pages, the equip mark, the purchase,
/// the selling amount and the appraisal fee. Screens print what they return.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::town::shop {

// --- the counter ---------------------------------------------------------------

/// What the counter counts over the visitor's item slots.
struct Counts {
  int carried = 0;       ///< slots holding an item
  int unidentified = 0;  ///< of them, not identified
  int sellable = 0;      ///< of them, identified and not equipped
};
Counts counts(const data::Tables& t, int row);

/// Where item slot `index` (0-based) stands in the counter's strip under a
/// slot count of `slots`, and how many bytes of its name show.
struct StripPlace {
  int column, row, width;
};
StripPlace stripPlace(int slots, int index);

/// The counter's choices; a click or key that chooses nothing is none.
enum class CounterChoice { Buy = 1, Sell = 2, Pool = 3, Appraise = 4, Switch = 5, Leave = 0 };

/// What the counter offers: entry 1 with gold and a free slot, entry 2 with
/// a sellable item, entry 4 with an unidentified item while items have
/// unidentified names. Entry 3 and the rest are never refused.
bool offered(const data::Tables& t, int row, const Counts& c, CounterChoice choice);

/// The choice a key (or the key of the entry clicked) makes at the counter,
/// its refusals applied; none for a refused entry or a key that means nothing.
std::optional<CounterChoice> counterChoice(const data::Tables& t, int row, const Counts& c, std::string_view key);

// --- the catalogue ---------------------------------------------------------------

inline constexpr int kGroups = 8;
inline constexpr int kRowsPerPage = 15;
/// Enough records for every page: 24 full pages and the empty end page.
inline constexpr int kPageRecords = 28;

/// The kind group (0-7) an item kind is listed under.
int kindGroup(int kind);

/// Whether item `item` may stand in the catalogue at all (in some group):
/// priced, not the end item, in stock or listed when sold out, and not a
/// cursed item in stock while cursed goods are hidden.
bool inCatalogue(const data::Tables& t, int item, bool cursedHidden);

/// A place in the scan: after item `item` (0: from the first) of group `group`.
struct Cursor {
  int item = 0;
  int group = 0;
};

/// One page as the scan from a start finds it.
struct Page {
  std::array<int, kRowsPerPage + 1> rows{};  ///< the item of row 1-15, 0 for none
  int count = 0;
  Cursor record;               ///< the start that draws this page again (valid when count > 0)
  std::optional<Cursor> next;  ///< where the next page starts; none at the end of the goods
};
Page scanPage(const data::Tables& t, Cursor start, bool cursedHidden);

/// The equip mark of a catalogue row: the first rule that bars the visitor.
enum class EquipMark { NotEquipment, Allowed, Class, Alignment, Sex, Race };
EquipMark equipMark(const data::Tables& t, int row, int item);

/// The weight the visitor may still carry under the limit: the limit less
/// every slot's item; below 0 when over it.
int remainingWeight(const data::Tables& t, int row);

// --- buying, selling, appraising -----------------------------------------------

enum class Refusal { None, OutOfStock, ShortOfGold, TooHeavy, NoFreeSlot };

/// Whether the visitor may buy `item`: stock, gold, weight, then a free slot.
Refusal purchaseRefusal(const data::Tables& t, int row, int item);
/// The purchase: the price paid, the item identified in the first free
/// slot, a limited stock lowered. Call only when nothing refuses it.
void buy(data::Tables& t, int row, int item);

/// The percentage the shop pays the visitor: the scenario's, moved by the
/// eighth ability against the ability scale while that ability is in use.
int sellingPercent(const data::Tables& t, int row);
/// What selling the item of `item` pays the visitor.
long long sellingAmount(const data::Tables& t, int row, int item);
/// Why the item of slot `slot` cannot be sold, tested in this order.
enum class SaleRefusal { None, NotIdentified, Equipped, Worthless };
SaleRefusal saleRefusal(const data::Tables& t, int row, int slot);
/// The sale of slot `slot`: the later slots move up, the gold rises to the
/// cap, the stock rises below 8000.
void sell(data::Tables& t, int row, int slot);

/// The fee for appraising `item` for the visitor.
long long appraisalFee(const data::Tables& t, int row, int item);
/// The appraisal of slot `slot`: the item identified, keeping its equipped
/// state, and the fee paid. False, with nothing changed, for an item already
/// identified or a fee above the gold.
bool appraise(data::Tables& t, int row, int slot);

}  // namespace tarno::town::shop

// One member with items set cell by cell, for the lists of its items.
#pragma once

#include <string>
#include <vector>

#include "data/fields/items.hpp"
#include "data/parameter_block.hpp"
#include "party/item_list.hpp"
#include "party/party_fixture.hpp"

namespace tarno::test {

struct ItemListRig : PartyScreenFixture {
  ItemListRig() {
    member(1, 0);
    t.ParameterBlock(data::pb::kCharacter) = 0;
    t.SystemSettings(54) = 0;
    t.SystemSettings(55) = 0;
    for (int i = 1; i <= 12; ++i) {
      t.ItemNames(i, 0) = "Item" + std::to_string(i);
      t.ItemNames(i, 1) = "Thing" + std::to_string(i);
      data::items::setPrice(t, i, 1000 * i);
    }
  }
  /// Slot n (1-10) holds `value`.
  void slot(int n, int value) { t.CharacterTable(0, 13 + n) = value; }
  void itemList() { party::showItemList(ctx); }
  std::string at(int column, int row, std::size_t length) {
    return sjis::toUtf8(sjis::fromUtf8(this->row(row)).substr(column, length));
  }
  Context ctx{rig.platform, t, random};
};

}  // namespace tarno::test

/// The end-item picker: the item whose finding ends the scenario, chosen
/// from the item list, typed (2-360; "0" turns the page) or clicked.
///
/// The caller prints its question, stores in `pb::kEndItemPick` 1 for typed
/// entry (any other value for clicks) and 1 in `pb::kItemOneDimmed`, and calls the picker,
/// which starts at page 0 and returns the item in 54. Item 1 cannot end a
/// scenario: typed, it is refused; clicked (it is shown dimmed), `pb::kEndItemPick` holds 1
/// and the caller calls the picker again. `pb::kListPage` keeps the page
/// last shown.
#pragma once

#include "core/context.hpp"

namespace tarno::editor {

void pickEndItem(Context& ctx);

}  // namespace tarno::editor

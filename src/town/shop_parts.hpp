/// What the shop's screens share: the visitor and the counter's strip of
/// the visitor's items, which buying draws again under the catalogue.
#pragma once

#include "core/context.hpp"
#include "town/visit_parts.hpp"

namespace tarno::town {

/// The visitor's roster row.
int visitorRow(const Visit& v);

/// The visitor's items on text rows 18 and 19, in text colour 6: each
/// item's name cut to its place, "?" after an unidentified name, "*" before
/// an item equipped without a curse. Empty places are left as they are.
void drawStrip(Context& ctx, int row);

}  // namespace tarno::town

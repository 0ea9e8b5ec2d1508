/// The party panel: one line per member under the row the caller stores in
/// `pb::kPanelRow`, with the condition word while the party is on a
/// floor. It rebuilds the derived values first and leaves text colour 6.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::party {

/// Draws the member of slot k on text row `pb::kPanelRow` + k.
void drawPartyPanel(platform::Screen& screen, data::Tables& t);

}  // namespace tarno::party

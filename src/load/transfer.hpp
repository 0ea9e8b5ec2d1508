/// The move of adventurers in from the previous scenario of a series: the
/// choice of the slot that holds it, the reading of its user file, the
/// series checks, and the roster, counters and party taken over and brought
/// back to town. Offered once per scenario; nothing is written until the
/// next save of the user file.
#pragma once

#include <string>

#include "core/context.hpp"
#include "load/load_run.hpp"

namespace tarno::load {

/// The slot screen with its cancel button. A cancel goes on to the derived
/// values; a slot that holds another scenario becomes the slot of the files
/// read (`FilePrefix` 1) and its user file is read next.
LoadStep chooseTransferSource(Context& ctx, LoadRun& run);

/// Opens the other scenario's user file of `format` (2 or 1) and reads it:
/// roster, counters, walked squares and party; its shop stock is skipped.
LoadStep readTransferSource(Context& ctx, LoadRun& run, int format);

/// Takes the scramble off what was read and checks the series: a source at
/// the previous position of the same series is taken in (back to town, the
/// scenario's item rule, abilities normalised, the scenario's own series
/// cells kept and the transfer mark set) and the load goes on with the
/// derived values; any other source is refused with its message and the
/// program ends at the close button.
LoadStep takeAdventurersIn(Context& ctx, LoadRun& run);

extern const std::string kRefusedLine;  ///< "適正なデータではありません"

}  // namespace tarno::load

/// The tables as the program starts with them: every cell 0 or empty but
/// the built-in words.
#pragma once

#include <memory>

#include "data/tables.hpp"

namespace tarno::data {

/// A fresh set of tables with the built-in words set.
std::unique_ptr<Tables> startupTables();

/// Puts every table back to its start-up contents, keeping what belongs to
/// the run rather than to a scenario: `SlotFormats`, `FilePrefix` and
/// `ParameterBlock`. Used when a scenario that was read must not stay in
/// memory, so that nothing of it reaches the next one made or opened.
void restoreStartupTables(Tables& tables);

}  // namespace tarno::data

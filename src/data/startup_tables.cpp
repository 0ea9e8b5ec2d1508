/*
 * Builds a fresh set of tables and resets a used set by assigning a fresh one over it.
 */
#include "data/startup_tables.hpp"

#include "data/builtin_words.hpp"

namespace tarno::data {

std::unique_ptr<Tables> startupTables() {
  auto fresh = std::make_unique<Tables>();
  setBuiltinWords(*fresh);
  return fresh;
}

void restoreStartupTables(Tables& t) {
  const std::unique_ptr<Tables> fresh = startupTables();
  // These three must be copied before the assignment below, which overwrites every table in `t`.
  fresh->SlotFormats = t.SlotFormats;
  fresh->FilePrefix = t.FilePrefix;
  fresh->ParameterBlock = t.ParameterBlock;
  t = *fresh;
}

}  // namespace tarno::data

/// The built-in vocabulary and default tables: the word lists every screen
/// shows before a scenario brings its own words, the media strings of the
/// three sound formats and the monster action patterns.
#pragma once

#include <string>

namespace tarno::data {
struct Tables;
}

namespace tarno::data {

/// Sets every built-in word list, the media strings and the action
/// patterns; elements without a built-in value are left as they are.
/// Runs at start-up and at every restart.
void setBuiltinWords(Tables& tables);

/// The built-in word of renamable `TermTable` entry 13-92 and of ability
/// 1-8 (CP932), which a scenario may replace with its own.
std::string builtinTerm(int entry);
std::string builtinAbilityName(int ability);

/// Composes the condition words and miracle phrases that are built from
/// terms (conditions 5, 7, 9; miracles 1, 2, 4, 5, 6, 9, 10) from the
/// current `TermTable`. The scenario loader calls it again after reading a
/// system file's terms.
void composeTermWords(Tables& tables);

}  // namespace tarno::data

#pragma once

// One page of the experience table as the training grounds and the editor's
// settings inspector show it: the levels down the left, then for each class
// in use its name, what levels 2-20 need, what each later level adds and the
// highest level. The two screens differ only in where a column's numbers
// stand and in what puts the sign after the increments' label.

#include "data/tables.hpp"
#include "platform/platform.hpp"

namespace tarno::party {

inline constexpr int kExperienceClassesPerPage = 8;

/// What puts " +" after "21以降": a wide increment (the training grounds)
/// or a wide need at level 19 (the inspector).
enum class ExperienceSign { ByIncrement, ByLevel19Need };

struct ExperiencePageLayout {
  int numberOffset;        ///< a column's nine number positions start this far right of it
  int highestLevelOffset;  ///< its highest level's three positions start this far right of it
  ExperienceSign sign;
};

/// Whether any class from `first` up to `last` (exclusive) is in use.
bool anyClassInUse(const data::Tables& t, int first, int last);

/// Clears the screen and prints the page of classes `first` up to `last`.
void printExperiencePage(platform::Screen& screen, const data::Tables& t, int first, int last,
                         const ExperiencePageLayout& layout);

}  // namespace tarno::party

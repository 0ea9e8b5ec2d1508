/*
 * Builds a school's spell list by filtering the spell table afresh on each call, so a changed
 * table shows at once.
 */
#include "magic/spellbook_list.hpp"

#include "data/fields/spells.hpp"

namespace tarno::magic {
namespace {

namespace sp = data::spells;

bool openToAdventurers(const data::Tables& t, int spell) {
  const int casters = sp::casters(t, spell);
  return casters != sp::kForcedFightMonstersOnly && casters != sp::kOtherMonstersOnly && casters != sp::kMonstersOnly;
}

}  // namespace

int firstSpellOf(School school) { return school == School::Holy ? 1 : kSpellsPerSchool + 1; }

std::vector<int> spellbookList(const data::Tables& t, School school) {
  const int first = firstSpellOf(school);
  std::vector<int> listed;
  // One pass per level yields the order without a sort: spells 3 (level 2) and 7 (level 1) come
  // out as 7, 3.
  for (int level = 1; level <= kHighestSpellLevel; ++level) {
    for (int s = first; s < first + kSpellsPerSchool; ++s) {
      if (sp::level(t, s) != level || sp::useDigit(t, s) == 0 || sp::learningRate(t, s) == 0) continue;
      if (openToAdventurers(t, s)) listed.push_back(s);
    }
  }
  return listed;
}

}  // namespace tarno::magic

/*
 * Checks the word list entries behind item kinds and ability names, including the shift between an
 * item kind or ability number and its place in the tables.
 */
#include "data/fields/terms.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/sjis.hpp"

namespace tarno::data::terms {
namespace {

TEST(Terms, ItemKindsTakeTheirEntryAndLargeKindsAddTheMark) {
  auto t = std::make_unique<Tables>();
  // Each entry's text ends in its own number, so the word returned shows which entry was used:
  // kind 0 takes entry 6. Kinds 8 and 9 reuse the entries of kinds 0 and 3 and add the mark.
  for (int entry = kWeapon; entry <= kBoots; ++entry) setTerm(*t, entry, sjis::fromUtf8("語" + std::to_string(entry)));
  struct Case {
    int kind;
    const char* word;
  };
  const Case cases[] = {
      {0, "語6"}, {3, "語9"}, {5, "語11"}, {7, "語13"}, {8, "語6(大型)"}, {9, "語9(大型)"},
  };
  for (const Case& c : cases) EXPECT_EQ(sjis::toUtf8(itemKindWord(*t, c.kind)), c.word) << c.kind;
  EXPECT_FALSE(isLargeKind(0));
  EXPECT_TRUE(isLargeKind(9));
}

TEST(Terms, AbilityNamesCountFromOne) {
  auto t = std::make_unique<Tables>();
  setAbilityName(*t, 8, sjis::fromUtf8("魅力"));
  EXPECT_EQ(t->AbilityNames(7), sjis::fromUtf8("魅力"));
  EXPECT_EQ(abilityName(*t, 8), t->AbilityNames(7));
}

}  // namespace
}  // namespace tarno::data::terms

// The hidden names of a save of today, of an older save and of a tool's
// output, told apart.

#include "platform/folder/hidden_files.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarno::platform {
namespace {

struct HiddenNameCase {
  std::string name;
  std::optional<std::string_view> mark;
  std::optional<std::string> target;
  bool journal;
  std::optional<std::string_view> olderId;
  bool output = false;
};

/// The recovery keeps and sweeps an older save's hidden files as it does
/// today's, and tells its journals by their names.
TEST(HiddenNames, OfTodayAndOfAnOlderSaveAreToldApart) {
  const std::vector<HiddenNameCase> cases{
      {".1-S2.DAT.tmp-0123456789abcdef", kTemporaryMark, "1-S2.DAT", false, std::nullopt},
      {".1-S2.DAT.far-0123456789abcdef", kFarKeptMark, "1-S2.DAT", false, std::nullopt},
      {".1-S2.DAT.tmp-4242-0", kTemporaryMark, "1-S2.DAT", false, "4242"},
      {".1-C2.DAT.old-4242-17", kKeptMark, "1-C2.DAT", false, "4242"},
      {".a.tmp-1-2.old-4242-3", kKeptMark, "a.tmp-1-2", false, "4242"},
      {".1-S2.DAT.far-4242-0", std::nullopt, std::nullopt, false, std::nullopt},  // no older save kept far
      {".1-S2.DAT.out-0123456789abcdef", std::nullopt, std::nullopt, false, std::nullopt, true},  // a tool's output
      {".1-S2.DAT.out-4242-0", std::nullopt, std::nullopt, false, std::nullopt},
      {"..out-0123456789abcdef", std::nullopt, std::nullopt, false, std::nullopt},
      {".1-S2.DAT.tmp-12345678901-0", std::nullopt, std::nullopt, false, std::nullopt},
      {".1-S2.DAT.tmp-4242-", std::nullopt, std::nullopt, false, std::nullopt},
      {"..tmp-4242-0", std::nullopt, std::nullopt, false, std::nullopt},
      {".paired-save-0123456789abcdef", std::nullopt, std::nullopt, true, std::nullopt},
      {".paired-save-4242", std::nullopt, std::nullopt, true, "4242"},
      {".paired-save-", std::nullopt, std::nullopt, false, std::nullopt},
      {".paired-save-42x", std::nullopt, std::nullopt, false, std::nullopt},
      {"1-S2.DAT", std::nullopt, std::nullopt, false, std::nullopt},
  };
  for (const HiddenNameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hiddenMark(c.name), c.mark);
    EXPECT_EQ(hiddenTarget(c.name), c.target);
    EXPECT_EQ(isJournalName(c.name), c.journal);
    EXPECT_EQ(olderSaveId(c.name), c.olderId);
    EXPECT_EQ(isOutputName(c.name), c.output);
  }
}

}  // namespace
}  // namespace tarno::platform

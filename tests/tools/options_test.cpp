/*
 * Runs the option reader on short command lines and records what each handler is given, in the
 * order of the calls. Good lines are compared with that record, and bad ones must end in
 * UsageError. The comma splitter is checked on its own with plain text.
 */
#include "tools/options.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tarno::tools {
namespace {

/// Reads `args` with a required --dir and a repeatable --set; what was taken.
std::vector<std::string> read(std::vector<std::string> args) {
  std::vector<std::string> taken;
  // The two flags after a handler mean required and repeatable; --seed sets neither, so it may be
  // left out but not given twice.
  const std::array<Option, 3> options{{
      {"--dir", [&](const std::string& v) { taken.push_back("dir " + v); }, true},
      {"--set", [&](const std::string& v) { taken.push_back("set " + v); }, false, true},
      {"--seed", [&](const std::string& v) { taken.push_back("seed " + std::to_string(wholeIn(v, 0, 9, "--seed"))); }},
  }};
  // The first entry stands for the program's name. The others point into the strings of args,
  // which must stay unchanged until readOptions returns.
  std::vector<char*> argv{const_cast<char*>("tool")};
  for (std::string& a : args) argv.push_back(a.data());
  readOptions(static_cast<int>(argv.size()), argv.data(), options);
  return taken;
}

TEST(Options, TakesPairsInOrderAndRepeatsWhatMayRepeat) {
  EXPECT_EQ(read({"--set", "a", "--dir", "d", "--set", "b"}), (std::vector<std::string>{"set a", "dir d", "set b"}));
}

TEST(Options, RefusesABadCommandLine) {
  // The two bad seeds are refused inside the handler, by wholeIn, and the error has to pass
  // through readOptions.
  const std::vector<std::vector<std::string>> refused{
      {},                                  // --dir is required
      {"--dir", "d", "--fly", "x"},        // unknown
      {"--dir", "d", "--set"},             // no value
      {"--dir", "d", "--dir", "e"},        // twice
      {"--dir", "d", "--seed", "10"},      // out of range
      {"--dir", "d", "--seed", "1x"},      //
      {"d", "--dir"},                      // no flag
  };
  for (const auto& args : refused) EXPECT_THROW(read(args), UsageError) << testing::PrintToString(args);
}

TEST(Options, CommaFieldsKeepEmptyFields) {
  // There is one field more than there are commas, so even an empty text gives one empty field.
  EXPECT_EQ(commaFields("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(commaFields(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace tarno::tools

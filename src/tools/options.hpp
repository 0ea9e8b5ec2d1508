/// The tools' command lines: "--flag value" pairs, each flag known to the
/// tool, some required, some repeatable. A refused command line is a usage
/// error, reported with the reason.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarno::tools {

/// Exit status of a tool whose command line or input is refused.
inline constexpr int kUsageExit = 2;

/// Why a command line (or a file named on it) is refused.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Option {
  std::string_view flag;
  /// Takes the flag's value; throws UsageError to refuse it.
  std::function<void(const std::string& value)> take;
  bool required = false;
  bool repeatable = false;
};

/// Reads `args` (the command line after the tool's name) as "--flag value"
/// pairs in order. Throws UsageError for an unknown flag, a flag without a
/// value, a flag given twice that may be given once, a missing required flag,
/// or a value its option refuses.
void readOptions(std::span<const std::string> args, std::span<const Option> options);

/// The same for argv[1..].
void readOptions(int argc, char** argv, std::span<const Option> options);

/// argv[1..] as texts: the command line a tool's run takes.
std::vector<std::string> argumentsOf(int argc, char** argv);

/// The whole number `text` from lo to hi; else UsageError naming `what`.
long long wholeIn(std::string_view text, long long lo, long long hi, std::string_view what);

/// `text` cut at each comma: "a,,b" gives "a", "", "b".
std::vector<std::string> commaFields(std::string_view text);

}  // namespace tarno::tools

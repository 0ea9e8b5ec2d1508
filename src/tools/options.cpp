/*
 * Reads a command line as pairs of flag and value and hands each value to the callback of its
 * option, with helpers that the callbacks use to cut and check values. Every refusal is a
 * UsageError, so a tool needs one handler for them.
 */
#include "tools/options.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/printable.hpp"

namespace tarno::tools {

void readOptions(std::span<const std::string> args, std::span<const Option> options) {
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& flag = args[i];
    const auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.flag == flag; });
    if (option == options.end()) throw UsageError("unknown option " + printable(flag));
    // An unknown flag is refused before this, so a lone last flag gets this message if it is a
    // known one.
    if (i + 1 >= args.size()) throw UsageError(printable(flag) + " wants a value");
    // The insert runs for repeatable flags as well, since the check for required flags reads the
    // same set.
    if (!given.insert(option->flag).second && !option->repeatable) {
      throw UsageError(printable(flag) + " is given twice");
    }
    // Values are taken at once, so those before a refused pair have already had their effect; a
    // caller must drop the half-filled result.
    option->take(args[i + 1]);
  }
  for (const Option& option : options) {
    if (option.required && !given.contains(option.flag)) throw UsageError(std::string(option.flag) + " is required");
  }
}

void readOptions(int argc, char** argv, std::span<const Option> options) {
  readOptions(argumentsOf(argc, argv), options);
}

// With an argc of 0 the range is empty instead of starting past its end.
std::vector<std::string> argumentsOf(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

long long wholeIn(std::string_view text, long long lo, long long hi, std::string_view what) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses "12x", where parsing stops early. Empty text, a leading blank or plus
  // sign, and a number too large for long long fail through `ec`.
  if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) {
    throw UsageError(std::string(what) + " wants a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not \"" + printable(text) + "\"");
  }
  return v;
}

std::vector<std::string> commaFields(std::string_view text) {
  std::vector<std::string> fields;
  // An empty text gives one empty field, and a trailing comma gives an empty last field.
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    fields.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

}  // namespace tarno::tools

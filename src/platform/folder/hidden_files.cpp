#include "platform/folder/hidden_files.hpp"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>

namespace tarno::platform {

namespace {

constexpr std::size_t kTokenDigits = 16;
/// The longest name a folder holds.
constexpr std::size_t kLongestName = NAME_MAX;

/// The most digits an older save wrote in a process id or a serial number.
constexpr std::size_t kLongestOlderNumber = 10;

bool isToken(std::string_view text) {
  const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return text.size() == kTokenDigits && std::all_of(text.begin(), text.end(), hex);
}

bool isOlderNumber(std::string_view text) {
  return !text.empty() && text.size() <= kLongestOlderNumber &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Where the mark of today's hidden name `name` ("." NAME MARK TOKEN) starts.
std::optional<std::size_t> markAt(std::string_view name) {
  if (name.size() < 2 + kKeptMark.size() + kTokenDigits || name.size() > kLongestName || name.front() != '.' ||
      !isToken(name.substr(name.size() - kTokenDigits))) {
    return std::nullopt;
  }
  return name.size() - kTokenDigits - kKeptMark.size();
}

/// The same for an older save's ("." NAME MARK PID "-" N), read from its end, whatever NAME holds.
std::optional<std::size_t> olderMarkAt(std::string_view name) {
  const std::size_t serial = name.rfind('-');
  if (serial == std::string_view::npos || serial == 0 || !isOlderNumber(name.substr(serial + 1))) return std::nullopt;
  const std::size_t id = name.rfind('-', serial - 1);
  if (id == std::string_view::npos || !isOlderNumber(name.substr(id + 1, serial - id - 1))) return std::nullopt;
  if (id + 1 < 2 + kKeptMark.size() || name.size() > kLongestName || name.front() != '.') return std::nullopt;
  return id + 1 - kKeptMark.size();
}

/// Where the mark of a hidden name of either kind starts.
std::optional<std::size_t> anyMarkAt(std::string_view name) {
  const std::optional<std::size_t> at = markAt(name);
  return at ? at : olderMarkAt(name);
}

/// The mark of a hidden name at `at`, where a save marks with it: an older save kept no file far from its journal.
std::optional<std::string_view> knownMark(std::string_view name, std::size_t at, bool older) {
  const std::string_view mark = name.substr(at, kKeptMark.size());
  for (const std::string_view known : {kKeptMark, kFarKeptMark, kTemporaryMark}) {
    if (mark == known && !(older && known == kFarKeptMark)) return known;
  }
  return std::nullopt;
}

std::uint64_t randomBits() {
  // So few bytes come whole, or not at all where a signal comes while the host's source is still being seeded.
  std::uint64_t bits = 0;
  ssize_t got = 0;
  while ((got = ::getrandom(&bits, sizeof bits, 0)) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof bits)) return bits;
  // A host without the call: the standard library's source, which reads the host's random device.
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

std::string randomToken() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t bits = randomBits();
  std::string token(kTokenDigits, '0');
  for (char& digit : token) {
    digit = kDigits[bits & 0xF];
    bits >>= 4;
  }
  return token;
}

std::string hiddenName(const std::string& name, std::string_view mark) {
  // Built by appending to one string, as GCC 12 takes `"." + name` for an overlapping copy (-Wrestrict).
  const std::size_t kept = mark == kOutputMark ? kLongestName - 1 - mark.size() - kTokenDigits : name.size();
  return std::string(1, '.').append(name, 0, kept).append(mark).append(randomToken());
}

std::string journalName() { return std::string(kJournalStem).append(randomToken()); }

bool hiddenNamesFit(const std::string& name) {
  return 1 + name.size() + kKeptMark.size() + kTokenDigits <= kLongestName;
}

bool hiddenNameOf(const std::string& target, const std::string& name, std::string_view mark,
                  std::string_view olderId) {
  const std::optional<std::size_t> at = olderId.empty() ? markAt(name) : olderMarkAt(name);
  return at && *at == 1 + target.size() && std::string_view(name).substr(1, target.size()) == target &&
         knownMark(name, *at, !olderId.empty()) == mark && (olderId.empty() || olderSaveId(name) == olderId);
}

std::optional<std::string_view> hiddenMark(std::string_view name) {
  const std::optional<std::size_t> at = anyMarkAt(name);
  return at ? knownMark(name, *at, !markAt(name)) : std::nullopt;
}

bool isOutputName(std::string_view name) {
  const std::optional<std::size_t> at = markAt(name);
  return at && name.substr(*at, kOutputMark.size()) == kOutputMark;
}

std::optional<std::string> hiddenTarget(std::string_view name) {
  if (!hiddenMark(name)) return std::nullopt;
  return std::string(name.substr(1, *anyMarkAt(name) - 1));
}

bool isJournalName(std::string_view name) {
  return name.starts_with(kJournalStem) &&
         (isToken(name.substr(kJournalStem.size())) || isOlderNumber(name.substr(kJournalStem.size())));
}

std::optional<std::string_view> olderSaveId(std::string_view name) {
  if (name.starts_with(kJournalStem) && isOlderNumber(name.substr(kJournalStem.size()))) {
    return name.substr(kJournalStem.size());
  }
  const std::optional<std::size_t> at = olderMarkAt(name);
  if (!at || !knownMark(name, *at, true)) return std::nullopt;
  const std::string_view numbers = name.substr(*at + kKeptMark.size());
  return numbers.substr(0, numbers.find('-'));
}

}  // namespace tarno::platform

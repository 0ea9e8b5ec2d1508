#include "platform/folder/hidden_files.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>

namespace tarno::platform {

namespace {

constexpr std::size_t kTokenDigits = 16;
/// The longest name a folder holds.
constexpr std::size_t kLongestName = NAME_MAX;

bool isToken(std::string_view text) {
  return text.size() == kTokenDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::uint64_t randomBits() {
  std::uint64_t bits = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&bits);
  std::size_t filled = 0;
  while (filled < sizeof bits) {
    const ssize_t got = ::getrandom(bytes + filled, sizeof bits - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // A host without the call: the standard library's source, which reads
      // the host's random device.
      std::random_device device;
      return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    filled += static_cast<std::size_t>(got);
  }
  return bits;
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
  // Built by appending to one string, as GCC 12 takes `"." + name` for an
  // overlapping copy (-Wrestrict).
  return std::string(1, '.').append(name).append(mark).append(randomToken());
}

std::string journalName() { return std::string(kJournalStem).append(randomToken()); }

bool hiddenNamesFit(const std::string& name) {
  return 1 + name.size() + kKeptMark.size() + kTokenDigits <= kLongestName;
}

bool hiddenNameOf(const std::string& target, const std::string& name, std::string_view mark) {
  const std::size_t stem = 1 + target.size() + mark.size();
  return name.size() == stem + kTokenDigits && name.size() <= kLongestName && name.front() == '.' &&
         std::string_view(name).substr(1, target.size()) == target &&
         std::string_view(name).substr(1 + target.size(), mark.size()) == mark && isToken(name.substr(stem));
}

std::optional<std::string_view> hiddenMark(std::string_view name) {
  if (name.size() < 2 + kKeptMark.size() + kTokenDigits || name.front() != '.') return std::nullopt;
  const std::string_view mark = name.substr(name.size() - kTokenDigits - kKeptMark.size(), kKeptMark.size());
  if (!isToken(name.substr(name.size() - kTokenDigits))) return std::nullopt;
  for (const std::string_view known : {kKeptMark, kFarKeptMark, kTemporaryMark}) {
    if (mark == known) return known;
  }
  return std::nullopt;
}

std::optional<std::string> hiddenTarget(std::string_view name) {
  if (!hiddenMark(name)) return std::nullopt;
  return std::string(name.substr(1, name.size() - 1 - kKeptMark.size() - kTokenDigits));
}

bool isJournalName(std::string_view name) {
  return name.starts_with(kJournalStem) && isToken(name.substr(kJournalStem.size()));
}

}  // namespace tarno::platform

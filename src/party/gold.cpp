/*
 * Redistributes the members' gold, either evenly or into one purse. Both functions read every
 * purse before they write the first one, since the new amounts depend on all the old ones.
 */
#include "party/gold.hpp"

#include <cstdint>

#include "data/fields/adventurers.hpp"
#include "party/slots.hpp"

namespace tarno::party {
namespace {

namespace counter = data::adventurers::counter;

/// The floor of a / n and its remainder 0 to n - 1.
struct Split {
  std::int64_t quotient, remainder;
};
// C++ division rounds towards zero, so a negative amount needs the correction: -7 split by 3 gives
// -3 and remainder 2, not -2 and -1.
Split split(std::int64_t a, std::int64_t n) {
  std::int64_t q = a / n;
  if (a % n < 0) --q;
  return {q, a - q * n};
}

}  // namespace

void shareGold(data::Tables& t) {
  const int n = memberCount(t);
  if (n <= 0) return;
  std::int64_t quotients = 0;
  std::int64_t remainders = 0;
  for (int slot = 1; slot <= n; ++slot) {
    const Split s = split(t.CharacterCounters(memberRow(t, slot), counter::kGold).value(), n);
    quotients += s.quotient;
    remainders += s.remainder;
  }
  // Purses of 10, 5 and 4 give quotients adding up to 5 and remainders adding up to 4; splitting 4
  // by 3 adds 1 to everyone and leaves one piece, so the shares are 7, 6 and 6.
  const Split rest = split(remainders, n);
  for (int slot = 1; slot <= n; ++slot) {
    const std::int64_t extra = slot <= rest.remainder ? 1 : 0;
    t.CharacterCounters(memberRow(t, slot), counter::kGold) = static_cast<double>(quotients + rest.quotient + extra);
  }
}

void poolGold(data::Tables& t, int receiver) {
  std::int64_t pool = 0;
  for (int slot = 1; slot <= memberCount(t); ++slot) pool += t.CharacterCounters(memberRow(t, slot), counter::kGold).value();
  if (pool > data::adventurers::kGoldCap) return;
  // The receiver is a member and is emptied here too, so the pool must be written afterwards.
  for (int slot = 1; slot <= memberCount(t); ++slot) t.CharacterCounters(memberRow(t, slot), counter::kGold) = 0;
  t.CharacterCounters(receiver, counter::kGold) = static_cast<double>(pool);
}

}  // namespace tarno::party

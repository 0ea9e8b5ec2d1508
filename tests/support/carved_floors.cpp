/*
 * Checks carved floors by reading their numbers back, without using the carver. dungeonFaults goes
 * from the top floor down: it checks the codes of every square, then the stairs and their match on
 * the floor below, and last searches for a path from the up stairs to the floor's goal. Faults are
 * gathered as text rather than stopping at the first, so one run shows as many as possible.
 * reachableShare uses the same search to measure how much of a floor can be walked to.
 */
#include "support/carved_floors.hpp"

#include <deque>
#include <set>

namespace tarno::test {
namespace {

constexpr int kSide = data::kFloorSide;
// Event codes in the last two digits of layer 0.
constexpr int kUp = 7, kDown = 8, kGuardian = 23;

struct Square {
  int x;
  int y;
  // The ordering is what lets a Square be kept in a std::set.
  auto operator<=>(const Square&) const = default;
};

// A value packs a code in its last two digits and a parameter in the hundreds: 2323 is code 23
// with parameter 23.
int low(int v) { return v % 100; }
int high(int v) { return v / 100; }

std::vector<Square> squaresWithEvent(const CarvedFloor& f, int code) {
  std::vector<Square> found;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (low(f.at(x, y, 0)) == code) found.push_back({x, y});
    }
  }
  return found;
}

/// The code of the edge between (x, y) and its neighbour in `heading`.
int edge(const CarvedFloor& f, Square s, int heading) {
  switch (heading) {
    case 0: return low(f.at(s.x, (s.y + 1) % kSide, 2));
    case 1: return low(f.at((s.x + 1) % kSide, s.y, 1));
    case 2: return low(f.at(s.x, s.y, 2));
    default: return low(f.at(s.x, s.y, 1));
  }
}
// Adding kSide - 1 steps back by one without a negative operand: from 0 it leads to kSide - 1.
Square step(Square s, int heading) {
  switch (heading) {
    case 0: return {s.x, (s.y + 1) % kSide};
    case 1: return {(s.x + 1) % kSide, s.y};
    case 2: return {s.x, (s.y + kSide - 1) % kSide};
    default: return {(s.x + kSide - 1) % kSide, s.y};
  }
}
// Of the four edge codes that checkCodes accepts, only 1 blocks the way.
bool passable(int code) { return code == 0 || code == 2 || code == 16; }

// Breadth-first search. A square is marked as seen when it is queued, so it is queued once at most
// and the search ends even though the floor wraps round.
std::set<Square> reachableFrom(const CarvedFloor& f, Square start) {
  std::set<Square> seen{start};
  std::deque<Square> queue{start};
  while (!queue.empty()) {
    const Square s = queue.front();
    queue.pop_front();
    for (int heading = 0; heading < 4; ++heading) {
      const Square next = step(s, heading);
      if (passable(edge(f, s, heading)) && seen.insert(next).second) queue.push_back(next);
    }
  }
  return seen;
}

std::string at(const std::string& where, Square s) {
  return where + " (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
}

void checkCodes(const CarvedFloor& f, CarvedBy by, const std::string& name, std::vector<std::string>& faults) {
  const std::set<int> events = by == CarvedBy::Generator ? std::set<int>{0, 3, 4, kUp, kDown, 21, kGuardian}
                                                         : std::set<int>{0, kUp, kDown, 21};
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const Square s{x, y};
      const int event = f.at(x, y, 0);
      if (!events.contains(low(event))) faults.push_back(at(name + ": event " + std::to_string(event), s));
      if (high(event) != 0 && low(event) != kGuardian) faults.push_back(at(name + ": event parameter", s));
      // These squares may use the hundreds of layers 1 and 2. On stairs they hold the square's own
      // x and y: stairs at (5, 12) with edge code 1 on both sides read 501 and 1201.
      const bool stairs = low(event) == kUp || low(event) == kDown || low(event) == kGuardian;
      for (int layer : {1, 2}) {
        const int v = f.at(x, y, layer);
        if (!std::set<int>{0, 1, 2, 16}.contains(low(v))) faults.push_back(at(name + ": edge " + std::to_string(v), s));
        if (high(v) != 0 && !stairs) faults.push_back(at(name + ": edge parameter", s));
      }
      if (f.at(x, y, 3) != 0 && f.at(x, y, 3) != 1) faults.push_back(at(name + ": room mark", s));
      for (int layer = 4; layer < data::kFloorLayers; ++layer) {
        if (f.at(x, y, layer) != 0) faults.push_back(at(name + ": second setting", s));
      }
    }
  }
}

}  // namespace

CarvedFloor copyCurrentFloor(const data::Tables& t) {
  CarvedFloor f;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      for (int layer = 0; layer < data::kFloorLayers; ++layer) f.at(x, y, layer) = int(t.FloorMap(x, y, layer));
    }
  }
  return f;
}

std::vector<std::string> dungeonFaults(const CarvedDungeon& floors, CarvedBy by) {
  std::vector<std::string> faults;
  const int depth = int(floors.size());
  // The checks below read floors[0], so an empty dungeon has to return here.
  if (depth == 0) return {"no floors"};
  if (low(floors[0].at(0, 0, 0)) != kUp) faults.push_back("floor 1: no up stairs at (0, 0)");
  // By edge(), this is the heading 0 edge of (0, 0), kept by its neighbour (0, 1). Only code 0
  // will do here, not a door.
  if (low(floors[0].at(0, 1, 2)) != 0) faults.push_back("floor 1: the first step north is not open");
  for (int n = 0; n < depth; ++n) {
    const CarvedFloor& f = floors[std::size_t(n)];
    const std::string name = "floor " + std::to_string(n + 1);
    checkCodes(f, by, name, faults);
    const std::vector<Square> up = squaresWithEvent(f, kUp);
    const std::vector<Square> down = squaresWithEvent(f, kDown);
    const std::vector<Square> guardian = squaresWithEvent(f, kGuardian);
    if (up.size() != 1) {
      faults.push_back(name + ": " + std::to_string(up.size()) + " up stairs");
      // Without exactly one up stairs there is no start for the search, so the rest of this
      // floor's checks are skipped.
      continue;
    }
    const Square u = up[0];
    if (high(f.at(u.x, u.y, 1)) != u.x || high(f.at(u.x, u.y, 2)) != u.y) {
      faults.push_back(at(name + ": up stairs keep another square", u));
    }
    std::vector<Square> goals;
    if (n + 1 < depth) {
      if (down.size() != 1 || !guardian.empty()) {
        faults.push_back(name + ": " + std::to_string(down.size()) + " down stairs");
        continue;
      }
      const Square d = down[0];
      if (high(f.at(d.x, d.y, 1)) != d.x || high(f.at(d.x, d.y, 2)) != d.y) {
        faults.push_back(at(name + ": down stairs keep another square", d));
      }
      // The stairs down must arrive on up stairs at the same x and y, whose hundreds name that
      // square too.
      const CarvedFloor& below = floors[std::size_t(n + 1)];
      if (low(below.at(d.x, d.y, 0)) != kUp || high(below.at(d.x, d.y, 1)) != d.x ||
          high(below.at(d.x, d.y, 2)) != d.y) {
        faults.push_back(at(name + ": the floor below has no matching up stairs at", d));
      }
      goals.push_back(d);
    } else {
      if (!down.empty()) faults.push_back(name + ": down stairs on the deepest floor");
      if (by == CarvedBy::Generator) {
        // The parameter grows with the depth: 3 floors give 100 * (8 * 3 - 1) + 23 = 2323.
        const int guardianEvent = 100 * (8 * depth - 1) + kGuardian;
        if (guardian.size() != 1) {
          faults.push_back(name + ": " + std::to_string(guardian.size()) + " guardian squares");
        } else {
          const Square g = guardian[0];
          if (f.at(g.x, g.y, 0) != guardianEvent || high(f.at(g.x, g.y, 1)) != 43 || high(f.at(g.x, g.y, 2)) != 42) {
            faults.push_back(at(name + ": guardian square values", g));
          }
          goals.push_back(g);
        }
      } else if (!guardian.empty()) {
        faults.push_back(name + ": event 23 on a map editor's floor");
      }
    }
    // A map editor's deepest floor has no goal, so nothing is asked of its paths.
    const std::set<Square> reached = reachableFrom(f, u);
    for (const Square& goal : goals) {
      if (!reached.contains(goal)) faults.push_back(at(name + ": no path from the up stairs to", goal));
    }
  }
  return faults;
}

double reachableShare(const CarvedFloor& f) {
  const std::vector<Square> up = squaresWithEvent(f, kUp);
  if (up.empty()) return 0;
  const std::set<Square> reached = reachableFrom(f, up[0]);
  int dug = 0, dugReached = 0;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      bool isDug = false;
      // A square counts as dug when at least one of its four edges has code 0.
      for (int heading = 0; heading < 4; ++heading) isDug = isDug || edge(f, {x, y}, heading) == 0;
      if (!isDug) continue;
      ++dug;
      if (reached.contains(Square{x, y})) ++dugReached;
    }
  }
  // With nothing dug the share is 1, which also avoids dividing by zero.
  return dug == 0 ? 1.0 : double(dugReached) / dug;
}

}  // namespace tarno::test

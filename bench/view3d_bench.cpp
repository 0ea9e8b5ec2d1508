// The time to draw one frame of the 3D view, from every square and facing of
// a full floor in turn, beside one plain clear of the surface measured in the
// same run, interleaved; the counters give both and their ratio. Each frame
// ends composed, as the window shows it, like the map benchmark's.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/random.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/tables.hpp"
#include "platform/screen.hpp"
#include "support/interleaved.hpp"
#include "views/view3d.hpp"

namespace {

using namespace tarno;

/// A floor of mostly open edges with every wall code, dark zones and
/// announced events, lit as far as the view reaches.
std::unique_ptr<data::Tables> fullFloor() {
  auto t = std::make_unique<data::Tables>();
  Random random(1);
  const auto edge = [&] { return random.next() < 0.5f ? 0 : int(random.next() * data::floor::kWallCodeCount); };
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y) {
      data::floor::setWestWall(*t, x, y, edge());
      data::floor::setSouthWall(*t, x, y, edge());
      if (random.next() < 0.1f) data::floor::placeEvent(*t, x, y, 0, data::floor::kDarkness);
      if (random.next() < 0.1f) data::floor::placeEvent(*t, x, y, 1, data::floor::kDownStairs, 2);
    }
  t->PartyState(data::party::element::kTimedLight) = 13999;
  return t;
}

void BM_View3d(benchmark::State& state) {
  const auto t = fullFloor();
  platform::Screen screen(platform::Font::standard());
  platform::Screen plain(platform::Font::standard());
  int position = 0;
  bench::timeAgainst(
      state, "clear",
      [&] {
        const int square = position / 4 % (data::kFloorSide * data::kFloorSide);
        data::party::setPlace(*t, {1, position % 4, square / data::kFloorSide, square % data::kFloorSide});
        ++position;
        screen.clear();
        views::draw3dView(screen, *t);
        benchmark::DoNotOptimize(screen.composed());
      },
      [&] { bench::clearAndCompose(plain); });
  state.SetLabel("clear + one frame, composed");
}
BENCHMARK(BM_View3d)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

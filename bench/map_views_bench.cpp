// The 2D map and the corridor view of a full floor drawn from many positions
// and facings, each beside one plain clear of the surface measured in the
// same run, interleaved; the counters give both and their ratio.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/font.hpp"
#include "platform/screen.hpp"
#include "support/interleaved.hpp"
#include "views/corridor_view.hpp"
#include "views/map_screen.hpp"
#include "views/view_slots.hpp"

namespace {

using namespace tarno;
namespace fl = data::floor;
namespace pt = data::party;

/// Every square carries walls, doors and an event, so every drawing path is busy.
std::unique_ptr<data::Tables> fullFloor() {
  auto t = std::make_unique<data::Tables>();
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      fl::setWestWall(*t, x, y, (x * 7 + y * 3) % 17);
      fl::setSouthWall(*t, x, y, (x * 5 + y * 11) % 17);
      fl::placeEvent(*t, x, y, fl::kFirstSetting, (x * 3 + y) % 43);
      pt::setExplored(*t, 1, x, y, (x + y) % 3 != 0);
    }
  }
  t->PartyState(pt::element::kMemberCount) = 1;
  t->PartyState(pt::element::kFirstMember) = 1;
  t->CharacterTable(0, data::adventurers::field::kCondition) = data::adventurers::condition::kFit;
  t->PartyState(pt::element::kTimedLight) = 43999;
  t->ShopStockInitial(0) = 4;
  return t;
}

/// Walks the party over every square and facing, one per iteration.
void placeAt(data::Tables& t, long i) {
  pt::setPlace(t, {.floor = 1, .facing = int(i % 4), .x = int(i / 4 % 20), .y = int(i / 80 % 20)});
}

void BM_MapScreen(benchmark::State& state) {
  auto t = fullFloor();
  platform::Screen screen(platform::Font::standard());
  platform::Screen plain(platform::Font::standard());
  long i = 0;
  bench::timeAgainst(
      state, "clear",
      [&] {
        placeAt(*t, i++);
        // The map screen clears the surface itself.
        views::drawMapScreen(screen, *t, {.mapKey = true});
        benchmark::DoNotOptimize(screen.composed());
      },
      [&] { bench::clearAndCompose(plain); });
}
BENCHMARK(BM_MapScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CorridorView(benchmark::State& state) {
  auto t = fullFloor();
  t->ParameterBlock(data::pb::kViewMode) = 1;  // the party's view
  platform::Screen screen(platform::Font::standard());
  platform::Screen plain(platform::Font::standard());
  long i = 0;
  bench::timeAgainst(
      state, "clear",
      [&] {
        placeAt(*t, i++);
        screen.clear();
        views::drawCorridorView(screen, *t);
        benchmark::DoNotOptimize(screen.composed());
      },
      [&] { bench::clearAndCompose(plain); });
}
BENCHMARK(BM_CorridorView)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

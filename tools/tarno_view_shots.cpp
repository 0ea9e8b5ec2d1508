// Draws the dungeon views of a sample floor through the SDL backend and saves
// what the window shows as PNG files, for people to look at:
//   tarno-view-shots --out DIR
// Runs without a display with SDL_VIDEODRIVER=dummy (or offscreen).
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"
#include "platform/font.hpp"
#include "platform/named_file.hpp"
#include "platform/screen.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "views/corridor_view.hpp"
#include "views/map_screen.hpp"
#include "views/view3d.hpp"

namespace {

using namespace tarno;
namespace fl = data::floor;
namespace pt = data::party;

/// A walled room with doors and events, a corridor leading east, and a party
/// standing in the room looking at its east door.
void buildFloor(data::Tables& t) {
  for (int x = 2; x <= 8; ++x) {
    fl::setSouthWall(t, x, 2, fl::kWall);
    fl::setSouthWall(t, x, 9, fl::kWall);
  }
  for (int y = 2; y <= 8; ++y) {
    fl::setWestWall(t, 2, y, fl::kWall);
    fl::setWestWall(t, 9, y, y == 5 ? fl::kDoor : fl::kWall);
  }
  fl::setSouthWall(t, 5, 9, fl::kHiddenDoor);
  for (int x = 9; x <= 16; ++x) {
    fl::setSouthWall(t, x, 5, fl::kWall);
    fl::setSouthWall(t, x, 6, fl::kWall);
  }
  fl::setWestWall(t, 13, 5, fl::kOneWayClearWallEast);
  fl::setWestWall(t, 17, 5, fl::kWall);
  fl::placeEvent(t, 3, 3, fl::kFirstSetting, fl::kUpStairs);
  fl::placeEvent(t, 7, 7, fl::kFirstSetting, fl::kDownStairs);
  fl::placeEvent(t, 11, 5, fl::kFirstSetting, fl::kDarkness);
  fl::placeEvent(t, 4, 6, fl::kFirstSetting, fl::kFountain);
  for (int x = 3; x <= 8; ++x) pt::setExplored(t, 1, x, 5, true);
  pt::setPlace(t, {.floor = 1, .facing = pt::kEast, .x = 6, .y = 5});
  t.PartyState(pt::element::kMemberCount) = 1;
  t.PartyState(1) = 1;
  t.CharacterTable(0, 0) = 1;
  t.PartyState(pt::element::kTimedLight) = 13999;  // lights three squares ahead
  t.ShopStockInitial(0) = 4;
  const char* names[] = {"北", "東", "南", "西"};
  for (int i = 0; i < 4; ++i) t.DirectionNames(i) = sjis::fromUtf8(names[i]);
}

/// Writes what the window shows as `name` in `folder`.
bool shoot(platform::SdlDevice& device, const platform::Screen& screen, const platform::HeldFolder& folder,
           const std::string& name) {
  device.present(screen, platform::kAllRows);
  const bool ok = platform::writePng(platform::reachNamedFile(folder, name), device.readBack());
  std::cout << (ok ? "wrote " : "cannot write ") << printable((folder.path() / name).string()) << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  setTerminalIsUtf8(localeIsUtf8());
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::cerr << "usage: tarno-view-shots --out DIR\n";
    return 2;
  }
  // The folder is walked to as every path typed to a tool is, made where
  // missing, and written through as it was held. The working directory
  // then leaves for "/", before SDL starts, so that no library opens a name
  // there by a relative path, where another user may have put anything.
  const platform::TypedFolder out = platform::followTypedFolder(argv[2], platform::effectiveUser(), true);
  if (!out.folder) {
    std::cerr << "tarno-view-shots: cannot make the folder " << printable(argv[2]) << "\n";
    return 1;
  }
  if (::chdir("/") != 0) {
    std::cerr << "tarno-view-shots: cannot leave the working directory\n";
    return 1;
  }
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  buildFloor(t);
  platform::Screen screen(platform::Font::standard());
  try {
    platform::SdlDevice device("tarno views", 1, platform::SdlDevice::Sound::Off);
    bool ok = true;

    screen.box(5, 17, 635, 413, 15);
    views::draw3dView(screen, t);
    ok &= shoot(device, screen, *out.folder, "view3d.png");

    screen.clear();
    views::drawMapScreen(screen, t, {.mapKey = true});
    ok &= shoot(device, screen, *out.folder, "map.png");

    screen.clear();
    t.ParameterBlock(data::pb::kTestPlayState) = 3;
    views::drawMapScreen(screen, t, views::mapCallOf(t));
    views::drawCorridorView(screen, t);
    ok &= shoot(device, screen, *out.folder, "map_and_corridor.png");
    return ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "tarno-view-shots: " << printable(e.what()) << "\n";
    return 1;
  }
}

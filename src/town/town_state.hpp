/// What the town's facilities keep for the whole run, between visits. The
/// shell holds one for the run.
#pragma once

namespace tarno::town {

struct TownState {
  /// The shop's switch: the catalogue leaves cursed goods out. Off when the
  /// program starts; never saved.
  bool cursedGoodsHidden = false;
};

}  // namespace tarno::town

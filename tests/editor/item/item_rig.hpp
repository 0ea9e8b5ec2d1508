// The item editor on a hand-made scenario of one floor: classes 1-4 and
// race 1 in use, alignments on, sexes, weapon range and weights off, items
// 2-360 new and unnamed, item 1 "Broken Item".
#pragma once

#include <string>
#include <utility>

#include "data/defaults.hpp"
#include "editor/item/item_editor.hpp"
#include "editor/editor_rig.hpp"
#include "platform/headless/script.hpp"

namespace tarno::test {

struct ItemRig : EditorRig {
  explicit ItemRig(platform::Script script = {}) : EditorRig(std::move(script)) {
    data::defaults::setHandMade(*tables, 1);
    nameClassesAndRace(*tables);
  }

  /// The names the scenario tool gives classes 1-4 and race 1.
  static void nameClassesAndRace(data::Tables& t) {
    const char* classes[] = {"戦士", "僧侶", "魔法使い", "盗賊"};
    for (int c = 0; c < 4; ++c) t.ClassNames(c) = sjis::fromUtf8(classes[c]);
    t.RaceNames(0) = sjis::fromUtf8("人間");
  }

  /// The item editor from its entry: true when it returned, false when the
  /// script ran out inside it.
  bool edit() {
    try {
      editor::item::editItems(ctx);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }
};

}  // namespace tarno::test

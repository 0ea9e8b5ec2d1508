// A party of adventurers set cell by cell on a headless screen, with the
// character screen and its sheet run against a script.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "character/character_screen.hpp"
#include "core/context.hpp"
#include "core/sjis.hpp"
#include "magic/spells.hpp"
#include "platform/program_end.hpp"
#include "shell/party/party_fixture.hpp"
#include "ui/waits.hpp"

namespace tarno::character::test {

struct ScreenRig : tarno::test::PartyScreenFixture {
  /// `members` fit adventurers in rows 0 up, in the party in that order.
  explicit ScreenRig(int members = 3) {
    static const char* const kNames[] = {"アレン", "ベル", "カイ", "ダン"};
    for (int m = 1; m <= members; ++m) member(m, m - 1, m <= 4 ? kNames[m - 1] : "");
    t.PartyState(9) = 101;
    ui::armClickHandler(ctx);
  }

  platform::Script& script() { return rig.device.script(); }

  /// Runs the screen until it ends, or nothing when the script ran out first.
  std::optional<ScreenEnd> run(ScreenRequest request = {}) {
    try {
      return runCharacterScreen(ctx, request, spells);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }

  /// Whether the text grid shows `utf8` from (column, row).
  bool shows(int column, int row, const std::string& utf8) {
    std::string bytes = sjis::fromUtf8(this->row(row));
    bytes.resize(std::max<std::size_t>(bytes.size(), 80 + sjis::fromUtf8(utf8).size()), ' ');
    return bytes.compare(column, sjis::fromUtf8(utf8).size(), sjis::fromUtf8(utf8)) == 0;
  }

  /// Item slot n (1-10) of `row` holds `value`.
  void slot(int row, int n, int value) { t.CharacterTable(row, 13 + n) = value; }
  int slotValue(int row, int n) { return static_cast<int>(t.CharacterTable(row, 13 + n)); }
  int gold(int row) { return t.CharacterCounters(row, 1).value(); }

  Context ctx{rig.platform, t, random};
  magic::Spells spells;
};

}  // namespace tarno::character::test

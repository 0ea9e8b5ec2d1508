// A party of adventurers set cell by cell on a headless screen, with the
// character screen and its sheet run against a script.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "character/character_screen.hpp"
#include "core/context.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "magic/spells.hpp"
#include "platform/program_end.hpp"
#include "party/party_fixture.hpp"
#include "ui/waits.hpp"

namespace tarno::character::test {

/// What a spell routine was given: the spell and the caster and target.
struct Cast {
  int spell, casterAndTarget;
  bool operator==(const Cast&) const = default;
};

/// What the miracle routine was given: the effect and the member.
struct Miracle {
  int effect, member;
  bool operator==(const Miracle&) const = default;
};

/// Spell routines that record the casts and miracles the screen hands over,
/// leave `leaves` in the out-code of a cast when it is set, and act on
/// another member in a miracle as a raised ability does, so that the screen
/// must keep its own member. A rig adds what its routines do next.
struct RecordedSpells {
  /// Puts the recording cast and miracle into `spells`.
  void into(magic::Spells& spells) {
    namespace pb = data::pb;
    spells.cast = [this](Context& c) {
      casts.push_back({static_cast<int>(c.tables.ParameterBlock(pb::kSpellOrItem)),
                       static_cast<int>(c.tables.ParameterBlock(pb::kCasterAndTarget))});
      if (leaves != 0) c.tables.ParameterBlock(pb::kSpellOrItem) = leaves;
      if (afterCast) afterCast(c);
    };
    spells.miracle = [this](Context& c, bool inBattle) {
      EXPECT_FALSE(inBattle);
      miracles.push_back({static_cast<int>(c.tables.ParameterBlock(pb::kMiracleEffect)),
                          static_cast<int>(c.tables.ParameterBlock(pb::kMiracleMember))});
      c.tables.ParameterBlock(pb::kCharacter) = 2;
      if (afterMiracle) afterMiracle(c);
    };
  }

  /// The caster-and-target codes of the casts, in order.
  std::vector<int> aims() const {
    std::vector<int> codes;
    for (const Cast& c : casts) codes.push_back(c.casterAndTarget);
    return codes;
  }

  std::vector<Cast> casts;
  std::vector<Miracle> miracles;
  int leaves = 0;
  std::function<void(Context&)> afterCast;
  std::function<void(Context&)> afterMiracle;
};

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

  /// The spell routines record what they are given, in `recorded`.
  void recordSpells() { recorded.into(spells); }

  Context ctx{rig.platform, t, random};
  magic::Spells spells;
  RecordedSpells recorded;
};

}  // namespace tarno::character::test

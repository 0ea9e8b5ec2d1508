// A facility visited in-process over a headless platform: a new scenario's
// tables with sample adventurers, scripted input, and hand-overs that only
// record what they were given.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "support/headless_fixture.hpp"
#include "town/visit.hpp"
#include "ui/waits.hpp"

namespace tarno::town::test {

// Builds a complete town in memory and runs one facility visit on it. The constructor fills the
// tables, forms the party and replaces the hand-overs with recorders that append to calls. Tests
// then adjust the tables through t, call visit, and read the screen, the media log or the tables
// afterwards. The hand-overs capture this and ctx is built from other members, so a rig must stay
// where it was constructed.
struct TownRig {
  TownRig(platform::Script script, int adventurers, int party) : rig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
    editor::setNewScenarioTables(*tables, 1, 0, random);
    for (int row = 0; row < adventurers; ++row) {
      editor::addSampleAdventurer(*tables, random, row);
      // Names count from 0, so the name on the screen tells a test which roster row it sees.
      tables->CharacterNames(row) = "A" + std::to_string(row);
    }
    editor::formSampleParty(*tables, party);
    tables->FilePrefix(2) = "1";
    handovers.characterScreen = [this](Context&, character::ScreenRequest request) {
      calls.push_back("character " + std::to_string(1000 * request.place));
      return character::ScreenEnd::Left;
    };
    handovers.sheet = [this](Context&, int row) { calls.push_back("sheet " + std::to_string(row)); };
    handovers.spells.reference = [this](Context&) { calls.push_back("reference"); };
  }

  /// Runs the visit; its outcome, or nothing when the script ran out.
  std::optional<Outcome> visit(Facility facility) {
    try {
      return town::visit(ctx, facility, state, promptBlink, handovers);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }

  platform::Screen& screen() { return rig.platform.screen(); }
  std::string row(int r) { return screen().rowUtf8(r); }
  /// The text of `row` from `column` on, as long as `utf8` is.
  bool textAt(int column, int r, const std::string& utf8) {
    // Columns are counted in cp932 bytes, where a Japanese character takes two, as it does on the
    // screen. In UTF-8 it takes three, and every column after it would be off.
    const std::string cp932 = sjis::fromUtf8(utf8);
    const std::string line = sjis::fromUtf8(row(r));
    return line.compare(column, cp932.size(), cp932) == 0;
  }
  int colourAt(int column, int r) { return screen().cell(column, r).colour; }
  std::vector<std::string> graphicTexts() { return tarno::test::graphicTextsOf(screen()); }
  std::vector<std::string> mediaLog() {
    std::vector<std::string> log;
    for (const auto& e : rig.platform.media().log()) log.push_back(e.command);
    return log;
  }

  tarno::test::HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Random random{1};
  // Members are initialised in the order they are declared, so rig, tables and random must stay
  // above ctx.
  Context ctx{rig.platform, *tables, random};
  TownState state;
  int promptBlink = 0;
  Handovers handovers;
  std::vector<std::string> calls;
};

}  // namespace tarno::town::test

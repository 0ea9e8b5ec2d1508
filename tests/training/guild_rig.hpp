// The training grounds run in-process over a headless platform: a new
// hand-made scenario's tables, scripted input, and what the tests read back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/defaults.hpp"
#include "data/fields/adventurers.hpp"
#include "data/tables.hpp"
#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "support/headless_fixture.hpp"
#include "training/train.hpp"
#include "ui/waits.hpp"

namespace tarno::training::test {

struct GuildRig {
  explicit GuildRig(platform::Script script) : rig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(t);
    data::defaults::setHandMade(t, 10);
    handovers.sheet = [this](Context&, int row) {
      screen().clear();
      sheets.push_back(row);
    };
  }

  /// Fills rows 0 to n - 1 with fit fighters of level 1 in the town, every
  /// ability 10.
  void fillRoster(int n) {
    for (int row = 0; row < n; ++row) {
      data::adventurers::resetForCreation(t, row);
      data::adventurers::setName(t, row, "A" + std::to_string(row));
      data::adventurers::setLevel(t, row, 1);
      for (int a = 1; a <= data::kAbilityCount; ++a) data::adventurers::setAbility(t, row, a, 10);
    }
  }

  /// Runs the training grounds; true when they returned, false when the
  /// script ran out inside them.
  bool train() {
    try {
      return training::train(ctx, handovers) == TrainOutcome::BackToTown;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  platform::Screen& screen() { return rig.platform.screen(); }
  std::string row(int r) { return screen().rowUtf8(r); }
  bool rowHas(int r, const std::string& utf8) { return row(r).find(utf8) != std::string::npos; }
  /// The text of `row` from `column` on, as long as `utf8` is.
  bool textAt(int column, int r, const std::string& utf8) {
    const std::string cp932 = sjis::fromUtf8(utf8);
    const std::string line = sjis::fromUtf8(row(r)) + std::string(80, ' ');
    return line.compare(column, cp932.size(), cp932) == 0;
  }
  int colourAt(int column, int r) { return screen().cell(column, r).colour; }
  std::vector<std::string> graphicTexts() { return tarno::test::graphicTextsOf(screen()); }

  tarno::test::HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Random random{1};
  Context ctx{rig.platform, t, random};
  Handovers handovers;
  std::vector<int> sheets;  ///< the rows whose sheet was drawn, in order
};

}  // namespace tarno::training::test

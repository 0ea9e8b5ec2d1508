// The shell over a headless platform with a new scenario's tables, sample
// adventurers and a party formed of the first of them.
#pragma once

#include <utility>

#include "data/builtin_words.hpp"
#include "data/parameter_block.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::test {

struct PartyRig : ShellRig {
  explicit PartyRig(platform::Script script, int adventurers = 0, int party = 0) : ShellRig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
    editor::setNewScenarioTables(*tables, 1, 0, random);
    for (int row = 0; row < adventurers; ++row) editor::addSampleAdventurer(*tables, random, row);
    editor::formSampleParty(*tables, party);
    tables->TermTable(0) = "TOWN TEST";
    tables->FilePrefix(1) = "1";
    tables->FilePrefix(2) = "1";
    tables->ParameterBlock(data::pb::kScenarioFormat) = 2;
  }
};

}  // namespace tarno::test

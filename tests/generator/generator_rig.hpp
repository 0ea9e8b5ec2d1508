// A generator run over a headless platform: the tables of a run after
// start-up, slot "A" chosen, and the phases run with given choices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "generator/build_order.hpp"
#include "generator/choices.hpp"
#include "platform/headless/script.hpp"
#include "data/builtin_words.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::generator::test {

inline constexpr int kModeElement = data::pb::kModeAndReturnCode;

struct GeneratorRig : tarno::test::ShellRig {
  explicit GeneratorRig(platform::Script script = {}, std::uint32_t seed = 1) : ShellRig(std::move(script)) {
    random = Random(seed);
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
    tables->FilePrefix(1) = "A";
  }

  data::Tables& t() { return *tables; }

  /// The table phases, as after the questions.
  void build(const Choices& c) {
    t().SystemSettings(28) = c.depth;
    buildScenarioTables(ctx, c);
  }

  /// The lines of a file of the program folder, without their CR LF.
  std::vector<std::string> lines(const std::string& name) {
    std::ifstream in(rig.folder.path() / name, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
  bool exists(const std::string& name) { return std::filesystem::exists(rig.folder.path() / name); }
};

inline Choices party(int depth, int difficulty) { return {Mode::Party, depth, difficulty}; }
inline Choices alone(int depth, int difficulty) { return {Mode::OneAdventurer, depth, difficulty}; }

}  // namespace tarno::generator::test

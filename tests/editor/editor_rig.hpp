// The editor over a headless platform in a fresh program folder, started
// as the shell's hand-over starts it, plus what the tests read back from the
// screen and the folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/generator_stand_in.hpp"
#include "editor/frame.hpp"
#include "generator/map_maze.hpp"
#include "platform/program_end.hpp"
#include "data/builtin_words.hpp"
#include "ui/waits.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::test {

struct EditorRig {
  explicit EditorRig(platform::Script script = {}, int mode = 2) : rig(std::move(script)) {
    data::setBuiltinWords(*tables);
    ui::armClickHandler(ctx);
    tables->ParameterBlock(data::pb::kModeAndReturnCode) = mode;
  }

  /// Runs the editor from `first` with the generator `services`; the
  /// outcome, or nothing when the script ran out first.
  std::optional<editor::EditorOutcome> run(editor::EditorStep first = editor::EditorStep::Entry) {
    try {
      return editor::driveEditor(ctx, work, first, services);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }

  platform::Screen& screen() { return rig.platform.screen(); }
  std::string row(int r) { return screen().rowUtf8(r); }
  /// The text of row `r` from `column` on, without trailing blanks.
  std::string at(int column, int r) {
    const std::string cp932 = sjis::fromUtf8(row(r));
    std::string text = column < static_cast<int>(cp932.size()) ? cp932.substr(column) : "";
    text.erase(text.find_last_not_of(' ') + 1);
    return sjis::toUtf8(text);
  }

  /// The graphic texts drawn since the last clear, as "X Y HxV COLOUR TEXT".
  std::vector<std::string> graphicTexts() { return graphicTextsOf(screen()); }

  std::filesystem::path path(const std::string& name) const { return rig.folder.path() / name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  std::string bytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int lineCount(const std::string& name) const {
    const std::string b = bytes(name);
    int n = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) n += b[i] == '\r' && b[i + 1] == '\n';
    return n;
  }
  /// The names of the files in the program folder.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(rig.folder.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  Random random{1};
  Context ctx{rig.platform, *tables, random};
  editor::EditorRun work;
  editor::EditorServices services{editor::generateStandIn, generator::generateEveryMapFloor};
};

/// `first`, then the events of `rest`, as one script.
inline platform::Script joined(platform::Script first, platform::Script rest) {
  while (!rest.empty()) {
    const platform::ScriptEvent ev = rest.take();
    if (ev.kind == platform::ScriptEvent::Kind::Click) {
      first.click(ev.x, ev.y);
    } else {
      first.type(sjis::toUtf8(ev.key));
    }
  }
  return first;
}

}  // namespace tarno::test

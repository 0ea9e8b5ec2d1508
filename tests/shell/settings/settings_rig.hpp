// The settings menu over a headless platform, on the tables of a new
// scenario whose sound-set prefix is its own slot "1".
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/builtin_words.hpp"
#include "data/parameter_block.hpp"
#include "editor/new_scenario.hpp"
#include "platform/headless/script.hpp"
#include "shell/settings/settings.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::test {

/// `first` followed by the clicks and the single-byte keys of `then`.
inline platform::Script joined(platform::Script first, platform::Script then) {
  while (!then.empty()) {
    const platform::ScriptEvent e = then.take();
    if (e.kind == platform::ScriptEvent::Kind::Click) first.click(e.x, e.y);
    if (e.kind == platform::ScriptEvent::Kind::Key) first.keyCode(static_cast<unsigned char>(e.key.at(0)));
  }
  return first;
}

struct SettingsRig : ShellRig {
  explicit SettingsRig(platform::Script script) : ShellRig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
    editor::setNewScenarioTables(*tables, 1, 0, random);
    tables->FilePrefix(1) = "1";
    tables->FilePrefix(2) = "1";
    tables->ParameterBlock(data::pb::kScenarioFormat) = 2;
  }

  /// Runs the menu: true when it returned through its "0", false when the
  /// script ran out on the way.
  bool settings() {
    try {
      shell::runSettings(ctx);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  /// Creates an empty file at `name`, a path below the program folder.
  void place(const std::string& name) {
    const std::filesystem::path file = rig.folder.path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file).put('\n');
  }

  std::vector<std::string> mediaLog() {
    std::vector<std::string> log;
    for (const auto& e : rig.platform.media().log()) log.push_back(e.command);
    return log;
  }

  bool showsText(const std::string& utf8) {
    for (const std::string& text : graphicTexts()) {
      if (text.find(utf8) != std::string::npos) return true;
    }
    return false;
  }
  bool rowHas(int r, const std::string& utf8) { return row(r).find(utf8) != std::string::npos; }

  std::string prefix() { return sjis::toUtf8(tables->FilePrefix(2)); }
  double pb(int element) { return tables->ParameterBlock(element); }
};

}  // namespace tarno::test

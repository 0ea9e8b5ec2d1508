#include "support/tools_in_process.hpp"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

#include "app/handovers.hpp"
#include "support/temp_folder.hpp"
#include "tools/fixture_tool.hpp"
#include "tools/floors_tool.hpp"
#include "tools/headless_tool.hpp"

namespace tarno::test {

namespace {

/// Characters that would make the shell do more than cut words (a pattern
/// that matches no file is left as it stands).
constexpr std::string_view kRefused = "<>|&;$`()";

/// The quoted text from `at` (just past the opening quote) to its closing
/// quote, appended to `word`; where the text goes on after it.
std::size_t appendQuoted(const std::string& line, std::size_t at, char quote, std::string& word) {
  for (; at < line.size() && line[at] != quote; ++at) {
    if (quote == '"' && line[at] == '\\' && at + 1 < line.size() &&
        std::string_view("\"\\$`").find(line[at + 1]) != std::string_view::npos) {
      ++at;
    } else if (quote == '"' && (line[at] == '$' || line[at] == '`')) {
      throw std::invalid_argument("commandWords: an expansion in " + line);
    }
    word += line[at];
  }
  if (at == line.size()) throw std::invalid_argument("commandWords: an unclosed quote in " + line);
  return at + 1;
}

namespace fs = std::filesystem;

/// A scenario the fixture wrote once for its arguments.
struct WrittenFixture {
  TempFolder folder;
  ToolRun run;
  std::string slot;  ///< the slot's files begin with this and "-"
};

/// The slot named by --slot among the words, "" when none is.
std::string slotOf(const std::vector<std::string>& words) {
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == "--slot") return words[i + 1];
  }
  return "";
}

/// The fixture's files for `arguments`, written on the first call.
const WrittenFixture& writtenOnce(const std::string& arguments) {
  static std::map<std::string, std::unique_ptr<WrittenFixture>> written;
  std::unique_ptr<WrittenFixture>& fixture = written[arguments];
  if (!fixture) {
    fixture = std::make_unique<WrittenFixture>();
    fixture->run = fixtureInProcess("--dir '" + fixture->folder.path().string() + "' " + arguments);
    fixture->slot = slotOf(commandWords(arguments));
  }
  return *fixture;
}

/// Whether copying `fixture`'s files into `dir` leaves it as the fixture
/// would: every file of the slot there is one the fixture writes, a plain
/// file with one name that its owner may write.
bool copyActsAsTheFixture(const WrittenFixture& fixture, const fs::path& dir) {
  const std::string prefix = fixture.slot + "-";
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    struct stat st {};
    if (!fs::exists(fixture.folder.path() / name) || ::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_nlink != 1 || (st.st_mode & S_IWUSR) == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> commandWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t at = 0; at < line.size();) {
    const char c = line[at];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      ++at;
      continue;
    }
    inWord = true;
    if (c == '\'' || c == '"') {
      at = appendQuoted(line, at + 1, c, word);
    } else if (c == '\\' && at + 1 < line.size()) {
      word += line[at + 1];
      at += 2;
    } else if (kRefused.find(c) != std::string_view::npos) {
      throw std::invalid_argument("commandWords: the shell would not take " + line + " as words only");
    } else {
      word += c;
      ++at;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

ToolRun headlessInProcess(const std::string& arguments, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = tools::runHeadlessTool(commandWords(arguments), in, out, err, app::programHandovers());
  return {exitCode, err.str() + out.str()};
}

ToolRun fixtureInProcess(const std::string& arguments) {
  std::ostringstream err;
  const int exitCode = tools::runFixtureTool(commandWords(arguments), err);
  return {exitCode, err.str()};
}

ToolRun fixtureInto(const std::filesystem::path& dir, const std::string& arguments) {
  const WrittenFixture& fixture = writtenOnce(arguments);
  if (fixture.run.exitCode != 0 || !copyActsAsTheFixture(fixture, dir)) {
    return fixtureInProcess("--dir '" + dir.string() + "' " + arguments);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(fixture.folder.path())) {
    fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  return fixture.run;
}

ToolRun floorsInProcess(const std::string& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = tools::runFloorsTool(commandWords(arguments), out, err);
  return {exitCode, err.str() + out.str()};
}

}  // namespace tarno::test
